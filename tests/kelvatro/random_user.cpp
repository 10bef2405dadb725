#include "kelvatro/random_user.h"

#include "support/widgets.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace support {
namespace {

template <class Control>
QList<Control*> usable(const QWidget& window)
{
    QList<Control*> controls = window.findChildren<Control*>();
    controls.removeIf([&](const Control* control) {
        return control->window() != &window || !control->isEnabled() || control->visibleRegion().isEmpty();
    });
    return controls;
}

/// In an order that does not depend on where they happen to lie in memory.
QWidgetList shownWindows()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf(
        [](const QWidget* window) { return !window->isVisible() || window->windowType() == Qt::ToolTip; });
    std::ranges::sort(windows, {}, &QObject::objectName);
    return windows;
}

} // namespace

void RandomUser::step()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return workPopup(*popup);
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        return workDialog(*dialog);

    QWidget* shell = shownWindow("FWhole");
    if (shell && shell->isMinimized())
        shell->showMaximized();
    if (const QWidgetList windows = shownWindows(); !windows.isEmpty())
        workWindow(shell && !oneIn(5) ? *shell : *anyOf(windows));
}

QPoint RandomUser::pointIn(const QWidget& control)
{
    const QRect area = control.visibleRegion().boundingRect();
    return control.mapTo(control.window(),
                         area.topLeft() + QPoint{below(area.width()), below(area.height())});
}

void RandomUser::workPopup(QWidget& popup)
{
    if (oneIn(4)) {
        popup.close();
        return;
    }
    // Walking a menu by keys also opens its submenus and works the lists of combo boxes.
    const QPointer<QWindow> window = popup.windowHandle();
    for (int moves = 1 + below(8); moves > 0 && window; --moves)
        QTest::keyClick(window, Qt::Key_Down);
    if (window)
        QTest::keyClick(window, Qt::Key_Return);
}

void RandomUser::workDialog(QDialog& dialog)
{
    // The desktop may ask the shell to close at any time.
    if (QWidget* shell = shownWindow("FWhole"); shell && oneIn(50))
        shell->close();
    else if (auto* box = qobject_cast<QMessageBox*>(&dialog))
        anyOf(box->buttons())->click();
    else if (auto* files = qobject_cast<QFileDialog*>(&dialog))
        workFileDialog(*files);
    else if (dialog.inherits("QColorDialog") || dialog.inherits("QFontDialog"))
        dialog.done(oneIn(3) ? QDialog::Rejected : QDialog::Accepted);
    else
        workWindow(dialog);
}

void RandomUser::workFileDialog(QFileDialog& dialog)
{
    if (oneIn(6))
        return static_cast<QDialog&>(dialog).reject();

    const QStringList endings{".bmp", ".ico", ".cur", ".ani", ""};
    const bool saving = dialog.acceptMode() == QFileDialog::AcceptSave;
    dialog.selectNameFilter(anyOf(dialog.nameFilters()));
    find<QLineEdit>(dialog, "fileNameEdit")
        .setText(saving ? homePath("saved" + anyOf(endings)) : anyOf(files_));
    static_cast<QDialog&>(dialog).accept();
}

void RandomUser::workWindow(QWidget& window)
{
    if (!window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        window.activateWindow();
    const auto menuBars = usable<QMenuBar>(window);
    const auto children = usable<QMdiSubWindow>(window);
    const auto buttons = usable<QAbstractButton>(window);
    const auto controls = usable<QWidget>(window);

    if (oneIn(menuBars.isEmpty() ? 40 : 1500))
        window.close();
    else if (!children.isEmpty() && oneIn(400))
        anyOf(children)->close();
    else if (!children.isEmpty() && oneIn(100))
        anyOf(children)->setFocus();
    else if (!menuBars.isEmpty() && oneIn(4))
        chooseFrom(*menuBars.front());
    else if (!buttons.isEmpty() && oneIn(3))
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, pointIn(*anyOf(buttons)));
    else if (!controls.isEmpty())
        workControl(*anyOf(controls));
}

void RandomUser::chooseFrom(const QWidget& menu)
{
    QList<QAction*> items = menu.actions();
    items.removeIf(
        [](const QAction* item) { return item->isSeparator() || !item->isEnabled() || !item->isVisible(); });
    if (items.isEmpty())
        return;

    QAction* item = anyOf(items);
    // Leaving at every chance would keep the walk from getting anywhere.
    const bool leaves = item->text().remove('&').startsWith("Exit") || item->text().startsWith("退出");
    if (item->menu())
        chooseFrom(*item->menu());
    else if (!leaves || oneIn(10))
        item->trigger();
}

void RandomUser::workControl(QWidget& control)
{
    QWindow* window = control.window()->windowHandle();
    if (auto* slider = qobject_cast<QAbstractSlider*>(&control); slider && !oneIn(3))
        slider->setValue(slider->minimum() + below(slider->maximum() - slider->minimum() + 1));
    else if (oneIn(3))
        drag(control);
    else if (oneIn(5))
        pressKey(control);
    else if (oneIn(6))
        QTest::mouseDClick(window, Qt::LeftButton, {}, pointIn(control));
    else if (oneIn(6))
        QTest::mouseClick(window, Qt::RightButton, {}, pointIn(control));
    else
        QTest::mouseClick(window, Qt::LeftButton, {}, pointIn(control));
}

void RandomUser::drag(QWidget& control)
{
    const QPointer<QWindow> window = control.window()->windowHandle();
    const std::array path{pointIn(control), pointIn(control),
                          pointIn(oneIn(4) ? *control.window() : control)};
    const auto reachable = [&](QPoint point) { return window && QRect({}, window->size()).contains(point); };

    QTest::mousePress(window, Qt::LeftButton, {}, path.front());
    for (const QPoint point : path) {
        if (reachable(point))
            QTest::mouseMove(window, point);
    }
    if (window)
        QTest::mouseRelease(window, Qt::LeftButton, {}, reachable(path.back()) ? path.back() : QPoint());
}

void RandomUser::pressKey(QWidget& control)
{
    static constexpr std::array keys{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab,
                                     Qt::Key_Delete, Qt::Key_Down,   Qt::Key_A,     Qt::Key_C,
                                     Qt::Key_V,      Qt::Key_X,      Qt::Key_Z,     Qt::Key_7};
    const Qt::KeyboardModifiers modifiers = oneIn(3) ? Qt::ControlModifier : Qt::NoModifier;
    const Qt::Key key = anyOf(keys);
    if (control.focusPolicy() != Qt::NoFocus)
        control.setFocus();
    QTest::keyClick(&control, key, modifiers);
}

} // namespace support

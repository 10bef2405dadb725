#include "support/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace support {
namespace {

constexpr int patienceMs = 30'000;
constexpr char metProperty[] = "metByUser";

/// The dialog is met anew when it is shown again.
class ForgetOnHide : public QObject {
public:
    explicit ForgetOnHide(QDialog& dialog) : QObject(&dialog) { dialog.installEventFilter(this); }

    bool eventFilter(QObject* dialog, QEvent* event) override
    {
        if (event->type() == QEvent::HideToParent)
            dialog->setProperty(metProperty, false);
        return false;
    }
};

bool fits(const QLabel& label)
{
    // Boxes often end right under the last line, which leaves out its leading but none of its ink.
    constexpr int leading = 2;
    const QRect box = label.contentsRect();
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0) |
                      (label.buddy() ? Qt::TextShowMnemonic : 0);
    const QSize needed = label.fontMetrics().boundingRect(box, flags, label.text().trimmed()).size();
    return needed.width() <= box.width() && needed.height() <= box.height() + leading;
}

bool fits(const QAbstractButton& button)
{
    if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button))
        return button.sizeHint().width() <= button.width();
    if (const auto* tool = qobject_cast<const QToolButton*>(&button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return true;
    constexpr int borders = 4;
    return button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width() + borders <= button.width();
}

} // namespace

bool eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, patienceMs);
}

QWidget* shownWindow(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        const bool isWindow = widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget);
        if (isWindow && widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

QWidget& awaitWindow(const QString& name)
{
    if (!eventually([&] { return shownWindow(name) != nullptr; }))
        throw std::runtime_error("The window " + name.toStdString() + " did not appear");
    return *shownWindow(name);
}

void click(QWidget& window, const QString& name)
{
    QWidget& control = find(window, name);
    ASSERT_TRUE(control.isVisible()) << qPrintable(name);
    // A check box takes clicks on its box and its text only, which start at its left edge.
    const bool startsLeft = qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control);
    QTest::mouseClick(&control, Qt::LeftButton, {}, startsLeft ? QPoint(6, control.height() / 2) : QPoint());
}

void choose(const QObject& window, const QString& name)
{
    QAction& item = find<QAction>(window, name);
    ASSERT_TRUE(item.isEnabled()) << qPrintable(name);
    item.trigger();
}

QStringList cutOffCaptions(const QWidget& window)
{
    QStringList found;
    const auto check = [&](const auto& controls) {
        for (const auto* control : controls) {
            const bool inSight = control->isVisibleTo(&window) && !control->objectName().startsWith("qt_");
            if (inSight && !control->text().isEmpty() && !fits(*control))
                found << control->objectName() + ": " + control->text();
        }
    };
    check(window.findChildren<QLabel*>());
    check(window.findChildren<QAbstractButton*>());
    return found;
}

void PrintTo(const Message& message, std::ostream* out)
{
    *out << qPrintable(QString("[%1] %2 (icon %3)").arg(message.title, message.text).arg(message.icon));
}

User::User()
{
    watch_.callOnTimeout([this] { meetNewDialog(); });
    watch_.start(1);
}

User::~User()
{
    EXPECT_TRUE(isDone()) << steps_.size() << " expected dialogs never came";
}

template <class Dialog>
User& User::expect(std::function<void(Dialog&)> step)
{
    steps_.emplace_back([step = std::move(step)](QDialog& dialog) {
        auto* expected = qobject_cast<Dialog*>(&dialog);
        if (!expected)
            throw std::runtime_error(std::string("Expected a ") + Dialog::staticMetaObject.className());
        step(*expected);
    });
    return *this;
}

User& User::answers(QMessageBox::StandardButton button)
{
    return expect<QMessageBox>([this, button](QMessageBox& box) {
        messages_.append({box.windowTitle(), box.text(), box.icon()});
        if (!box.button(button))
            throw std::runtime_error("The box lacks the button to press");
        box.button(button)->click();
    });
}

User& User::choosesFile(const QString& path, int filterIndex)
{
    return expect<QFileDialog>([=](QFileDialog& dialog) {
        if (filterIndex >= 0)
            dialog.selectNameFilter(dialog.nameFilters().value(filterIndex));
        find<QLineEdit>(dialog, "fileNameEdit").setText(path);
        static_cast<QDialog&>(dialog).accept();
    });
}

User& User::choosesColour(const QColor& colour)
{
    return expect<QColorDialog>([=](QColorDialog& dialog) {
        dialog.setCurrentColor(colour);
        dialog.accept();
    });
}

User& User::cancels()
{
    return expect<QDialog>([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
}

User& User::works(const QString& name, std::function<void(QWidget&)> steps)
{
    return expect<QDialog>([name, steps = std::move(steps)](QDialog& dialog) {
        if (dialog.objectName() != name)
            throw std::runtime_error("Expected the dialog " + name.toStdString());
        steps(dialog);
    });
}

User& User::looksFirst(std::function<void(QDialog&)> look)
{
    if (steps_.empty())
        throw std::logic_error("There is no step to look before");
    steps_.back() = [look = std::move(look), step = std::move(steps_.back())](QDialog& dialog) {
        look(dialog);
        step(dialog);
    };
    return *this;
}

void User::meetNewDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->property(metProperty).toBool())
        return;
    dialog->setProperty(metProperty, true);
    new ForgetOnHide(*dialog);

    std::function<void(QDialog&)> step = [](QDialog&) { throw std::runtime_error("No dialog was expected"); };
    if (!steps_.empty()) {
        step = std::move(steps_.front());
        steps_.pop_front();
    }
    // A step may block in a further dialog, and a timer does not fire again while its own handler runs.
    QTimer::singleShot(0, dialog, [dialog, step = std::move(step)] {
        try {
            step(*dialog);
        } catch (const std::exception& error) {
            const auto* box = qobject_cast<QMessageBox*>(dialog);
            ADD_FAILURE() << error.what() << ", but met " << dialog->metaObject()->className() << ' '
                          << qPrintable(box ? box->text() : dialog->objectName());
            dialog->done(QDialog::Rejected);
        }
    });
}

} // namespace support

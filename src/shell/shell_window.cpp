#include "shell/shell_window.h"

#include "platform/twips.h"
#include "platform/windows.h"
#include "shell/child_window.h"
#include "shell/pictures.h"
#include "shell/shell_menus.h"
#include "shell/suite.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace shell {
namespace {

QColor backColour(const Session& session)
{
    if (session.isGold())
        return {205, 117, 84};
    return session.ThemeName.isEmpty() ? QColor(0, 126, 176) : QColor(128, 128, 128);
}

/// The area behind the child windows, covered by the theme's picture.
class Backdrop : public QMdiArea {
public:
    explicit Backdrop(const Session& session)
        : picture_(themedPicture(session, "KelvatroBack4.jpg", "shell/backdrop"))
    {
        setBackground(backColour(session));
        if (session.isGold()) {
            // The children's title bars take the highlight colour.
            QPalette warm = palette();
            warm.setColor(QPalette::Highlight, QColor(176, 98, 38));
            setPalette(warm);
        }
        setOption(DontMaximizeSubWindowOnActivation);
        setActivationOrder(ActivationHistoryOrder);
    }

private:
    void paintEvent(QPaintEvent* event) override
    {
        QMdiArea::paintEvent(event);
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(viewport()->rect(), picture_);
    }

    QPixmap picture_;
};

/// Where two menus share an access key it opens the first. Qt would open each in its turn, so that the same
/// keystrokes ran another command every second time.
class MenuBar : public QMenuBar {
    bool event(QEvent* event) override
    {
        const auto* shortcut =
            event->type() == QEvent::Shortcut ? static_cast<QShortcutEvent*>(event) : nullptr;
        if (shortcut && shortcut->isAmbiguous()) {
            for (QAction* menu : actions()) {
                if (menu->isEnabled() && QKeySequence::mnemonic(menu->text()) == shortcut->key()) {
                    setActiveAction(menu);
                    return true;
                }
            }
        }
        return QMenuBar::event(event);
    }
};

} // namespace

FWhole::FWhole(Suite& suite) : area_(new Backdrop(suite.session())), menus_(new ShellMenus(suite, this))
{
    setObjectName("FWhole");
    setWindowTitle(suite.session().lgT[Text::suiteTitle]);
    setMenuBar(new MenuBar);
    setCentralWidget(area_);
    resize(platform::twips(9750, 6960));
    platform::centreOnScreen(*this);
    setWindowState(Qt::WindowMaximized);

    connect(area_, &QMdiArea::subWindowActivated, this, &FWhole::showMenusOfActiveChild);
    showMenusOfActiveChild();
}

FWhole::~FWhole()
{
    // The children go while the menu bar, which a maximised one has put its buttons into, still stands.
    area_->disconnect(this);
    qDeleteAll(area_->subWindowList());
}

void FWhole::addChild(ChildWindow* child)
{
    area_->addSubWindow(child, child->windowFlags());
    child->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(child, &ChildWindow::unloaded, this, &FWhole::childCameOrWent);
    connect(child, &ChildWindow::shownOrHidden, this, &FWhole::childCameOrWent);
}

bool FWhole::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        Q_EMIT resized();
        break;
    default:
        break;
    }
    return handled;
}

void FWhole::closeEvent(QCloseEvent* event)
{
    QList<QPointer<ChildWindow>> children;
    for (QMdiSubWindow* child : area_->subWindowList())
        children << static_cast<ChildWindow*>(child);

    // A window that is busy closes the shell once it is done, and only then are the windows asked, each once.
    const auto busy = [](const QPointer<ChildWindow>& child) { return child && child->isBusy(); };
    if (std::ranges::any_of(children, busy)) {
        for (const QPointer<ChildWindow>& child : std::as_const(children)) {
            if (busy(child))
                child->closeShellLater();
        }
        return event->ignore();
    }
    // A dialog that is still open is waited for by code that needs its window to stay.
    const auto agrees = [](const QPointer<ChildWindow>& child) { return !child || child->QueryUnload(); };
    if (QApplication::activeModalWidget() || !std::ranges::all_of(children, agrees)) {
        event->ignore();
        return;
    }

    // An editor that goes brings the welcome screen back, so the list is taken anew each time.
    while (!area_->subWindowList().isEmpty())
        static_cast<ChildWindow*>(area_->subWindowList().back())->unload();
    Q_EMIT closed();
}

void FWhole::childCameOrWent()
{
    // The window left in front takes over the keyboard and the menu bar, as if the user had clicked into it.
    const QMdiSubWindow* current = area_->currentSubWindow();
    if (!current || current->isHidden()) {
        const QList<QMdiSubWindow*> stack = area_->subWindowList(QMdiArea::StackingOrder);
        const auto front = std::find_if(stack.rbegin(), stack.rend(), [](const QMdiSubWindow* child) {
            return !child->isHidden() && !child->isMinimized();
        });
        if (front != stack.rend())
            area_->setActiveSubWindow(*front);
    }
    showMenusOfActiveChild();
}

void FWhole::showMenusOfActiveChild()
{
    // Unlike the active child, the current one stays while a dialog or another program has the focus.
    const auto* child = qobject_cast<ChildWindow*>(area_->currentSubWindow());
    const bool hasOwnMenus = child && !child->isHidden() && !child->menus().isEmpty();

    QList<QAction*> wanted;
    for (const QMenu* menu : hasOwnMenus ? child->menus() : menus_->menuBar())
        wanted << menu->menuAction();
    if (menuBar()->actions() != wanted) {
        menuBar()->clear();
        menuBar()->addActions(wanted);
    }
}

} // namespace shell

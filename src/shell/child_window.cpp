#include "shell/child_window.h"

#include "controls/menus.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>

#include <algorithm>
#include <utility>

namespace shell {

ChildWindow::ChildWindow(const QString& name, const QString& caption)
{
    setObjectName(name);
    setWidget(new QWidget);
    setWindowTitle(caption);
}

void ChildWindow::unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    // Not close(), which does nothing while a close event is being handled.
    QCloseEvent closing;
    QMdiSubWindow::closeEvent(&closing);
    hide();
    if (mdiArea())
        mdiArea()->removeSubWindow(this);
    deleteLater();
    Q_EMIT unloaded();
}

void ChildWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    show();
    mdiArea()->setActiveSubWindow(this);
}

QMenu* ChildWindow::addMenu(const QString& name, const QString& caption)
{
    return menus_.emplace_back(controls::makeMenu(this, name, caption));
}

void ChildWindow::setFixedClientSize(QSize size, Qt::WindowFlags buttons)
{
    // The fixed-size hint always brings a close box. Where none is wanted, the layout holds the size.
    if (buttons.testFlag(Qt::WindowCloseButtonHint))
        buttons |= Qt::MSWindowsFixedSizeDialogHint;
    else
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | buttons);
    widget()->setFixedSize(size);
}

void ChildWindow::keepCentred(int raisedBy)
{
    raisedBy_ = raisedBy;
}

void ChildWindow::centre()
{
    if (!raisedBy_ || !parentWidget() || isMinimized())
        return;
    // By the outer size of the shell, title bar and all, though the window goes into the area inside it.
    const QSize spare = window()->frameGeometry().size() - size();
    move(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2 - *raisedBy_));
}

bool ChildWindow::event(QEvent* event)
{
    const bool handled = QMdiSubWindow::event(event);
    if (event->type() == QEvent::ParentChange && parentWidget()) {
        parentWidget()->installEventFilter(this);
        // The shell's frame is known only once the desktop has put it round it, which moves the shell.
        window()->installEventFilter(this);
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
        centre();
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        Q_EMIT shownOrHidden();
    return handled;
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == parent() && event->type() == QEvent::Resize) ||
        (watched == window() && event->type() == QEvent::Move))
        centre();
    return QMdiSubWindow::eventFilter(watched, event);
}

void ChildWindow::whileBusy(const std::function<void()>& work)
{
    ++busyWith_;
    work();
    if (--busyWith_ == 0)
        QMetaObject::invokeMethod(this, &ChildWindow::closeAsAskedMeanwhile, Qt::QueuedConnection);
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    if (isBusy() && !unloaded_) {
        if (closingLater_ == Closing::none)
            closingLater_ = Closing::window;
        return event->ignore();
    }
    if (!unloaded_ && QueryUnload())
        unload();
    event->setAccepted(unloaded_);
}

void ChildWindow::closeAsAskedMeanwhile()
{
    if (isBusy() || unloaded_)
        return;
    const Closing closing = std::exchange(closingLater_, Closing::none);
    if (closing == Closing::shell)
        window()->close();
    else if (closing == Closing::window)
        close();
}

} // namespace shell

#include "platform/input_hold.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <deque>
#include <memory>
#include <private/qwindow_p.h>

namespace platform {
namespace {

using Now = QWindowSystemInterface::SynchronousDelivery;

bool isWithin(const QWidget* widget, const QWidget* outer)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == outer)
            return true;
    }
    return false;
}

QWidget* widgetOf(const QWindow* window)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window)
            return top;
    }
    return nullptr;
}

/// A mouse or wheel event for `control`, at the place of `event` in `window`.
std::unique_ptr<QEvent> aimedAt(QWidget* control, QWidget* window, const QSinglePointEvent& event)
{
    const QPointF inWindow = event.position();
    const QPointF local = control->mapFrom(window, inWindow);
    if (event.type() == QEvent::Wheel) {
        const auto& wheel = static_cast<const QWheelEvent&>(event);
        return std::make_unique<QWheelEvent>(
            local, wheel.globalPosition(), wheel.pixelDelta(), wheel.angleDelta(), wheel.buttons(),
            wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source(), wheel.pointingDevice());
    }
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    return std::make_unique<QMouseEvent>(mouse.type(), local, inWindow, mouse.globalPosition(),
                                         mouse.button(), mouse.buttons(), mouse.modifiers(),
                                         mouse.pointingDevice());
}

/// Takes the input aimed at the windows, in the application's filter, which sees it before anything else.
class Recorder : public QObject {
public:
    using QObject::QObject;

    void hold()
    {
        if (holds_++ == 0)
            shutOff_ = QApplication::activeModalWidget();
    }

    void release()
    {
        if (--holds_ > 0 || replayQueued_ || replaying_)
            return;
        // Input keeps being held until the kept input has acted, so that nothing overtakes it.
        replayQueued_ = true;
        QMetaObject::invokeMethod(this, &Recorder::replay, Qt::QueuedConnection);
    }

private:
    struct Kept {
        QPointer<QObject> target;
        std::unique_ptr<QEvent> event;
    };

    /// Not when a message box or menu has come up since the hold began: its input is what the wait asks for.
    bool holds() const
    {
        return (holds_ > 0 || replayQueued_) && !QApplication::activePopupWidget() &&
               QApplication::activeModalWidget() == shutOff_;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!holds())
            return false;
        // Accepted here, a key's shortcut waits, and the key reaches its window to be kept with the rest.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (!watched->isWindowType() || !event->spontaneous())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        switch (event->type()) {
        case QEvent::Close:
            // A window that the program closes, as a dialog that ends does, closes now.
            if (QWindowPrivate::get(window)->inClose)
                return false;
            event->ignore();
            [[fallthrough]];
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            kept_.push_back({window, std::unique_ptr<QEvent>(event->clone())});
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            keepPointer(window, static_cast<QSinglePointEvent&>(*event));
            return true;
        default:
            return false;
        }
    }

    /// A press picks its control, and the rest of the gesture goes to it, as a grab would send it. A move
    /// without a button only changes what hovers, which the next move sets again.
    void keepPointer(QWindow* window, const QSinglePointEvent& event)
    {
        QWidget* top = widgetOf(window);
        if (!top)
            return;
        if (event.type() == QEvent::Wheel) {
            if (QWidget* control = controlAt(*top, event.position().toPoint()))
                kept_.push_back({control, aimedAt(control, top, event)});
            return;
        }
        if (!inGesture_) {
            if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick)
                return;
            grabber_ = controlAt(*top, event.position().toPoint());
        }
        inGesture_ = event.buttons() != Qt::NoButton;
        if (grabber_ && isWithin(grabber_, top))
            kept_.push_back({grabber_.data(), aimedAt(grabber_, top, event)});
    }

    /// The control under the pointer, if it is there to be clicked.
    static QWidget* controlAt(QWidget& top, QPoint place)
    {
        QWidget* under = top.childAt(place);
        if (!under)
            under = &top;
        return under->isVisible() && under->isEnabled() ? under : nullptr;
    }

    void replay()
    {
        replayQueued_ = false;
        // Run inside another wait, which began meanwhile: the kept input acts once that one has ended too.
        if (holds_ > 0)
            return;
        replaying_ = true;
        // Input that it holds meanwhile, during a read that the input kept starts, comes after it.
        while (!kept_.empty()) {
            const Kept kept = std::move(kept_.front());
            kept_.pop_front();
            if (kept.target)
                give(kept.target, *kept.event);
        }
        replaying_ = false;
    }

    static void give(QObject* target, QEvent& event)
    {
        if (target->isWindowType()) {
            auto* window = static_cast<QWindow*>(target);
            if (event.type() == QEvent::Close) {
                QWindowSystemInterface::handleCloseEvent<Now>(window);
                return;
            }
            // A key goes where keys go now: to the menu or dialog that the input before it brought up.
            const auto& key = static_cast<const QKeyEvent&>(event);
            QWindow* focus = QGuiApplication::focusWindow();
            // With its codes from the keyboard, which the shortcuts of some keyboards are matched by.
            QWindowSystemInterface::setSynchronousWindowSystemEvents(true);
            QWindowSystemInterface::handleExtendedKeyEvent(
                focus ? focus : window, key.timestamp(), key.type(), key.key(), key.modifiers(),
                key.nativeScanCode(), key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                key.isAutoRepeat(), key.count());
            QWindowSystemInterface::setSynchronousWindowSystemEvents(false);
            return;
        }
        auto* control = static_cast<QWidget*>(target);
        // A menu or dialog that came up since is in the way, as it would be for a click given now.
        QWidget* inTheWay = QApplication::activePopupWidget();
        if (!inTheWay)
            inTheWay = QApplication::activeModalWidget();
        if (inTheWay && !isWithin(control, inTheWay)) {
            if (event.type() == QEvent::MouseButtonPress && inTheWay->windowType() == Qt::Popup)
                inTheWay->close();
            return;
        }
        if (!control->isEnabled())
            return;
        if (event.type() != QEvent::Wheel) {
            QCoreApplication::sendEvent(control, &event);
            return;
        }
        // A wheel event that the application sends goes to its receiver alone.
        auto& wheel = static_cast<QWheelEvent&>(event);
        for (QWidget* receiver = control; receiver; receiver = receiver->parentWidget()) {
            QWheelEvent here(control->mapTo(receiver, wheel.position()), wheel.globalPosition(),
                             wheel.pixelDelta(), wheel.angleDelta(), wheel.buttons(), wheel.modifiers(),
                             wheel.phase(), wheel.inverted(), wheel.source(), wheel.pointingDevice());
            here.setAccepted(false);
            QCoreApplication::sendEvent(receiver, &here);
            if (here.isAccepted() || receiver->isWindow())
                return;
        }
    }

    int holds_ = 0;
    bool replayQueued_ = false;
    bool replaying_ = false;
    /// The dialog, if any, that already shut off the other windows when the hold began.
    QPointer<QWidget> shutOff_;
    std::deque<Kept> kept_;
    QPointer<QWidget> grabber_;
    bool inGesture_ = false;
};

Recorder& recorder()
{
    static QPointer<Recorder> instance;
    if (!instance) {
        instance = new Recorder(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(instance);
    }
    return *instance;
}

} // namespace

InputHold::InputHold()
{
    recorder().hold();
}

InputHold::~InputHold()
{
    recorder().release();
}

} // namespace platform

#include "support/held_input.h"

#include "platform/decode_beside.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace support {
namespace {

using Delivery = QWindowSystemInterface::AsynchronousDelivery;

struct Hold {
    std::mutex mutex;
    std::condition_variable released;
    bool active = false;
    std::deque<std::function<void()>> steps;
    int started = 0;
    int running = 0;
};

Hold& hold()
{
    static Hold instance;
    return instance;
}

} // namespace

HeldDecodes::HeldDecodes()
{
    const std::lock_guard lock(hold().mutex);
    hold().active = true;
    hold().steps.clear();
    hold().started = 0;
}

HeldDecodes::~HeldDecodes()
{
    std::unique_lock lock(hold().mutex);
    hold().active = false;
    hold().steps.clear();
    hold().released.wait(lock, [] { return hold().running == 0; });
}

HeldDecodes& HeldDecodes::during(std::function<void()> steps)
{
    const std::lock_guard lock(hold().mutex);
    hold().steps.push_back(std::move(steps));
    return *this;
}

int HeldDecodes::started() const
{
    const std::lock_guard lock(hold().mutex);
    return hold().started;
}

bool HeldDecodes::isDone() const
{
    const std::lock_guard lock(hold().mutex);
    return hold().steps.empty() && hold().running == 0;
}

void pressKey(QWindow* window, int key, Qt::KeyboardModifiers modifiers)
{
    // Only a key of a character types one, and none does with Ctrl or Alt.
    const bool types = key <= 0xffff && !(modifiers & ~Qt::ShiftModifier);
    const QString text = types ? QString(QChar(char16_t(key))).toLower() : QString();
    QWindowSystemInterface::handleKeyEvent<Delivery>(window, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<Delivery>(window, QEvent::KeyRelease, key, modifiers, text);
}

void clickOn(const QWidget& control)
{
    QWindow* window = control.window()->windowHandle();
    const QPoint local = control.mapTo(control.window(), control.rect().center());
    const QPoint global = control.mapToGlobal(control.rect().center());
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                       QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                       QEvent::MouseButtonRelease);
}

void drag(const QWidget& control, QPoint from, QPoint to, Qt::MouseButton button)
{
    QWindow* window = control.window()->windowHandle();
    const auto send = [&](QPoint at, Qt::MouseButtons buttons, QEvent::Type type) {
        QWindowSystemInterface::handleMouseEvent<Delivery>(window, control.mapTo(control.window(), at),
                                                           control.mapToGlobal(at), buttons, button, type);
    };
    send(from, button, QEvent::MouseButtonPress);
    for (int step = 1; step <= 3; ++step)
        send(from + (to - from) * step / 3, button, QEvent::MouseMove);
    send(to, Qt::NoButton, QEvent::MouseButtonRelease);
}

void turnWheel(const QWidget& control, QPoint at, int notches)
{
    QWindow* window = control.window()->windowHandle();
    QWindowSystemInterface::handleWheelEvent(window, control.mapTo(control.window(), at),
                                             control.mapToGlobal(at), QPoint(), QPoint(0, -120 * notches));
}

void askToClose(QWindow* window)
{
    QWindowSystemInterface::handleCloseEvent<Delivery>(window);
}

} // namespace support

// Stands in for the program's own, which does nothing.
void platform::detail::decodeStarting()
{
    std::unique_lock lock(support::hold().mutex);
    support::Hold& hold = support::hold();
    ++hold.started;
    if (!hold.active || hold.steps.empty())
        return;
    std::function<void()> steps = std::move(hold.steps.front());
    hold.steps.pop_front();
    ++hold.running;
    bool done = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&, steps = std::move(steps)] {
            steps();
            const std::lock_guard doneLock(hold.mutex);
            done = true;
            hold.released.notify_all();
        },
        Qt::QueuedConnection);
    hold.released.wait(lock, [&] { return done; });
    --hold.running;
    hold.released.notify_all();
}

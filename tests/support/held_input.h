// Input that arrives as the user's does, through the window system, while the suite waits for a file.
#pragma once

#include <QPoint>

#include <functional>

class QWidget;
class QWindow;

namespace support {

/// Holds each decode of the suite at its start, as a slow file would, for as long as the test wants.
class HeldDecodes {
public:
    HeldDecodes();
    ~HeldDecodes();
    HeldDecodes(const HeldDecodes&) = delete;
    HeldDecodes& operator=(const HeldDecodes&) = delete;

    /// While the next decode is held, runs `steps` on the interface thread, inside the wait; the decode goes
    /// on once they have returned. Decodes with no steps left go on at once.
    HeldDecodes& during(std::function<void()> steps);

    /// The decodes started so far, and the steps still to run.
    int started() const;
    bool isDone() const;
};

/// A key pressed and released in the window, as the window system reports it.
void pressKey(QWindow* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

/// A click with the left button in the middle of the control.
void clickOn(const QWidget& control);

/// A press of this button at one point of the control, a few moves to the other, and the release there.
void drag(const QWidget& control, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);

/// The wheel turned towards the user by `notches` at one point of the control.
void turnWheel(const QWidget& control, QPoint at, int notches);

/// What the desktop sends when the user closes a window: the close box, Alt+F4 or the window manager's menu.
void askToClose(QWindow* window);

} // namespace support

// Steps the mouse pointer through an animated cursor's frames.

#include "icon_editor/files/animated_pointer.h"

#include "formats/bounded_decoding.h"
#include "platform/decode_beside.h"
#include "platform/pointers.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace icon_editor {

AnimatedPointer::AnimatedPointer(QWidget& window) : window_(window)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout(this, [this] { showStep((step_ + 1) % TestCursor.steps.size()); });
}

AnimatedPointer::~AnimatedPointer()
{
    stop();
}

void AnimatedPointer::play(const QString& path)
{
    stop();
    // The windows go on painting while the file is read, and may close meanwhile.
    const QPointer<AnimatedPointer> alive(this);
    formats::AnimatedCursor cursor =
        platform::decodeBeside([&path] { return formats::loadAnimatedCursorApart(path); });
    if (!alive)
        return;
    // A cursor that the display cannot show plays as one that cannot be read.
    const bool shown = std::ranges::all_of(cursor.steps, [](const formats::AnimatedCursor::Step& step) {
        return platform::displayTakesPointer(step.picture.size());
    });
    TestCursor = shown ? std::move(cursor) : formats::AnimatedCursor{{}, formats::LoadError::tooLarge};
    TestRunning = true;
    QApplication::setOverrideCursor(Qt::BlankCursor);
    window_.grabMouse();
    qApp->installEventFilter(this);
    if (TestCursor)
        showStep(0);
}

bool AnimatedPointer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool clicked = type == QEvent::MouseButtonPress;
    // The keyboard can still close the window, or open a dialog that needs the mouse.
    const bool windowGivesWay =
        watched == &window_ && (type == QEvent::Hide || type == QEvent::WindowBlocked);
    if (clicked || windowGivesWay)
        stop();
    return clicked;
}

void AnimatedPointer::showStep(qsizetype index)
{
    step_ = index;
    const formats::AnimatedCursor::Step& step = TestCursor.steps.at(index);
    timer_.start(step.duration);
    QApplication::changeOverrideCursor(
        QCursor(QPixmap::fromImage(step.picture), step.hotspot.x(), step.hotspot.y()));
}

void AnimatedPointer::stop()
{
    if (!TestRunning)
        return;
    TestRunning = false;
    timer_.stop();
    qApp->removeEventFilter(this);
    window_.releaseMouse();
    QApplication::restoreOverrideCursor();
}

} // namespace icon_editor

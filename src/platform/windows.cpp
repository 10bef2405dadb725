#include "platform/windows.h"

#include "platform/window_manager.h"

#include <QApplication>
#include <QBitmap>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <utility>

namespace platform {
namespace {

/// Moves a window with the mouse, and deletes itself when the button is released.
class WindowDrag : public QObject {
public:
    WindowDrag(QWidget& window, const QMouseEvent& press)
        : QObject(&window), window_(window), grip_(press.globalPosition().toPoint() - window.pos())
    {
        qApp->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() == Qt::NoButton) {
            qApp->removeEventFilter(this);
            deleteLater();
        } else {
            window_.move(mouse->globalPosition().toPoint() - grip_);
        }
        return false;
    }

    QWidget& window_;
    QPoint grip_;
};

/// The frame that the window manager put round the last centred window, which it puts round the next as well.
std::optional<QMargins> lastFrame;

QMargins frameOf(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

/// Where the outer frame goes, so that it is in the middle of the screen.
QPoint centredFrame(const QWidget& window, const QMargins& frame)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget() : &window;
    const QRect screen = owner->screen()->geometry();
    const QSize outer = window.size().grownBy(frame);
    return screen.topLeft() +
           QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

/// A window manager tells the size of its frame only once the window is on the screen. If it is not the one
/// that the window was centred by, the window moves by the difference, from wherever it has gone since.
class PlacedAgainWhenFramed : public QObject {
public:
    static constexpr char name[] = "PlacedAgainWhenFramed";

    PlacedAgainWhenFramed(QWidget& window, const QMargins& assumed) : QObject(&window), assumed_(assumed)
    {
        setObjectName(name);
        window.installEventFilter(this);
    }

    void assume(const QMargins& frame) { assumed_ = frame; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto& window = static_cast<QWidget&>(*watched);
        // A window that is maximised, minimised or full screen is no longer in the middle.
        const bool placedElsewhere =
            event->type() == QEvent::WindowStateChange || window.windowState() != Qt::WindowNoState;
        const QMargins frame = frameOf(window);
        const bool framed = (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                            window.isVisible() && !frame.isNull();
        if (!placedElsewhere && !framed)
            return false;
        window.removeEventFilter(this);
        deleteLater();
        if (placedElsewhere)
            return false;
        lastFrame = frame;
        if (frame != assumed_)
            window.move(window.pos() + centredFrame(window, frame) - centredFrame(window, assumed_));
        return false;
    }

    QMargins assumed_;
};

} // namespace

QWidget* ownerWindow(QWidget* widget)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    while (widget && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

void centreOnScreen(QWidget& window)
{
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        window.move(centredFrame(window, {}));
        return;
    }
    if (const QMargins known = frameOf(window); !known.isNull()) {
        window.move(centredFrame(window, known));
        return;
    }
    // Once in a run, before any window has been framed, the window manager is asked.
    static bool asked = false;
    if (!lastFrame && !std::exchange(asked, true))
        lastFrame = frameToCome();
    const QMargins frame = lastFrame.value_or(QMargins());
    window.move(centredFrame(window, frame));
    if (auto* placing =
            window.findChild<PlacedAgainWhenFramed*>(PlacedAgainWhenFramed::name, Qt::FindDirectChildrenOnly))
        placing->assume(frame);
    else
        new PlacedAgainWhenFramed(window, frame);
}

void DragForm(QWidget& window, const QMouseEvent& press)
{
    // Only Wayland needs the compositor's help; on X11 asking for it swallows the button's release.
    if (QGuiApplication::platformName().startsWith("wayland"))
        window.windowHandle()->startSystemMove();
    else
        new WindowDrag(window, press);
}

void applyColourKey(QWidget& window, const QImage& picture)
{
    const QImage fitted = picture.scaled(window.size()).convertToFormat(QImage::Format_ARGB32);
    QRegion shape(QBitmap::fromImage(fitted.createMaskFromColor(keyColour, Qt::MaskInColor)));
    shape &= QRegion(QBitmap::fromImage(fitted.createAlphaMask()));
    window.setMask(shape);
}

} // namespace platform

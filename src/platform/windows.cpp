#include "platform/windows.h"

#include <QApplication>
#include <QBitmap>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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
    const QWidget* owner = window.parentWidget() ? window.parentWidget() : &window;
    QRect frame(QPoint(), window.size());
    frame.moveCenter(owner->screen()->geometry().center());
    window.move(frame.topLeft());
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

// Paints a picture box and passes on what the mouse does in it.

#include "icon_editor/widgets/pixel_box.h"

#include "controls/layout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace icon_editor {
namespace {

constexpr QColor frameColour(128, 150, 176);

// On a dense screen the mouse stands between logical pixels, and rounding would name the neighbour.
// Qt has already rounded the position in the widget; only that in the window still has its fraction.
QPoint pixelUnder(const QMouseEvent& event)
{
    const QPointF fraction = event.scenePosition() - event.scenePosition().toPoint();
    return event.position().toPoint() + QPoint(qFloor(fraction.x()), qFloor(fraction.y()));
}

} // namespace

PixelBox::PixelBox(const QColor& background, QWidget* parent) : QWidget(parent)
{
    controls::setBackColour(*this, background);
    setMouseTracking(true);
}

void PixelBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PixelBox::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT pressed(pixelUnder(*event), event->button());
}

void PixelBox::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT moved(pixelUnder(*event), event->buttons());
}

void PixelBox::mouseReleaseEvent(QMouseEvent* event)
{
    Q_EMIT released(pixelUnder(*event), event->button());
}

void PixelBox::paintEvent(QPaintEvent* event)
{
    const QRect exposed = event->rect() & picture_.rect();
    if (!exposed.isEmpty())
        QPainter(this).drawImage(exposed, picture_, exposed);
}

PixelBox* placeFramedBox(QWidget* parent, const QString& name, const QRect& area, const QColor& background)
{
    auto* frame = controls::place<QWidget>(parent, name + "Frame", area.adjusted(-1, -1, 1, 1));
    controls::setBackColour(*frame, frameColour);
    return controls::place<PixelBox>(frame, name, {QPoint(1, 1), area.size()}, background);
}

} // namespace icon_editor

#include "controls/frame.h"

#include "controls/layout.h"
#include "controls/skin_painter.h"

#include <QEvent>
#include <QPainterPath>

namespace controls {
namespace {

constexpr char defaultCaption[] = "Frame1";
constexpr QRgb lineColour = qRgb(208, 208, 191);
constexpr double cornerRadius = 5.5;
/// How far from each corner its curve reaches along the two sides.
constexpr double cornerReach = 6;
constexpr int captionLeft = 12;
constexpr int captionGap = 3;

} // namespace

Xp_Frame::Xp_Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

Xp_Frame::Xp_Frame(QWidget* parent) : Xp_Frame(defaultCaption, parent) {}

void Xp_Frame::setCaption(const QString& caption)
{
    setTitle(caption);
    Q_EMIT propertyChanged("Caption");
}

void Xp_Frame::setForeColor(const QColor& colour)
{
    foreColor_ = captionColour_ = colour;
    update();
    Q_EMIT propertyChanged("ForeColor");
}

QColor Xp_Frame::backColor() const
{
    return palette().color(backgroundRole());
}

void Xp_Frame::setBackColor(const QColor& colour)
{
    setBackColour(*this, colour);
    Q_EMIT propertyChanged("BackColor");
}

void Xp_Frame::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        captionColour_ = isEnabled() ? Qt::blue : palette().color(QPalette::Disabled, QPalette::WindowText);
        Q_EMIT propertyChanged("Enabled");
    } else if (event->type() == QEvent::FontChange) {
        Q_EMIT propertyChanged("Font");
    }
}

void Xp_Frame::paintEvent(QPaintEvent*)
{
    SkinPainter painter(this);
    if (!title().isEmpty()) {
        const QRect caption({captionLeft, 0}, fontMetrics().size(Qt::TextShowMnemonic, title()));
        painter.setPen(captionColour_);
        painter.drawText(caption, Qt::TextShowMnemonic | Qt::TextDontClip, title());
        painter.setClipRegion(QRegion(rect()) - caption.adjusted(-captionGap, 0, captionGap, 0));
    }
    const QRectF area = painter.snapped(rect().adjusted(0, fontMetrics().height() / 2, 0, 0));
    QPainterPath corners;
    for (const QPointF corner : {area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()}) {
        const QPointF inwards(corner.x() == area.left() ? cornerReach : -cornerReach,
                              corner.y() == area.top() ? cornerReach : -cornerReach);
        corners.addRect(QRectF(corner, corner + inwards).normalized());
    }
    QPainterPath sides;
    sides.addRect(area);
    const auto drawWithin = [&](const QPainterPath& part, const QColor& colour) {
        painter.save();
        painter.setClipPath(part, Qt::IntersectClip);
        painter.outline(area, cornerRadius, colour);
        painter.restore();
    };
    // The corners take the colour of an inactive window's border.
    drawWithin(corners, palette().color(QPalette::Inactive, QPalette::Mid));
    drawWithin(sides.subtracted(corners), lineColour);
}

SavedProperties Xp_Frame::savedProperties() const
{
    return {{"Enabled", true},
            {"Font", ambientFont(*this)},
            {"BackColor", buttonFace()},
            {"Caption", QString(defaultCaption)},
            {"ForeColor", QColor(Qt::blue)}};
}

} // namespace controls

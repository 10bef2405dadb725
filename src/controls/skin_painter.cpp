#include "controls/skin_painter.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace controls {

QColor mix(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return qRound(std::lerp(a, b, share)); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

QBrush downward(const QGradientStops& stops)
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops(stops);
    return gradient;
}

SkinPainter::SkinPainter(QWidget* control) : QPainter(control)
{
    setRenderHints(Antialiasing | SmoothPixmapTransform);
}

double SkinPainter::hairline() const
{
    const double scale = deviceTransform().m11();
    return std::max(1.0, std::floor(scale)) / scale;
}

QRectF SkinPainter::snapped(const QRectF& area, int inset) const
{
    // Keeps an edge that is whole but for a rounding error from moving by a pixel.
    constexpr double slack = 0.01;
    const QRectF exact = deviceTransform().mapRect(area).adjusted(-slack, -slack, slack, slack);
    const QRectF whole(QPointF(std::ceil(exact.left()), std::ceil(exact.top())),
                       QPointF(std::floor(exact.right()), std::floor(exact.bottom())));
    return deviceTransform().inverted().mapRect(whole) - QMarginsF(1, 1, 1, 1) * inset * hairline();
}

void SkinPainter::fillRounded(const QRectF& area, double radius, const QBrush& brush)
{
    setPen(Qt::NoPen);
    setBrush(brush);
    drawRoundedRect(area, radius, radius);
}

void SkinPainter::outline(const QRectF& area, double radius, const QColor& colour, Qt::PenStyle style)
{
    const double half = hairline() / 2;
    setPen(QPen(colour, hairline(), style, Qt::FlatCap));
    setBrush(Qt::NoBrush);
    drawRoundedRect(area.adjusted(half, half, -half, -half), radius, radius);
}

} // namespace controls

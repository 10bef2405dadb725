// Builds a path from each kind of shape record.

#include "formats/wmf/shapes.h"

#include <QtMath>

#include <cmath>

namespace formats::wmf {
namespace {

void addPoints(QPainterPath& path, ByteReader& in, int count)
{
    if (count > 0)
        path.moveTo(readXY(in));
    for (int i = 1; i < count; ++i)
        path.lineTo(readXY(in));
}

QPainterPath closed(QPainterPath path)
{
    path.closeSubpath();
    return path;
}

/// Runs anticlockwise between the rays from the middle of its box through two points.
struct Arc {
    QPointF end;
    QPointF start;
    QRectF box;

    explicit Arc(ByteReader& in) : end(readYX(in)), start(readYX(in)), box(readEdges(in)) {}

    /// Qt measures angles as if the box were square.
    double degreesTo(QPointF point) const
    {
        const QPointF ray = point - box.center();
        return qRadiansToDegrees(std::atan2(-ray.y() * box.width(), ray.x() * box.height()));
    }

    QPainterPath path() const
    {
        const double from = degreesTo(start);
        const double sweep = degreesTo(end) - from;
        QPainterPath path;
        path.arcMoveTo(box, from);
        path.arcTo(box, from, sweep > 0 ? sweep : sweep + 360);
        return path;
    }
};

} // namespace

QPainterPath readPolyline(ByteReader& in)
{
    QPainterPath path;
    addPoints(path, in, in.u16());
    return path;
}

QPainterPath readPolygon(ByteReader& in)
{
    return closed(readPolyline(in));
}

QPainterPath readPolyPolygon(ByteReader& in)
{
    ByteReader counts(in.take(2 * in.u16()));
    QPainterPath path;
    while (counts.remaining() > 0) {
        addPoints(path, in, counts.u16());
        path.closeSubpath();
    }
    return path;
}

QPainterPath readRectangle(ByteReader& in)
{
    QPainterPath path;
    path.addRect(readEdges(in));
    return path;
}

QPainterPath readRoundRectangle(ByteReader& in)
{
    const QSizeF radii = readHeightWidth(in) / 2;
    QPainterPath path;
    path.addRoundedRect(readEdges(in), std::abs(radii.width()), std::abs(radii.height()));
    return path;
}

QPainterPath readEllipse(ByteReader& in)
{
    QPainterPath path;
    path.addEllipse(readEdges(in));
    return path;
}

QPainterPath readArc(ByteReader& in)
{
    return Arc(in).path();
}

QPainterPath readChord(ByteReader& in)
{
    return closed(readArc(in));
}

QPainterPath readPie(ByteReader& in)
{
    const Arc arc(in);
    QPainterPath path = arc.path();
    if (!path.isEmpty())
        path.lineTo(arc.box.center());
    return closed(path);
}

} // namespace formats::wmf

// Maps logical shapes to pixels itself, so that QPainter sees only coordinates it handles well.

#include "formats/wmf/canvas.h"

#include <algorithm>
#include <cmath>

namespace formats::wmf {
namespace {

// Well outside any picture, and with the widest pen still well inside the rasteriser's 16 bits.
constexpr double farthest = 16000;
constexpr double widestPen = 1000;

// A few seconds of painting.
constexpr double wholeBudget = 4e9;
constexpr double workPerCall = 2000;
constexpr double workPerCorner = 500;
constexpr double workPerEdgePixel = 30;
constexpr double workPerPatternPixel = 8;

QPointF reachable(QPointF point)
{
    return {std::clamp(point.x(), -farthest, farthest), std::clamp(point.y(), -farthest, farthest)};
}

double workPerPixelOf(const QBrush& brush)
{
    return brush.style() > Qt::SolidPattern ? workPerPatternPixel : 1;
}

} // namespace

Canvas::Canvas(QImage& picture, const State& state)
    : area_(picture.rect()), state_(state), painter_(&picture), budget_(wholeBudget)
{
}

QTransform Canvas::mapping() const
{
    const QRectF& window = state_.window;
    return QTransform::fromScale(area_.width() / window.width(), area_.height() / window.height())
        .translate(-window.x(), -window.y());
}

QRect Canvas::pixelsOf(const QRectF& logical) const
{
    const QRectF mapped = mapping().mapRect(logical).normalized();
    return {reachable(mapped.topLeft()).toPoint(), reachable(mapped.bottomRight()).toPoint() - QPoint(1, 1)};
}

QRect Canvas::clip() const
{
    return state_.clip.value_or(area_);
}

void Canvas::drawLine(const QPainterPath& logical)
{
    paint(mapping().map(logical), penInPixels(), Qt::NoBrush, clip());
}

void Canvas::drawShape(const QPainterPath& logical)
{
    QPainterPath pixels = mapping().map(logical);
    pixels.setFillRule(state_.fillRule);
    paint(pixels, penInPixels(), state_.brush, clip());
}

void Canvas::fill(const QRect& pixels, const QBrush& brush)
{
    begin(clip(), pixels, workPerPixelOf(brush));
    painter_.fillRect(pixels, brush);
}

void Canvas::fillOutline(const QPainterPath& pixels, const QColor& colour, const QRect& within)
{
    painter_.setRenderHint(QPainter::Antialiasing);
    paint(pixels, Qt::NoPen, colour, within & clip());
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void Canvas::drawBitmap(const QImage& bitmap, const QRectF& logical, QPainter::CompositionMode mode)
{
    const QRect target = pixelsOf(logical);
    if (target.isEmpty() || bitmap.isNull())
        return;
    const QPointF diagonal = mapping().map(logical.bottomRight()) - mapping().map(logical.topLeft());

    // QPainter only picks pixels, which suits enlarging but makes a reduced photograph grainy.
    const QImage reduced = bitmap.scaled(bitmap.size().boundedTo(target.size()), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
    begin(clip(), target, workPerPatternPixel);
    painter_.setCompositionMode(mode);
    painter_.drawImage(target, reduced.mirrored(diagonal.x() < 0, diagonal.y() < 0));
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::spend(double work)
{
    budget_ -= work;
    require(budget_ >= 0, LoadError::tooLarge);
}

void Canvas::begin(const QRect& within, const QRectF& touched, double workPerPixel)
{
    const QRectF painted = touched & area_;
    spend(workPerCall + painted.width() * painted.height() * workPerPixel);
    painter_.setClipRect(within);
    painter_.setBackground(state_.background);
    painter_.setBackgroundMode(state_.backgroundMode);
}

void Canvas::paint(QPainterPath pixels, const QPen& pen, const QBrush& brush, const QRect& within)
{
    const double penWidth = pen.style() == Qt::NoPen ? 0 : pen.widthF();
    QPointF previous;
    for (int i = 0; i < pixels.elementCount(); ++i) {
        const QPainterPath::Element element = pixels.elementAt(i);
        const QPointF point = reachable(element);
        pixels.setElementPositionAt(i, point.x(), point.y());
        const double length = element.isMoveTo() ? 0 : (point - previous).manhattanLength();
        spend(workPerCorner + (length + 4 * penWidth) * workPerEdgePixel);
        previous = point;
    }

    const QMarginsF penReach(penWidth, penWidth, penWidth, penWidth);
    begin(within, pixels.controlPointRect() + penReach, workPerPixelOf(brush));
    painter_.setPen(pen);
    painter_.setBrush(brush);
    painter_.drawPath(pixels);
}

QPen Canvas::penInPixels() const
{
    QPen pen = state_.pen;
    const double width = std::round(std::min(pen.widthF() * std::abs(mapping().m11()), widestPen));
    pen.setWidthF(width > 1 ? width : 0);
    // Only thin pens draw dashes.
    if (width > 1 && pen.style() != Qt::NoPen)
        pen.setStyle(Qt::SolidLine);
    return pen;
}

} // namespace formats::wmf

// Maps logical shapes to pixels itself, so that QPainter sees only coordinates it handles well.

#include "formats/wmf/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace formats::wmf {
namespace {

// Well outside any picture, and with the widest pen still well inside the rasteriser's 16 bits.
constexpr double farthest = 16000;
constexpr double widestPen = 1000;

// All the painting that one file may ask for, in units of about a nanosecond of one core. A file is shown or
// refused within that time; the metafile benchmark measures the rates below against it.
constexpr double workLimit = 1.2e9;

constexpr double workPerCall = 2000;
constexpr double workPerCorner = 500;
constexpr double workPerLinePixel = 45;      // along a line drawn with a thin pen
constexpr double workPerCrossing = 60;       // for each row of pixels that an edge crosses
constexpr double workPerSmoothCrossing = 60; // the same for a smooth edge
// for each crossing that an edge passes in its row on its way to its place: in the worst case, edges come in
// the order of their places, and each passes all those before it
constexpr double workPerCrossingPassed = 3;
constexpr double workPerClipRectangle = 200; // for each rectangle of the clip, on each call
constexpr double workPerPatternPixel = 8;    // filled with a pattern, where a plain colour costs 1
constexpr double workPerBlendedPixel = 25;   // of a bitmap drawn otherwise than over the picture
constexpr double workPerReducedPixel = 4;    // of a bitmap made smaller, counted before
constexpr double smoothPixelFactor = 2;
constexpr double workPerFace = 1.5e7; // looked up for the first time

// A wide pen's outline runs on both sides of each edge, and the stroker's own edges double that.
constexpr double penOutline = 4;

QPointF reachable(QPointF point)
{
    return {std::clamp(point.x(), -farthest, farthest), std::clamp(point.y(), -farthest, farthest)};
}

double workPerPixelOf(const QBrush& brush)
{
    return brush.style() > Qt::SolidPattern ? workPerPatternPixel : 1;
}

/// The rasteriser's work on a path grows with the number of edges that cross each row of pixels, and smooth
/// edges cost more. It keeps each row's crossings in order, found from the left, so edges that come from left
/// to right cost by the square of their number in the row. Text is set from right to left and escapes that.
class RowCrossings {
public:
    /// The rows from `top` to `bottom`.
    RowCrossings(double top, double bottom)
        : top_(int(std::floor(top))), counts_(std::max(0, int(std::ceil(bottom)) - top_ + 2))
    {
    }

    void add(double y1, double y2, double count)
    {
        const int first = std::clamp(int(std::floor(std::min(y1, y2))) - top_, 0, int(counts_.size()) - 1);
        const int last = std::clamp(int(std::ceil(std::max(y1, y2))) - top_ + 1, 0, int(counts_.size()) - 1);
        counts_[first] += count;
        counts_[last] -= count;
    }

    double work(bool smooth) const
    {
        double total = 0;
        double passed = 0;
        double crossing = 0;
        for (const double change : counts_) {
            crossing += change;
            total += crossing;
            passed += crossing * crossing / 2;
        }
        return smooth ? total * workPerSmoothCrossing
                      : total * workPerCrossing + passed * workPerCrossingPassed;
    }

private:
    int top_;
    std::vector<double> counts_; ///< How the count changes from one row to the next.
};

} // namespace

Canvas::Canvas(QImage& picture, const State& state)
    : area_(picture.rect()), state_(state), painter_(&picture), budget_(workLimit)
{
}

QTransform Canvas::mapping() const
{
    const QRectF& window = state_.window;
    return QTransform::fromScale(area_.width() / window.width(), area_.height() / window.height())
               .translate(-window.x(), -window.y()) *
           QTransform::fromTranslate(state_.viewportOrigin.x(), state_.viewportOrigin.y());
}

QRect Canvas::pixelsOf(const QRectF& logical) const
{
    const QRectF mapped = mapping().mapRect(logical).normalized();
    return {reachable(mapped.topLeft()).toPoint(), reachable(mapped.bottomRight()).toPoint() - QPoint(1, 1)};
}

QSize Canvas::size() const
{
    return area_.size();
}

QRegion Canvas::clip() const
{
    return state_.clip.value_or(QRegion(area_));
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

void Canvas::fillOutline(const QPainterPath& pixels, const QColor& colour, const QRegion& within)
{
    paint(pixels, Qt::NoPen, colour, within & clip(), true);
}

void Canvas::drawBitmap(const QImage& bitmap, const QRectF& logical, QPainter::CompositionMode mode)
{
    const QRect target = pixelsOf(logical);
    if (target.isEmpty() || bitmap.isNull())
        return;
    const QPointF diagonal = mapping().map(logical.bottomRight()) - mapping().map(logical.topLeft());

    // QPainter only picks pixels, which suits enlarging but makes a reduced photograph grainy.
    if (bitmap.width() > target.width() || bitmap.height() > target.height())
        spend(workPerReducedPixel * bitmap.width() * bitmap.height());
    const QImage reduced = bitmap.scaled(bitmap.size().boundedTo(target.size()), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
    begin(clip(), target,
          mode == QPainter::CompositionMode_SourceOver ? workPerPatternPixel : workPerBlendedPixel);
    painter_.setCompositionMode(mode);
    painter_.drawImage(target, diagonal.x() < 0 || diagonal.y() < 0
                                   ? reduced.mirrored(diagonal.x() < 0, diagonal.y() < 0)
                                   : reduced);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::useFace(const QFont& face)
{
    if (facesUsed_.insert(face.key()).second)
        spend(workPerFace);
}

void Canvas::spend(double work)
{
    budget_ -= std::max(work, 0.0);
    require(budget_ >= 0, LoadError::tooComplex);
}

bool Canvas::canAfford(double work) const
{
    return work <= budget_;
}

void Canvas::begin(const QRegion& within, const QRectF& touched, double workPerPixel)
{
    const QRectF painted = touched & area_;
    spend(workPerCall + painted.width() * painted.height() * workPerPixel +
          double(within.rectCount()) * workPerClipRectangle);
    painter_.setClipRegion(within);
    painter_.setBackground(state_.background);
    painter_.setBackgroundMode(state_.backgroundMode);
}

void Canvas::paint(QPainterPath pixels, const QPen& pen, const QBrush& brush, const QRegion& within,
                   bool smooth)
{
    // The mix is for pens and brushes: text keeps to its own colour.
    const std::optional<QPainter::CompositionMode> mix =
        smooth ? QPainter::CompositionMode_SourceOver : state_.mix;
    if (!mix)
        return;
    // Each edge that a fill crosses in a row ends a span, and a pattern's spans cost more.
    const double fillEdge = brush.style() == Qt::NoBrush ? 0 : brush.style() > Qt::SolidPattern ? 2 : 1;
    const bool thin = pen.style() != Qt::NoPen && pen.widthF() == 0;
    const double penWidth = pen.style() == Qt::NoPen ? 0 : pen.widthF();
    for (int i = 0; i < pixels.elementCount(); ++i) {
        const QPointF point = reachable(pixels.elementAt(i));
        pixels.setElementPositionAt(i, point.x(), point.y());
    }

    // Every edge of the path, the closing ones too, and the outline that a wide pen draws around each.
    const QRectF reach =
        (pixels.controlPointRect() + QMarginsF(penWidth, penWidth, penWidth, penWidth)) & area_;
    RowCrossings crossings(reach.top(), reach.bottom());
    const auto addEdge = [&](QPointF from, QPointF to, bool closing = false) {
        crossings.add(from.y(), to.y(), fillEdge);
        if (closing)
            return;
        if (penWidth > 0)
            crossings.add(std::min(from.y(), to.y()) - penWidth, std::max(from.y(), to.y()) + penWidth,
                          penOutline);
        if (thin)
            spend((to - from).manhattanLength() * workPerLinePixel);
    };
    QPointF start;
    QPointF previous;
    for (int i = 0; i < pixels.elementCount(); ++i) {
        const QPainterPath::Element element = pixels.elementAt(i);
        if (element.isMoveTo()) {
            addEdge(previous, start, true);
            start = element;
        } else {
            addEdge(previous, element);
        }
        if (penWidth > 0)
            crossings.add(element.y - penWidth, element.y + penWidth, penOutline); // a join or a cap
        spend(workPerCorner);
        previous = element;
    }
    addEdge(previous, start, true);
    spend(crossings.work(smooth));

    if (*mix != QPainter::CompositionMode_SourceOver)
        showPage();
    begin(within, reach, workPerPixelOf(brush) * (smooth ? smoothPixelFactor : 1));
    painter_.setRenderHint(QPainter::Antialiasing, smooth);
    painter_.setCompositionMode(*mix);
    painter_.setPen(pen);
    painter_.setBrush(brush);
    painter_.drawPath(pixels);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void Canvas::showPage()
{
    if (pageShown_)
        return;
    spend(workPerCall + double(area_.width()) * area_.height());
    painter_.setClipping(false);
    painter_.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter_.fillRect(area_, Qt::white);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    pageShown_ = true;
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

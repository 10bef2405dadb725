// The layers of the nine mixing fills.

#include "effects/patterns/fills.h"

#include "effects/patterns/nested_shapes.h"
#include "effects/patterns/overlay.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace effects {
namespace {

void mixIn(Edit& edit, int transparency, const Layer& layer)
{
    BlendOverlay(edit, edit.wholePicture(), transparency, layer);
}

int lineCount(const Edit& edit, bool vertical)
{
    return vertical ? edit.width() : edit.height();
}

void mixInLines(Edit& edit, int transparency, const std::vector<Stroke>& strokes, bool vertical)
{
    std::vector<QRgb> colours(lineCount(edit, vertical));
    for (const auto [line, colour] : strokes)
        colours[line] = colour;
    mixIn(edit, transparency, [&](LayerRow row) {
        if (vertical)
            std::ranges::copy(colours, row.pixels.begin());
        else
            std::ranges::fill(row.pixels, colours[row.y]);
    });
}

int boxCount(const Edit& edit)
{
    return rounded(std::min(edit.width(), edit.height()) / 2.0);
}

Rings circlesToTheCorners(const Edit& edit)
{
    const double across = edit.width() / 2.0;
    const double down = edit.height() / 2.0;
    return {{edit.width(), edit.height()}, rounded(std::sqrt(across * across + down * down))};
}

/// A chosen picture with any transparency it has. What is more transparent than not leaves the edited picture
/// alone, as black does: it would have shown the black of the layer.
QImage keepingTransparency(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return asRgb32(picture);
    QImage converted = picture.convertToFormat(QImage::Format_ARGB32);
    if (converted.size() != picture.size())
        throw std::bad_alloc();
    return converted;
}

constexpr QRgb unlessBlackOrClear(QRgb pixel)
{
    return qAlpha(pixel) < 128 ? noOverlay : unlessBlack(pixel);
}

void leaveOutBlackAndClear(LayerRow row)
{
    std::ranges::transform(row.pixels, row.pixels.begin(), unlessBlackOrClear);
}

/// The line of a picture `length` lines long, stretched over `extent` lines, that lies under the middle of
/// line `offset`. Taking whole pixels makes no colour that the picture does not have.
int nearestLine(int offset, int extent, int length)
{
    return int(std::clamp<qint64>((2 * qint64(offset) + 1) * length / (2 * qint64(extent)), 0, length - 1));
}

} // namespace

void MixWithSolidColor(Edit& edit, int transparency, QRgb colour)
{
    mixIn(edit, transparency, [colour](LayerRow row) { std::ranges::fill(row.pixels, visible(colour)); });
}

void MixWithGradient1(Edit& edit, int transparency, Gradient gradient, bool vertical)
{
    mixInLines(edit, transparency, strokesOneWay(gradient, lineCount(edit, vertical)), vertical);
}

void MixWithGradient2(Edit& edit, int transparency, Gradient gradient, bool vertical)
{
    const int count = lineCount(edit, vertical);
    mixInLines(edit, transparency, strokesThereAndBack(gradient, count, count - 1), vertical);
}

void MixWithBoxGradient1(Edit& edit, int transparency, Gradient gradient)
{
    mixIn(edit, transparency, nestedBoxes(edit.wholePicture(), strokesOneWay(gradient, boxCount(edit))));
}

void MixWithBoxGradient2(Edit& edit, int transparency, Gradient gradient)
{
    const int count = boxCount(edit);
    mixIn(edit, transparency, nestedBoxes(edit.wholePicture(), strokesThereAndBack(gradient, count, count)));
}

void MixWithCircularGradient1(Edit& edit, int transparency, Gradient gradient)
{
    const Rings rings = circlesToTheCorners(edit);
    mixIn(edit, transparency, nestedRings(rings, strokesOneWay(gradient, rings.outermost)));
}

void MixWithCircularGradient2(Edit& edit, int transparency, Gradient gradient)
{
    const Rings rings = circlesToTheCorners(edit);
    mixIn(edit, transparency,
          nestedRings(rings, strokesThereAndBack(gradient, rings.outermost, rings.outermost)));
}

void MixWithPicture(Edit& edit, int transparency, const QImage& picture, bool stretch)
{
    if (picture.isNull())
        return;
    const QImage source = keepingTransparency(picture);
    const Pixels<const QRgb> pixels = pixelsToRead(source);
    const QSize size = stretch ? QSize(edit.width(), edit.height()) : source.size();
    const QRect place({(edit.width() - size.width()) / 2, (edit.height() - size.height()) / 2}, size);
    const Edges area =
        Edges{place.left(), place.top(), place.right(), place.bottom()}.clippedTo(edit.wholePicture());
    if (area.isEmpty())
        return;

    std::vector<int> columns(area.width());
    for (int x = area.left; x <= area.right; ++x)
        columns[x - area.left] = nearestLine(x - place.left(), size.width(), pixels.width);
    BlendOverlay(edit, area, transparency, [&](LayerRow row) {
        const QRgb* line = pixels[nearestLine(row.y - place.top(), size.height(), pixels.height)];
        for (int x = row.left; x <= row.right; ++x)
            row[x] = unlessBlackOrClear(line[columns[x - area.left]]);
    });
}

void MixWithPattern(Edit& edit, int transparency, const QImage& pattern)
{
    if (pattern.isNull())
        return;
    const QImage source = keepingTransparency(pattern);
    mixIn(edit, transparency, [tile = pixelsToRead(source)](LayerRow row) {
        for (int x = 0; x <= row.right; x += tile.width)
            std::copy_n(tile[row.y % tile.height], std::min(tile.width, row.right + 1 - x), &row[x]);
        leaveOutBlackAndClear(row);
    });
}

} // namespace effects

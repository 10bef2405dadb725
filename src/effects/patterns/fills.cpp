// The layers of the nine mixing fills.

#include "effects/patterns/fills.h"

#include "effects/patterns/nested_shapes.h"
#include "effects/patterns/overlay.h"
#include "effects/patterns/scaled_copy.h"

#include <algorithm>
#include <cmath>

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

void leaveOutBlack(LayerRow row)
{
    std::ranges::transform(row.pixels, row.pixels.begin(), [](QRgb pixel) { return unlessBlack(pixel); });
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
    const QImage source = asRgb32(picture);
    const QSize size = stretch ? QSize(edit.width(), edit.height()) : source.size();
    const QPoint corner((edit.width() - size.width()) / 2, (edit.height() - size.height()) / 2);
    const ScaledCopy copy(pixelsToRead(source), {corner, size}, edit.wholePicture());
    BlendOverlay(edit, copy.area(), transparency, [&copy](LayerRow row) {
        copy.drawRow(row.y, row.left, row.right, row.pixels.data());
        leaveOutBlack(row);
    });
}

void MixWithPattern(Edit& edit, int transparency, const QImage& pattern)
{
    if (pattern.isNull())
        return;
    const QImage source = asRgb32(pattern);
    mixIn(edit, transparency, [tile = pixelsToRead(source)](LayerRow row) {
        for (int x = 0; x <= row.right; x += tile.width)
            std::copy_n(tile[row.y % tile.height], std::min(tile.width, row.right + 1 - x), &row[x]);
        leaveOutBlack(row);
    });
}

} // namespace effects

// Drawing nested boxes and rings a row at a time.

#include "effects/patterns/nested_shapes.h"

#include "effects/engine/parallel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace effects {

Layer nestedBoxes(Edges outermost, std::vector<Stroke> strokes)
{
    return [outermost, strokes = std::move(strokes)](LayerRow row) {
        for (const auto [inset, colour] : strokes) {
            const auto [left, right] = std::minmax({outermost.left + inset, outermost.right - inset});
            const auto [top, bottom] = std::minmax({outermost.top + inset, outermost.bottom - inset});
            if (row.y == top || row.y == bottom) {
                row.fill(left, right, colour);
            } else if (top < row.y && row.y < bottom) {
                row.set(left, colour);
                row.set(right, colour);
            }
        }
    };
}

// Rather than trace thousands of rings, each pixel looks up what was last drawn at its distance from the
// middle.
Layer nestedRings(const Rings& rings, const std::vector<Stroke>& strokes)
{
    const int beyondRings = rings.outermost + 1;
    std::vector<QRgb> colourAt(beyondRings + 1, noOverlay);
    for (const auto [distance, colour] : strokes) {
        const int radius = rings.outermost - distance;
        colourAt[std::max(radius - 1, 0)] = colourAt[std::max(radius, 0)] = colour;
    }

    return [rings, beyondRings, colourAt = std::move(colourAt)](LayerRow row) {
        vectorised([rings, beyondRings, row, table = colourAt.data()] {
            const double down = (row.y + 0.5 - rings.picture.height() / 2.0) / rings.squeeze.height();
            const double stretch = 1 / rings.squeeze.width();
            for (int x = row.left; x <= row.right; ++x) {
                const double across = (x + 0.5 - rings.picture.width() / 2.0) * stretch;
                const double radius = std::sqrt(across * across + down * down);
                row[x] = table[radius < rings.clearRadius ? beyondRings : std::min(int(radius), beyondRings)];
            }
        });
    };
}

} // namespace effects

// The blend on which every drawn pattern, border and fill ends.

#include "effects/patterns/overlay.h"

#include "effects/engine/passes.h"

#include <vector>

namespace effects {

void BlendOverlay(Edit& edit, Edges area, int transparency, const Layer& layer)
{
    forEachRow(edit, area, [&layer, mix = ChannelMix(transparency)](QRgb* row, int y, int left, int right) {
        std::vector<QRgb> drawn(right - left + 1);
        layer({y, left, right, drawn});
        for (int x = left; x <= right; ++x) {
            const QRgb colour = drawn[x - left];
            row[x] = colour == noOverlay ? row[x] : mix(row[x], colour);
        }
    });
}

} // namespace effects

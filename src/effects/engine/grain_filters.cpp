// Random and bitwise changes to each pixel's own channels.

#include "effects/engine/grain_filters.h"

#include "effects/engine/passes.h"

#include <cstdlib>

namespace effects {
namespace {

WholeChannels shiftedByChance(WholeChannels c, double draw, int range)
{
    const int offset = rounded(draw * range - 2);
    return perChannel([offset](int channel) { return std::abs(channel + offset); }, c);
}

} // namespace

void DiffusePicture(Edit& edit, Edges edges, int amount)
{
    const Edges area = edges.withoutLastLine();
    mapPixelsAt(edit, area, [amount, draws = PixelDraws(edit, area, 1)](WholeChannels c, int x, int y) {
        return shiftedByChance(c, draws(x, y), amount * 10);
    });
}

void AddFog(Edit& edit, Edges edges, int amount)
{
    const Edges area = edges.withoutLastLine().clippedTo(edit.wholePicture());
    const RandomSequence draws = edit.random().draw(area.height());
    mapPixelsAt(edit, area, [amount, draws, top = area.top](WholeChannels c, int, int y) {
        return shiftedByChance(c, draws[y - top], amount);
    });
}

void AddNoise(Edit& edit, Edges edges)
{
    const Edges area = edges.inner();
    mapPixelsAt(edit, area, [draws = PixelDraws(edit, area, 3)](Channels c, int x, int y) {
        return perChannel([](double own, double draw) { return (own * draw + own) / 2; }, c,
                          draws.three(x, y));
    });
}

void ErodePicture(Edit& edit, Edges edges, int amount)
{
    mapChannels(edit, edges.withoutLastLine(), [amount](int c) { return c ^ (amount * 8); });
}

void BlowPicture(Edit& edit, Edges edges, int divisor)
{
    mapChannels(edit, edges.withoutLastLine(), [divisor](int c) { return rounded(double(c) / divisor) ^ c; });
}

} // namespace effects

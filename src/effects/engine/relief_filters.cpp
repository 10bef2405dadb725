// Reliefs from the difference between neighbouring pixels. Just beyond the picture lies a line of black.

#include "effects/engine/relief_filters.h"

#include "effects/engine/passes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace effects {
namespace {

constexpr int middle = 128;
constexpr WholeChannels beyondPicture = grey(0);

/// Gives each pixel the channels formula(its own, those of its lower right neighbour).
template <typename Formula>
void mapWithLowerRight(Edit& edit, Edges area, const Formula& formula)
{
    const auto before = edit.before();
    forEachRow(edit, area, [before, formula](QRgb* row, int y, int left, int right) {
        const int lastWithNeighbour = y + 1 < before.height ? std::min(right, before.width - 2) : -1;
        int x = left;
        for (; x <= lastWithNeighbour; ++x)
            row[x] = packed(formula(split(row[x]), split(before[y + 1][x + 1])), row[x]);
        for (; x <= right; ++x)
            row[x] = packed(formula(split(row[x]), beyondPicture), row[x]);
    });
}

constexpr auto relief = [](int from, int to, int flat) { return std::abs(from - to + flat); };

template <int WholeChannels::*held>
void hold(Edit& edit, Edges edges)
{
    mapWithLowerRight(edit, edges.withoutLastLine(), [](WholeChannels c, WholeChannels neighbour) {
        return c.*held < middle ? perChannel(relief, c, neighbour, grey(middle)) : c;
    });
}

} // namespace

void ApplyEmboss(Edit& edit, Edges edges)
{
    mapWithLowerRight(edit, edges.withoutLastLine(), [](WholeChannels c, WholeChannels neighbour) {
        return perChannel(relief, c, neighbour, grey(middle));
    });
}

void ApplyEngrave(Edit& edit, Edges edges)
{
    mapWithLowerRight(edit, edges.withoutLastLine(), [](WholeChannels c, WholeChannels neighbour) {
        constexpr WholeChannels greenish{middle, 148, middle};
        return perChannel(relief, neighbour, c, greenish);
    });
}

// The new value of each pixel, not yet limited to 255, feeds the next one along the row.
void ApplyNeon(Edit& edit, Edges edges)
{
    const Edges withNeighbours{1, 0, edit.width() - 2, edit.height() - 1};
    const Edges area = edges.withoutLastLine().clippedTo(withNeighbours);
    forEachRow(edit, area, [width = edit.width()](QRgb* row, int, int left, int right) {
        const auto slope = [](int own, int next, int afterNext) { return own - next - afterNext + 32; };
        const auto glow = [](int previous, int step) { return std::abs(previous + step); };

        // Three loops instead of one, since the first and the last of them vectorise.
        std::vector<WholeChannels> line(right - left + 1);
        for (int x = left; x <= std::min(right, width - 3); ++x)
            line[x - left] = perChannel(slope, split(row[x]), split(row[x + 1]), split(row[x + 2]));
        if (right == width - 2)
            line.back() = perChannel(slope, split(row[right]), split(row[right + 1]), beyondPicture);

        WholeChannels running = split(row[left - 1]);
        for (WholeChannels& c : line)
            c = running = perChannel(glow, running, c);

        for (int x = left; x <= right; ++x)
            row[x] = packed(line[x - left], row[x]);
    });
}

void HoldRed(Edit& edit, Edges edges)
{
    hold<&WholeChannels::red>(edit, edges);
}

void HoldGreen(Edit& edit, Edges edges)
{
    hold<&WholeChannels::green>(edit, edges);
}

void HoldBlue(Edit& edit, Edges edges)
{
    hold<&WholeChannels::blue>(edit, edges);
}

void FreezePicture(Edit& edit, Edges edges, float factor)
{
    mapPixels(edit, edges.inner(), [factor](Channels c) {
        c.red = std::abs(factor * (c.red - c.green - c.blue));
        c.green = std::abs(factor * (c.green - c.blue - c.red));
        c.blue = std::abs(factor * (c.blue - c.red - c.green));
        return c;
    });
}

} // namespace effects

// Filters in which each new channel feeds the next, with its fraction and however large it has grown.

#include "effects/engine/special_filters.h"

#include "effects/engine/passes.h"

#include <algorithm>
#include <cmath>

namespace effects {
namespace {

double scaledSquare(double value)
{
    return value * value / 125;
}

} // namespace

void ApplyBrown(Edit& edit, Edges edges, int divisor)
{
    mapPixels(edit, edges.withoutLastLine(), [divisor](Channels c) {
        c.red = c.green * c.blue / divisor;
        c.green = c.blue * c.red / 256;
        c.blue = c.red * c.green / 256;
        return c;
    });
}

void ApplyLiquid(Edit& edit, Edges edges)
{
    mapPixels(edit, edges.withoutLastLine(), [](Channels c) {
        c.red = scaledSquare(c.green - c.blue);
        c.green = scaledSquare(c.red - c.blue);
        c.blue = scaledSquare(c.red - c.green);
        return c;
    });
}

// The green of a pure red grows too large to be packed, so such pixels keep their colour.
void ApplyYellow(Edit& edit, Edges edges)
{
    mapPixels(edit, edges.withoutLastLine(), [](Channels c) {
        c.blue = scaledSquare(c.green - c.red);
        c.red = scaledSquare(c.green - c.blue);
        c.green = scaledSquare(c.blue + c.red);
        return c;
    });
}

void ApplyCharcoal(Edit& edit, Edges edges)
{
    mapPixels(edit, edges.withoutLastLine(), [](Channels c) {
        c.red = std::abs(c.red * (c.green - c.blue + c.green + c.red)) / 256;
        c.green = std::abs(c.red * (c.blue - c.green + c.blue + c.red)) / 256;
        c.blue = std::abs(c.green * (c.blue - c.green + c.blue + c.red)) / 256;
        const WholeChannels limited =
            perChannel([](double v) { return std::min(rounded(v), int(brightest)); }, c);
        return grey((limited.red + limited.green + limited.blue) / 3.0);
    });
}

void ApplyDarkMoon(Edit& edit, Edges edges)
{
    mapPixels(edit, edges.withoutLastLine(), [](WholeChannels c) {
        c.red = std::abs(c.red - 64);
        c.green = c.blue = std::abs(c.red - 64);
        return c;
    });
}

} // namespace effects

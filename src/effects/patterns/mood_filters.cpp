// Six recipes that recolour each pixel from its own channels.

#include "effects/patterns/mood_filters.h"

#include "effects/engine/passes.h"

#include <algorithm>
#include <cmath>

namespace effects {
namespace {

Channels unreal(double green, double blue)
{
    if (green == 0 || blue == 0)
        green = blue = 1;
    const auto bent = [](double ratio) { return std::sin(std::atan(ratio)) * 125 + 20; };
    const double red = bent(green / blue);
    green = bent(red / blue);
    return {red, green, bent(red / green)};
}

} // namespace

void ApplyTotalEclipse(Edit& edit, Edges edges)
{
    mapPixels(edit, edges.withoutLastLine(), [](WholeChannels c) {
        c.red = c.green = std::abs(c.green - 64);
        c.blue = std::abs(c.green - 64);
        return c;
    });
}

// The new red feeds the blue, which is where the purple comes from.
void ApplyPurpleRain(Edit& edit, Edges edges)
{
    mapPixels(edit, edges.withoutLastLine(), [](Channels c) {
        c.red = c.green + c.red / 2;
        c.green = c.blue + c.green / 2;
        c.blue = c.red + c.blue / 2;
        return c;
    });
}

void ApplySpooky(Edit& edit, Edges edges)
{
    mapPixels(edit, edges.withoutLastLine(), [](Channels c) {
        c.green = c.red + c.green / 2;
        c.blue = c.red + c.blue / 2;
        return c;
    });
}

// Red takes no part, so one table by green and blue holds every result.
void ApplyUnreal(Edit& edit, Edges edges)
{
    static const auto results = tabulated(levels * levels, [](int index) {
        const WholeChannels c = split(index);
        return packed(unreal(c.green, c.blue), 0);
    });
    mapPixels(edit, edges.withoutLastLine(),
              [table = results.data()](WholeChannels c) { return split(table[c.green * levels + c.blue]); });
}

void ApplyFlame(Edit& edit, Edges edges)
{
    mapPixels(edit, edges.withoutLastLine(), [](WholeChannels c) {
        const int average = rounded((c.red + c.green + c.blue) / 3.0);
        const int heat = average * (c.red > c.blue);
        return Rgb{c.red + heat, c.green, std::abs(c.blue - heat)};
    });
}

void ApplyAquarel(Edit& edit, Edges edges)
{
    mapPixels(edit, edges.withoutLastLine(), [](Channels c) {
        const double factor = std::max(c.red, std::max(c.green, c.blue)) < 128 ? 2 : 0.5;
        return Rgb{c.red * factor, c.green * factor, c.blue * factor};
    });
}

} // namespace effects

// The recipes of the twelve colour styles.

#include "effects/engine/colour_styles.h"

#include "effects/engine/passes.h"

#include <cmath>

namespace effects {
namespace {

double mean(double one, double other)
{
    return (one + other) / 2;
}

// For the recipes whose sines are too slow to take for every pixel.
void mapChannelsByTable(Edit& edit, Edges area, double (*formula)(double))
{
    const auto table = tabulated(levels, [formula](int c) { return rounded(formula(c)); });
    mapChannels(edit, area, [&table](int c) { return table[c]; });
}

} // namespace

void ApplyColorStyle(Edit& edit, Edges edges, ColourStyle style)
{
    const Edges area = edges.withoutLastLine();
    const auto recipe = [&](const auto& formula) { mapPixels(edit, area, formula); };

    // A soft tint levels two channels. A hard one also boosts the third by the arctangent of that level.
    static const auto arctangents = tabulated(2 * levels, [](int sum) { return std::atan(sum / 2.0); });
    const auto boosted = [table = arctangents.data()](int c, int sum) { return c * 2 * table[sum]; };

    switch (style) {
    case ColourStyle::SoftRed:
        return recipe([](Channels c) { return Rgb{c.red, mean(c.green, c.blue), mean(c.green, c.blue)}; });
    case ColourStyle::SoftGreen:
        return recipe([](Channels c) { return Rgb{mean(c.red, c.green), mean(c.red, c.green), c.blue}; });
    case ColourStyle::SoftPurple:
        return recipe([](Channels c) { return Rgb{mean(c.red, c.blue), c.green, mean(c.red, c.blue)}; });
    case ColourStyle::SoftOrange:
        return recipe([](Channels c) { return Rgb{c.red, c.red / 2, c.green / 2}; });
    case ColourStyle::SoftYellow:
        return recipe([](Channels c) { return Rgb{c.red / 2, c.red / 2, c.green / 2}; });
    case ColourStyle::HardRed:
        return recipe([boosted](WholeChannels c) {
            const double level = mean(c.green, c.blue);
            return Rgb{boosted(c.red, c.green + c.blue), level, level};
        });
    case ColourStyle::HardGreen:
        return recipe([boosted](WholeChannels c) {
            const double level = mean(c.red, c.blue);
            return Rgb{level, boosted(c.green, c.red + c.blue), level};
        });
    case ColourStyle::HardBlue:
        return recipe([boosted](WholeChannels c) {
            const double level = mean(c.red, c.green);
            return Rgb{level, level, boosted(c.blue, c.red + c.green)};
        });
    case ColourStyle::HardYellow:
        return recipe([](WholeChannels c) { return Rgb{c.red, c.red, c.green}; });
    case ColourStyle::Retro:
        return recipe([](WholeChannels c) {
            const int step = rounded((c.red + c.green + c.blue) / 12.0) + 1;
            return Rgb{c.green + 2 * step, c.green + 3 * step, c.green + step};
        });
    case ColourStyle::Spotted: // The spots are the pixels for which no channel comes out negative.
        return mapChannelsByTable(edit, area, [](double c) { return c * std::sin(c); });
    case ColourStyle::WetPaper:
        return mapChannelsByTable(edit, area, [](double c) { return c + std::abs(64 * std::sin(c)); });
    }
}

} // namespace effects

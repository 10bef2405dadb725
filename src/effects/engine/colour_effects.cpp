// Removing, inverting, exchanging and scaling the channels of each pixel.

#include "effects/engine/colour_effects.h"

#include "effects/engine/passes.h"

#include <algorithm>
#include <functional>

namespace effects {
namespace {

WholeChannels maskOf(Component component)
{
    const auto mask = [component](Component channel) { return channel == component ? brightest : 0; };
    return {mask(Component::Red), mask(Component::Green), mask(Component::Blue)};
}

} // namespace

void KillComponent(Edit& edit, Edges edges, Component component)
{
    const WholeChannels kept = perChannel(std::bit_not(), maskOf(component));
    mapPixels(edit, edges, [kept](WholeChannels c) { return perChannel(std::bit_and(), c, kept); });
}

void InvertComponent(Edit& edit, Edges edges, Component component)
{
    const WholeChannels inverted = maskOf(component);
    mapPixels(edit, edges, [inverted](WholeChannels c) { return perChannel(std::bit_xor(), c, inverted); });
}

void SwapComponent(Edit& edit, Edges edges, Order order)
{
    switch (order) {
    case Order::BGR:
        return mapPixels(edit, edges, [](WholeChannels c) { return Rgb{c.blue, c.green, c.red}; });
    case Order::BRG:
        return mapPixels(edit, edges, [](WholeChannels c) { return Rgb{c.blue, c.red, c.green}; });
    case Order::GBR:
        return mapPixels(edit, edges, [](WholeChannels c) { return Rgb{c.green, c.blue, c.red}; });
    case Order::GRB:
        return mapPixels(edit, edges, [](WholeChannels c) { return Rgb{c.green, c.red, c.blue}; });
    case Order::RBG:
        return mapPixels(edit, edges, [](WholeChannels c) { return Rgb{c.red, c.blue, c.green}; });
    }
}

// The factors have single precision, which decides the way that many halves round.
void AdjustColor(Edit& edit, Edges edges, int red, int green, int blue)
{
    const auto factor = [](int percent) { return inSinglePrecision(percent / 100.0 + 1); };
    const Channels factors{factor(red), factor(green), factor(blue)};
    mapPixels(edit, edges, [factors](Channels c) { return perChannel(std::multiplies(), factors, c); });
}

void AdjustContrast(Edit& edit, Edges edges, int amount)
{
    mapChannels(edit, edges, [amount](int c) { return c > 127 ? c + amount : c - amount; });
}

// Green and blue change places as well, which is this negative's look.
void ApplyPhotonegative(Edit& edit, Edges edges)
{
    mapPixels(edit, edges, [](WholeChannels c) {
        return Rgb{brightest - c.red, brightest - c.blue, brightest - c.green};
    });
}

void ApplyGreyscale(Edit& edit, Edges edges)
{
    mapPixels(edit, edges, [](Channels c) { return grey(0.3 * c.red + 0.59 * c.green + 0.11 * c.blue); });
}

void ApplyBlackAndWhite(Edit& edit, Edges edges, int threshold)
{
    mapPixels(edit, edges.inner(), [threshold](WholeChannels c) {
        return grey(std::max(c.red, std::max(c.green, c.blue)) < threshold ? 0 : brightest);
    });
}

} // namespace effects

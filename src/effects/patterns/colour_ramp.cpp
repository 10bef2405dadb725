// The colour ramp, and the strokes that the gradient borders and fills draw with it.

#include "effects/patterns/colour_ramp.h"

#include "effects/patterns/overlay.h"

#include <algorithm>

namespace effects {

ColorRamp::ColorRamp(Gradient gradient, double steps)
    : channels_(split(gradient.first)),
      step_(perChannel([steps](int from, int to) { return steps > 0 ? (to - from) / steps : 0; },
                       split(gradient.first), split(gradient.second)))
{
}

QRgb ColorRamp::colour() const
{
    return packed(perChannel([](double c) { return std::max(c, 0.0); }, channels_), 0);
}

void ColorRamp::advance()
{
    channels_ =
        perChannel([](double c, double step) { return inSinglePrecision(c + step); }, channels_, step_);
}

std::vector<Stroke> strokesOneWay(Gradient gradient, int count)
{
    std::vector<Stroke> strokes;
    ColorRamp ramp({visible(gradient.first), visible(gradient.second)}, count);
    for (int i = 0; i < count; ++i, ramp.advance())
        strokes.push_back({i, unlessBlack(ramp.colour())});
    return strokes;
}

std::vector<Stroke> strokesThereAndBack(Gradient gradient, int count, int farthest)
{
    std::vector<Stroke> strokes;
    const double half = count / 2.0;
    ColorRamp ramp({visible(gradient.first), visible(gradient.second)}, half);
    for (int i = 0; i <= rounded(half); ++i, ramp.advance()) {
        strokes.push_back({i, unlessBlack(ramp.colour())});
        strokes.push_back({farthest - i, unlessBlack(ramp.colour())});
    }
    return strokes;
}

} // namespace effects

// Stepping from one colour to another.

#pragma once

#include "effects/engine/channels.h"

#include <vector>

namespace effects {

struct Gradient {
    QRgb first;
    QRgb second;
};

/// A colour that moves from a gradient's first colour towards its second. The steps add up in single
/// precision, and their drift is part of the result.
class ColorRamp {
public:
    /// `steps` of them reach the second colour.
    ColorRamp(Gradient gradient, double steps);

    /// Past the second colour, the channels stop at 0 and 255.
    QRgb colour() const;
    void advance();

private:
    Channels channels_;
    Channels step_;
};

/// A line, box or ring of a gradient, by its distance from the first one.
struct Stroke {
    int distance;
    QRgb colour;
};

/// The strokes at distances 0 to count - 1 that run from the first colour to just short of the second.
std::vector<Stroke> strokesOneWay(Gradient gradient, int count);

/// The strokes that run from the first colour, at distances 0 and `farthest`, to the second in the middle.
/// They come in the order of drawing, since the last ones may cross.
std::vector<Stroke> strokesThereAndBack(Gradient gradient, int count, int farthest);

} // namespace effects

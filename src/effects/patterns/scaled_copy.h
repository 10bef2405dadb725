// Painting a picture at another size.

#pragma once

#include "effects/engine/edit.h"

#include <QRect>

#include <vector>

namespace effects {

/// A picture as it looks stretched over a rectangle. Where it shrinks, each pixel is the mean of all that it
/// covers, so that fine detail does not shimmer; where it grows, neighbouring pixels are interpolated.
class ScaledCopy {
public:
    /// Only what falls within `limits` can be drawn. A negative width or height of `place` mirrors the copy
    /// and lays it backwards from the corner.
    ScaledCopy(Pixels<const QRgb> source, const QRect& place, Edges limits);

    /// The part of the limits that the copy covers.
    Edges area() const { return area_; }

    /// Writes the pixels of row y from `left` to `right`, all within area(), from `out` on.
    void drawRow(int y, int left, int right, QRgb* out) const;

private:
    /// Along one axis, which lines of the source make each line of the area, and with what weights.
    struct Taps {
        Taps(int sourceLength, int start, int extent, int firstLine, int lines);

        int count;
        std::vector<int> first;
        std::vector<float> weights;
    };

    Pixels<const QRgb> source_;
    Edges area_;
    Taps across_;
    Taps down_;
};

/// Paints the picture, as it was when the effect began, over `place`. What lies within `hidden` is left out.
void paintScaledCopy(Edit& edit, const QRect& place, Edges hidden = {});

} // namespace effects

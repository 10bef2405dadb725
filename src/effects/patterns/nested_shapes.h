// Layers of boxes and rings that lie one inside the other.

#pragma once

#include "effects/patterns/colour_ramp.h"
#include "effects/patterns/overlay.h"

#include <QSize>
#include <QSizeF>

#include <vector>

namespace effects {

/// For each stroke, the outline of the rectangle that lies its distance inside `outermost`. One whose corners
/// have crossed is drawn between them all the same.
Layer nestedBoxes(Edges outermost, std::vector<Stroke> strokes);

/// Rings about the middle of a picture.
struct Rings {
    QSize picture;
    int outermost;           ///< The radius of the stroke at distance 0.
    QSizeF squeeze = {1, 1}; ///< The semi-axes of the ring of radius 1.
    double clearRadius = 0;  ///< Nothing is drawn nearer to the middle than this.
};

/// For each stroke, a ring drawn with a pen two pixels wide, so that neighbouring rings leave no gaps.
Layer nestedRings(const Rings& rings, const std::vector<Stroke>& strokes);

} // namespace effects

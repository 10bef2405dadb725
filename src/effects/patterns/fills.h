// Mixing a colour, a gradient or another picture into the whole picture.

#pragma once

#include "effects/engine/edit.h"
#include "effects/patterns/colour_ramp.h"

namespace effects {

void MixWithSolidColor(Edit& edit, int transparency, QRgb colour);

// Each first form runs from the first colour towards the second; each second form runs there and back.
// The colour changes from top to bottom, or from left to right if the lines are `vertical`.
void MixWithGradient1(Edit& edit, int transparency, Gradient gradient, bool vertical);
void MixWithGradient2(Edit& edit, int transparency, Gradient gradient, bool vertical);
void MixWithBoxGradient1(Edit& edit, int transparency, Gradient gradient);
void MixWithBoxGradient2(Edit& edit, int transparency, Gradient gradient);
void MixWithCircularGradient1(Edit& edit, int transparency, Gradient gradient);
void MixWithCircularGradient2(Edit& edit, int transparency, Gradient gradient);

/// Stretched over the picture, or centred at its own size. Its black pixels are left out.
void MixWithPicture(Edit& edit, int transparency, const QImage& picture, bool stretch);
/// Repeated from the top left corner. Its black pixels are left out.
void MixWithPattern(Edit& edit, int transparency, const QImage& pattern);

} // namespace effects

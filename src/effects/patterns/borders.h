// Frames round the whole picture, `width` pixels wide.

#pragma once

#include "effects/engine/edit.h"
#include "effects/patterns/colour_ramp.h"

namespace effects {

/// Whether a frame covers the picture's margins, or the picture is shrunk to fit inside it.
enum class Fit { Covered, Reduced };

void AddSolidBorder(Edit& edit, int width, int transparency, QRgb colour, Fit fit);
/// From the first colour at the outer edge towards the second.
void AddGradientBorder1(Edit& edit, int width, int transparency, Gradient gradient, Fit fit);
/// From the first colour to the second and back.
void AddGradientBorder2(Edit& edit, int width, int transparency, Gradient gradient, Fit fit);

// The same three as a band just outside the ellipse inscribed in the picture.
void AddSolidCircularBorder(Edit& edit, int width, int transparency, QRgb colour);
void AddGradientCircularBorder1(Edit& edit, int width, int transparency, Gradient gradient);
void AddGradientCircularBorder2(Edit& edit, int width, int transparency, Gradient gradient);

} // namespace effects

// The effects that follow a cosine: wavy lines, and waves through the picture itself.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

/// To which sides a wave swings: both, only down or right, or only up or left.
enum class Swing { Plain, Absolute, AbsoluteReversed };

/// Lines `distance` apart, with a wave every 360 / `waves` pixels.
void AddHorizontalWaveLines(Edit& edit, int transparency, int waves, int amplitude, QRgb colour, int distance,
                            Swing swing);
void AddVerticalWaveLines(Edit& edit, int transparency, int waves, int amplitude, QRgb colour, int distance,
                          Swing swing);

/// Shifts each row sideways. `waves` counts in tenths here.
void ApplyWaveX(Edit& edit, int amplitude, int waves, Swing swing);
/// Shifts each column up or down.
void ApplyWaveY(Edit& edit, int amplitude, int waves, Swing swing);

} // namespace effects

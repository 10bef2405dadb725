// Darkening in repeating bands, like the slats of a blind.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

/// The darkening grows across each band of `period` lines, or fades if reversed.
void AddHorizontalBlinds(Edit& edit, Edges edges, int period, bool reverse);
void AddVerticalBlinds(Edit& edit, Edges edges, int period, bool reverse);
/// The darkening grows to the middle of each band and fades again.
void AddBumpedHorizontalBlinds(Edit& edit, Edges edges, int period);
void AddBumpedVerticalBlinds(Edit& edit, Edges edges, int period);

} // namespace effects

// The special filters from Brown to Dark moon.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

/// The larger the divisor, the darker the brown.
void ApplyBrown(Edit& edit, Edges edges, int divisor);
void ApplyLiquid(Edit& edit, Edges edges);
void ApplyYellow(Edit& edit, Edges edges);
void ApplyCharcoal(Edit& edit, Edges edges);
void ApplyDarkMoon(Edit& edit, Edges edges);

} // namespace effects

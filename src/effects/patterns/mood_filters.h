// The special filters from Total eclipse to Aquarel.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

void ApplyTotalEclipse(Edit& edit, Edges edges);
void ApplyPurpleRain(Edit& edit, Edges edges);
void ApplySpooky(Edit& edit, Edges edges);
void ApplyUnreal(Edit& edit, Edges edges);
void ApplyFlame(Edit& edit, Edges edges);
void ApplyAquarel(Edit& edit, Edges edges);

} // namespace effects

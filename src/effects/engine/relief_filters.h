// The filters that bring out a picture's outlines, and Freeze.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

void ApplyEmboss(Edit& edit, Edges edges);
void ApplyEngrave(Edit& edit, Edges edges);
void ApplyNeon(Edit& edit, Edges edges);
/// These three emboss only the pixels that are dark in the channel named.
void HoldRed(Edit& edit, Edges edges);
void HoldGreen(Edit& edit, Edges edges);
void HoldBlue(Edit& edit, Edges edges);
void FreezePicture(Edit& edit, Edges edges, float factor);

} // namespace effects

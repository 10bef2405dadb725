// Turning the whole picture over, and making it symmetric.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

void FlipPictureX(Edit& edit);
void FlipPictureY(Edit& edit);
/// The left half, mirrored, replaces the right half. A middle column stays.
void MirrorX(Edit& edit);
void MirrorXReversed(Edit& edit);
/// The top half, mirrored, replaces the bottom half. A middle row stays.
void MirrorY(Edit& edit);
void MirrorYReversed(Edit& edit);

} // namespace effects

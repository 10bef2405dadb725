// The sharpening filter.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

/// Pushes each pixel away from its upper left neighbour, which has already been sharpened itself.
void SharpenPicture(Edit& edit, Edges edges);

} // namespace effects

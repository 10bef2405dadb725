// The two blurs.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

/// Each pixel becomes the mean of the 3 x 3 around it. Going down each column in turn, the mean takes in the
/// unrounded new values of the pixels already passed.
void BlurPicture(Edit& edit, Edges edges);
/// The same with 5 x 5.
void BlurPictureMore(Edit& edit, Edges edges);

} // namespace effects

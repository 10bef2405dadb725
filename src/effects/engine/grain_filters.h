// The filters that roughen a picture, by chance or by flipping bits.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

/// Brightens each pixel by chance, by up to ten times the amount.
void DiffusePicture(Edit& edit, Edges edges, int amount);
/// Brightens each row by chance, by up to the amount.
void AddFog(Edit& edit, Edges edges, int amount);
/// Darkens each channel by chance, by up to a half.
void AddNoise(Edit& edit, Edges edges);
void ErodePicture(Edit& edit, Edges edges, int amount);
/// The smaller the divisor, the stronger the effect; 1 leaves black.
void BlowPicture(Edit& edit, Edges edges, int divisor);

} // namespace effects

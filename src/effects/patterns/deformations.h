// Echo, tiling and the two mosaics.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

/// Paints `count` copies, each smaller than the last by `reduction` per cent, about the middle moved by the
/// offsets. With `phasing`, each copy is moved by the offsets once more than the last.
void EchoPicture(Edit& edit, int count, int reduction, int offsetX, int offsetY, bool phasing);

/// Paints the picture into each cell of a grid. What the cells leave over at the right and bottom stays.
void TilePicture(Edit& edit, int columns, int rows);

/// Fills square blocks with the colour at their middle.
void ApplyMozaic(Edit& edit, Edges edges, int size);
/// The same, but the outermost pixels of each block keep their own colours, slightly jittered.
void ApplyBlurredMozaic(Edit& edit, Edges edges, int size);

} // namespace effects

// Patterns of thin lines, `distance` pixels apart, blended into the picture.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

void AddHorizontalLines(Edit& edit, Edges edges, int distance, int transparency, QRgb colour);
void AddVerticalLines(Edit& edit, Edges edges, int distance, int transparency, QRgb colour);
void AddSquares(Edit& edit, Edges edges, int distance, int transparency, QRgb colour);

// These cover the whole picture. How far they reach follows its width alone, so a tall one keeps free
// corners.
void AddBoxes(Edit& edit, int distance, int transparency, QRgb colour);
void AddCircles(Edit& edit, int distance, int transparency, QRgb colour);
void AddDiagonalRightLines(Edit& edit, int distance, int transparency, QRgb colour);
void AddDiagonalLeftLines(Edit& edit, int distance, int transparency, QRgb colour);
void AddCrossedLines(Edit& edit, int distance, int transparency, QRgb colour);

} // namespace effects

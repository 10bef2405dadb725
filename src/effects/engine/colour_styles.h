// The soft and hard tints, and three special filters of the same make.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

enum class ColourStyle {
    HardBlue,
    SoftGreen,
    SoftPurple,
    SoftRed,
    HardRed,
    HardGreen,
    Spotted,
    Retro,
    HardYellow,
    SoftYellow,
    SoftOrange,
    WetPaper,
};

void ApplyColorStyle(Edit& edit, Edges edges, ColourStyle style);

} // namespace effects

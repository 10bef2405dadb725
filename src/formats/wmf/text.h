// Plays a metafile's text records.
#pragma once

#include "formats/wmf/canvas.h"

namespace formats::wmf {

// Both move the state's position if its text alignment says so.
void playText(ByteReader& in, State& state, Canvas& canvas);
void playExtendedText(ByteReader& in, State& state, Canvas& canvas);

} // namespace formats::wmf

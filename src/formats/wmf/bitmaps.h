// Plays the records that combine a rectangle of the picture with a bitmap or with the brush.
#pragma once

#include "formats/wmf/canvas.h"
#include "formats/wmf/records.h"

namespace formats::wmf {

void playBrushFill(ByteReader& in, const State& state, Canvas& canvas);

/// For copyBitmap, stretchBitmap and stretchDib.
void playBitmap(Record record, const State& state, Canvas& canvas);

/// Nothing if its bitmap cannot be read.
Object readDibBrush(ByteReader& in, const State& state, Canvas& canvas);
Object readPatternBrush(ByteReader& in, const State& state, Canvas& canvas);

} // namespace formats::wmf

// Decodes device-independent bitmaps: bare, as other formats embed them, and as BMP files.
#pragma once

#include "formats/dib_header.h"

#include <QImage>

namespace formats {

/// Gives Format_ARGB32 if the bitmap says what is transparent, and Format_RGB32 otherwise.
QImage readDibPixels(ByteReader& in, const DibHeader& header, const ColourTable& colours);

/// A header, its colour table and the pixels, with nothing between them.
QImage readPackedDib(QByteArrayView bytes);

bool isBmp(QByteArrayView start);
QImage readBmp(QByteArrayView bytes);

} // namespace formats

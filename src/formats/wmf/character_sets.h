// Decodes a metafile's text, whose encoding is a property of its font.
#pragma once

#include "formats/wmf/objects.h"

#include <QByteArrayView>
#include <QStringList>

namespace formats::wmf {

/// One string for each byte, because spacing is given per byte. The first byte of a pair gives an empty one.
QStringList decodeBytes(QByteArrayView bytes, const Font& font);

/// The face in which to draw what decodeBytes gives.
QFont unicodeFace(const Font& font);

} // namespace formats::wmf

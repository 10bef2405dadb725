// Turns a 32 x 32 picture into the bytes of an ICO or CUR file.
#pragma once

#include "formats/icon_directory.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>

namespace formats {

/// Pixels of exactly this colour are written as transparent.
inline constexpr QRgb transparentColour = qRgb(197, 197, 197);

/// An icon of 1, 4, 8 or 24 bits per pixel, in 326, 766, 2238 or 3266 bytes.
/// Empty for any other depth, and for a picture that is not 32 x 32.
QByteArray encodeIcon(const QImage& picture, int depth);

/// The 24-bit icon in the form that is kept on disk: 3262 bytes, with its depth in the directory and
/// without the unused one-entry colour table. Empty for a picture that is not 32 x 32.
QByteArray encodeTrueColourIcon(const QImage& picture);

/// Makes a cursor of the bytes of encodeIcon. Empty if they are no icon or the hotspot lies outside it.
QByteArray cursorFromIcon(QByteArray icon, QPoint hotspot);

} // namespace formats

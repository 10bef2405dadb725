// Turns a picture into the bytes of a BMP file.
#pragma once

#include <QByteArray>
#include <QImage>

namespace formats {

/// An uncompressed 24-bit BMP file, whatever the picture's own depth. Empty on failure.
QByteArray encodeBmp(const QImage& picture);

} // namespace formats

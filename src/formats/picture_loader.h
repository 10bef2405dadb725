// Reads BMP, JPEG, GIF, WMF, ICO and CUR pictures, told apart by their content and never by their name.
#pragma once

#include "formats/load_result.h"

#include <QByteArray>
#include <QColor>

namespace formats {

/// The picture of the regular file open for reading at `descriptor`, in Format_RGB32, with `background`
/// showing through its transparent parts.
LoadResult loadPictureFrom(int descriptor, QColor background = Qt::white);
/// As loadPictureFrom, of bytes already read.
LoadResult decodePicture(const QByteArray& bytes, QColor background = Qt::white);

/// As loadPictureFrom, in Format_ARGB32, with the transparency kept.
LoadResult loadPictureWithAlphaFrom(int descriptor);

} // namespace formats

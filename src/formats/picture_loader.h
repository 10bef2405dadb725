// Reads BMP, JPEG, GIF, WMF, ICO and CUR pictures, told apart by their content and never by their name.
#pragma once

#include "formats/load_result.h"

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

namespace formats {

/// The picture in Format_RGB32, with `background` showing through its transparent parts.
LoadResult loadPicture(const QString& path, QColor background = Qt::white);
LoadResult decodePicture(const QByteArray& bytes, QColor background = Qt::white);

/// The picture in Format_ARGB32, with its transparency kept.
LoadResult loadPictureWithAlpha(const QString& path);
LoadResult decodePictureWithAlpha(const QByteArray& bytes);

/// As loadPicture and loadPictureWithAlpha, from a regular file open for reading at `descriptor`.
LoadResult loadPictureFrom(int descriptor, QColor background = Qt::white);
LoadResult loadPictureWithAlphaFrom(int descriptor);

/// As loadPicture, but shrunk in proportion to fit `bounds`, which is much quicker for a large JPEG.
LoadResult loadThumbnail(const QString& path, QSize bounds, QColor background = Qt::white);

} // namespace formats

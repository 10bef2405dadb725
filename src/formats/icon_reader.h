// Reads ICO and CUR files, with their transparency and hotspot.
#pragma once

#include "formats/load_result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QPoint>

namespace formats {

struct Icon {
    QImage picture; ///< Format_ARGB32. Of several images, the one nearest 32 x 32.
    QPoint hotspot; ///< Always inside the picture; the middle if the file is no cursor.
    LoadError error = LoadError::none;

    explicit operator bool() const { return error == LoadError::none; }
};

/// The icon or cursor of the regular file open for reading at `descriptor`.
Icon loadIconFrom(int descriptor);
/// As loadIconFrom, of bytes already read.
Icon decodeIcon(QByteArrayView bytes);

/// The bytes of a file, provided that they are a sound icon or cursor.
struct IconFile {
    QByteArray bytes;
    LoadError error = LoadError::none;

    explicit operator bool() const { return error == LoadError::none; }
};

bool isIconOrCursor(QByteArrayView start);

} // namespace formats

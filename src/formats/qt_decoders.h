// JPEG, GIF and PNG through Qt's decoders, held to our size limits and kept off the terminal.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace formats {

bool isJpeg(QByteArrayView start);

/// Turned as its EXIF data says.
QImage readJpeg(QByteArrayView bytes);

bool isGif(QByteArrayView start);

/// The first frame.
QImage readGif(QByteArrayView bytes);

/// PNG is met only inside icons.
bool isPng(QByteArrayView start);
QSize readPngSize(QByteArrayView bytes);
QImage readPng(QByteArrayView bytes);

} // namespace formats

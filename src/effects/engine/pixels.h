// Direct access to the pixels of a picture.

#pragma once

#include "effects/engine/edges.h"

#include <QImage>

namespace effects {

/// A view of a 32-bit picture, indexed [y][x], that any thread may use.
template <typename Pixel>
struct Pixels {
    Pixel* first;
    qsizetype stride;
    int width;
    int height;

    Pixel* operator[](int y) const { return first + y * stride; }
    Edges edges() const { return {0, 0, width - 1, height - 1}; }
};

Pixels<const QRgb> pixelsToRead(const QImage& picture);
Pixels<QRgb> pixelsToWrite(QImage& picture);

/// The picture as QImage::Format_RGB32, which is free if it has that format. Throws std::bad_alloc.
QImage asRgb32(const QImage& picture);

/// An RGB32 copy that shares nothing, made several times faster than QImage makes it. Throws std::bad_alloc.
QImage writableCopy(const QImage& picture);

} // namespace effects

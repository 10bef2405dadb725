// Turns a picture into the bytes of a BMP file.

#include "formats/bmp_writer.h"

#include <QBuffer>

namespace formats {

QByteArray encodeBmp(const QImage& picture)
{
    QBuffer buffer;
    return picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP") ? buffer.data() : QByteArray();
}

} // namespace formats

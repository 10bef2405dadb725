// Reads pictures from files and from memory.

#include "formats/picture_loader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace formats {
namespace {

LoadResult flattened(const LoadResult& loaded, QColor background)
{
    if (!loaded)
        return loaded;
    QImage picture(loaded.picture.size(), QImage::Format_RGB32);
    picture.fill(background.rgb());
    QPainter(&picture).drawImage(0, 0, loaded.picture);
    return {picture};
}

} // namespace

LoadResult decodePictureWithAlpha(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {{}, LoadError::unknownFormat};
    const QImage picture = reader.read();
    if (picture.isNull())
        return {{}, LoadError::damaged};
    return {picture.convertToFormat(QImage::Format_ARGB32)};
}

LoadResult loadPictureWithAlpha(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, LoadError::missing};
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {{}, LoadError::unreadable};
    return decodePictureWithAlpha(file.readAll());
}

LoadResult decodePicture(const QByteArray& bytes, QColor background)
{
    return flattened(decodePictureWithAlpha(bytes), background);
}

LoadResult loadPicture(const QString& path, QColor background)
{
    return flattened(loadPictureWithAlpha(path), background);
}

LoadResult loadThumbnail(const QString& path, QSize bounds, QColor background)
{
    LoadResult loaded = loadPicture(path, background);
    if (loaded.picture.width() > bounds.width() || loaded.picture.height() > bounds.height())
        loaded.picture = loaded.picture.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return loaded;
}

} // namespace formats

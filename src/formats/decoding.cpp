// Checks sizes and reads files on behalf of the decoders.

#include "formats/decoding.h"

#include "platform/readable_file.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace formats {
namespace {

constexpr qint64 signatureLength = 64;

// The largest picture at 32 bits a pixel, with room for its headers.
constexpr qint64 maxFileLength = 4 * maxPixels + 1'000'000;

} // namespace

QSize checkedSize(qint64 width, qint64 height)
{
    require(width > 0 && height > 0);
    require(width <= maxSide && height <= maxSide && width * height <= maxPixels, LoadError::tooLarge);
    return {int(width), int(height)};
}

QImage allocated(QImage picture)
{
    require(!picture.isNull(), LoadError::outOfMemory);
    return picture;
}

qint64 longestFile()
{
    return maxFileLength;
}

QByteArray readFile(const QString& path, bool (*recognise)(QByteArrayView start))
{
    const QFileInfo info(path);
    require(info.exists(), LoadError::missing);

    // Opening a pipe would wait for a writer, and a device need never end.
    QFile file(path);
    require(info.isFile() && file.open(QIODevice::ReadOnly), LoadError::unreadable);
    require(recognise(file.peek(signatureLength)), LoadError::unknownFormat);
    require(file.size() <= maxFileLength, LoadError::tooLarge);

    QByteArray bytes = file.readAll();
    require(file.error() == QFile::NoError, LoadError::unreadable);
    return bytes;
}

QByteArray readFile(int descriptor, bool (*recognise)(QByteArrayView start))
{
    struct stat status {};
    require(fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode), LoadError::unreadable);
    require(recognise(platform::readStartOf(descriptor, signatureLength)), LoadError::unknownFormat);
    require(status.st_size <= maxFileLength, LoadError::tooLarge);
    QByteArray bytes = platform::readStartOf(descriptor, status.st_size);
    require(bytes.size() == status.st_size, LoadError::unreadable);
    return bytes;
}

} // namespace formats

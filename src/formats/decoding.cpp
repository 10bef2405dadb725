// Checks sizes and reads files on behalf of the decoders.

#include "formats/decoding.h"

#include "formats/processor_budget.h"
#include "platform/readable_file.h"

#include <sys/stat.h>

namespace formats {
namespace {

constexpr qint64 signatureLength = 64;

// The largest picture's file of every kind: a JPEG of noise at quality 100 without subsampling takes 4.1
// bytes a pixel, a BMP 4, an icon with its mask 4.125.
constexpr qint64 maxFileLength = 1'280'000'000;
static_assert(maxFileLength == 5 * maxPixels, "The wording of LoadError::tooLong gives the limit");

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

QByteArray readFile(int descriptor, bool (*recognise)(QByteArrayView start))
{
    struct stat status {};
    require(fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode), LoadError::unreadable);
    require(recognise(platform::readStartOf(descriptor, signatureLength)), LoadError::unknownFormat);
    require(status.st_size <= maxFileLength, LoadError::tooLong);
    holdToFileBudget(status.st_size);
    QByteArray bytes = platform::readStartOf(descriptor, status.st_size);
    require(bytes.size() == status.st_size, LoadError::unreadable);
    return bytes;
}

} // namespace formats

// Drives QImageReader for the compressed formats.

#include "formats/qt_decoders.h"

#include "formats/byte_reader.h"
#include "formats/jpeg_scans.h"
#include "formats/processor_budget.h"
#include "platform/file_icon.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>

#include <algorithm>
#include <mutex>

namespace formats {
namespace {

constexpr int gifSignatureLength = 6;
constexpr QByteArrayView pngSignature = "\x89PNG\r\n\x1A\n";

void configureQt()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QImageReader::setAllocationLimit(0); // Ours is checkedSize.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false\nqt.gui.icc=false"));
    });
}

/// libjpeg can skip most of its work for a half, a quarter or an eighth of the size.
QSize reducedSize(QSize size, QSize bounds)
{
    // The longer side is measured, since the picture may yet be turned.
    const int needed = std::max(bounds.width(), bounds.height());
    for (const int divisor : {8, 4, 2}) {
        const QSize reduced(size.width() / divisor, size.height() / divisor);
        if (!reduced.isEmpty() && std::max(reduced.width(), reduced.height()) >= needed)
            return reduced;
    }
    return size;
}

/// Null if Qt gives up on the data.
QImage decode(QByteArrayView bytes, const char* format, Coding coding, QSize bounds = {})
{
    configureQt();
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(bytes.data(), bytes.size()));
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);

    const QSize claimed = reader.size();
    const QSize size = checkedSize(claimed.width(), claimed.height());
    holdToBudget(coding, qint64(size.width()) * size.height());
    if (bounds.isValid())
        reader.setScaledSize(reducedSize(size, bounds));
    return reader.read();
}

/// libjpeg forgives a cut within a scan, but not within the tables between a progressive file's scans.
QByteArrayView withoutLastScanHeader(QByteArrayView jpeg)
{
    constexpr QByteArrayView huffmanTable = "\xFF\xC4";
    constexpr QByteArrayView startOfScan = "\xFF\xDA";
    return jpeg.first(
        std::max<qsizetype>({jpeg.lastIndexOf(huffmanTable), jpeg.lastIndexOf(startOfScan), 0}));
}

quint32 bigEndian32(ByteReader& in)
{
    return qbswap(in.u32());
}

quint32 crc32(QByteArrayView bytes)
{
    constexpr quint32 polynomial = 0xEDB88320;
    quint32 crc = ~0U;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? polynomial : 0);
    }
    return ~crc;
}

/// libpng prints its errors itself, so a file that is cut off or corrupted must not reach it.
void checkPngChunks(QByteArrayView bytes)
{
    ByteReader in(bytes);
    in.skip(pngSignature.size());
    for (QByteArrayView chunk; !chunk.startsWith("IEND");) {
        chunk = in.take(4 + qint64(bigEndian32(in)));
        require(crc32(chunk) == bigEndian32(in));
    }
}

/// The kind of coding that sets the cost of decoding, after refusing as damaged a file whose scans could not
/// carry a picture.
Coding jpegCoding(QByteArrayView bytes)
{
    const JpegScans scans = checkedJpegScans(bytes);
    return scans.arithmetic    ? Coding::arithmeticJpeg
           : scans.progressive ? Coding::progressiveJpeg
                               : Coding::jpeg;
}

/// A picture that a desktop entry names is held to what the suite's own readers are held to.
bool checkEntryPicture(QByteArrayView bytes, const QByteArray& format, QSize size)
{
    try {
        const Coding coding = format == "jpeg"  ? jpegCoding(bytes)
                              : format == "gif" ? Coding::gif
                              : format == "png" ? Coding::png
                              : format == "bmp" ? Coding::bmp
                                                : Coding::other;
        // A kind that tells no size before it is read is held to the shortest budget.
        qint64 pixels = 0;
        if (size.isValid()) {
            checkedSize(size.width(), size.height());
            pixels = qint64(size.width()) * size.height();
        }
        holdToBudget(coding, pixels);
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

[[maybe_unused]] const bool entryPicturesChecked = platform::checkEntryPicturesWith(checkEntryPicture);

} // namespace

bool isJpeg(QByteArrayView start)
{
    return start.startsWith("\xFF\xD8\xFF");
}

QImage readJpeg(QByteArrayView bytes)
{
    return readReducedJpeg(bytes, {});
}

QImage readReducedJpeg(QByteArrayView bytes, QSize bounds)
{
    const Coding coding = jpegCoding(bytes);
    QImage picture = decode(bytes, "jpeg", coding, bounds);
    if (picture.isNull())
        picture = decode(withoutLastScanHeader(bytes), "jpeg", coding, bounds);
    require(!picture.isNull());
    return picture;
}

bool isGif(QByteArrayView start)
{
    return start.startsWith("GIF87a") || start.startsWith("GIF89a");
}

QImage readGif(QByteArrayView bytes)
{
    // Qt would quietly put the first frame's size in place of a huge one, as it rightly does for zero.
    ByteReader header(bytes);
    header.skip(gifSignatureLength);
    const int width = std::max<int>(header.u16(), 1);
    checkedSize(width, std::max<int>(header.u16(), 1));

    QImage picture = decode(bytes, "gif", Coding::gif);
    require(!picture.isNull());
    // Qt leaves zero what a cut-off file does not reach, even in a picture that it calls opaque.
    picture.reinterpretAsFormat(QImage::Format_ARGB32);
    return picture;
}

bool isPng(QByteArrayView start)
{
    return start.startsWith(pngSignature);
}

QSize readPngSize(QByteArrayView bytes)
{
    ByteReader in(bytes);
    in.skip(pngSignature.size() + 4);
    require(in.take(4).startsWith("IHDR"));
    const quint32 width = bigEndian32(in);
    return checkedSize(width, bigEndian32(in));
}

QImage readPng(QByteArrayView bytes)
{
    checkPngChunks(bytes);
    QImage picture = decode(bytes, "png", Coding::png);
    require(!picture.isNull());
    return picture;
}

} // namespace formats

// Drives QImageReader for the compressed formats.

#include "formats/qt_decoders.h"

#include "formats/byte_reader.h"
#include "formats/jpeg_scans.h"
#include "formats/processor_budget.h"
#include "platform/file_icon.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>

#include <algorithm>
#include <mutex>
#include <optional>
#include <zlib.h>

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

/// Null if Qt gives up on the data.
QImage decode(QByteArrayView bytes, const char* format, Coding coding)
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
    QImage picture = reader.read();
    // Qt gives up alike on bad data and on memory that ran out; only the second keeps such a picture from
    // being made.
    if (picture.isNull())
        allocated(QImage(size, QImage::Format_ARGB32));
    return picture;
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

quint32 crcOf(QByteArrayView bytes)
{
    return quint32(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()),
                           std::size_t(bytes.size())));
}

/// Qt inflates every text chunk as it reads the header, and the suite uses none of them: a few kilobytes of
/// them could inflate to gigabytes. Up to this total they are left in.
constexpr qint64 mostPngText = 64 * 1024;

bool isPngText(QByteArrayView chunk)
{
    return chunk.startsWith("tEXt") || chunk.startsWith("zTXt") || chunk.startsWith("iTXt");
}

/// The file as Qt may read it: libpng prints its errors itself, so a file that is cut off or corrupted must
/// not reach it, and many text chunks are left out.
QByteArray checkedPng(QByteArrayView bytes)
{
    ByteReader in(bytes);
    in.skip(pngSignature.size());
    qint64 text = 0;
    for (QByteArrayView chunk; !chunk.startsWith("IEND");) {
        chunk = in.take(4 + qint64(bigEndian32(in)));
        require(crcOf(chunk) == bigEndian32(in));
        if (isPngText(chunk))
            text += chunk.size();
    }
    const QByteArrayView file = bytes.first(bytes.size() - in.remaining());
    if (text <= mostPngText)
        return QByteArray::fromRawData(file.data(), file.size());

    QByteArray kept = pngSignature.toByteArray();
    ByteReader chunks(file.sliced(pngSignature.size()));
    while (chunks.remaining() > 0) {
        const QByteArrayView whole = chunks.rest();
        const qint64 length = 4 + 4 + qint64(bigEndian32(chunks)) + 4;
        chunks = ByteReader(whole.sliced(length));
        if (!isPngText(whole.sliced(4)))
            kept += whole.first(length);
    }
    return kept;
}

/// The first frame; Qt leaves zero what a cut-off file does not reach, even in a picture that it calls
/// opaque.
QImage decodeGifFrame(QByteArrayView bytes)
{
    QImage picture = decode(bytes, "gif", Coding::gif);
    require(!picture.isNull());
    picture.reinterpretAsFormat(QImage::Format_ARGB32);
    return picture;
}

/// Where the first image of a GIF lies on its screen.
struct GifImage {
    qsizetype descriptor; ///< Where its left edge is written.
    QRect screen;
    QRect visible; ///< The part of it on the screen.
};

/// Nothing when the file ends before its first image or holds a block that Qt gives up at.
std::optional<GifImage> firstGifImage(QByteArrayView bytes)
{
    constexpr quint8 extensionIntroducer = 0x21;
    constexpr quint8 imageSeparator = 0x2C;
    constexpr quint8 hasColourTable = 0x80;
    constexpr quint8 colourTableSize = 0x07;
    try {
        ByteReader in(bytes);
        in.skip(gifSignatureLength);
        const int screenWidth = in.u16();
        const int screenHeight = in.u16();
        const quint8 flags = in.u8();
        in.skip(2);
        if (flags & hasColourTable)
            in.skip(3 << ((flags & colourTableSize) + 1));
        quint8 introducer = in.u8();
        for (; introducer == extensionIntroducer; introducer = in.u8()) {
            in.skip(1);
            for (quint8 length = in.u8(); length != 0; length = in.u8())
                in.skip(length);
        }
        if (introducer != imageSeparator)
            return std::nullopt;

        const qsizetype descriptor = bytes.size() - in.remaining();
        const int left = in.u16();
        const int top = in.u16();
        const int width = in.u16();
        const QRect area(left, top, width, in.u16());
        // A screen of no width or height reaches as far as the image does.
        const QRect screen(0, 0, screenWidth > 0 ? screenWidth : left + area.width(),
                           screenHeight > 0 ? screenHeight : top + area.height());
        return GifImage{descriptor, screen, area & screen};
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

/// The file with the screen cut down to the part of the first image that lies on it, at its top left.
QByteArray onScreenOfItsOwn(QByteArrayView bytes, const GifImage& image)
{
    QByteArray file = bytes.toByteArray();
    const auto write16 = [&](qsizetype offset, int number) {
        qToLittleEndian<quint16>(quint16(number), file.data() + offset);
    };
    write16(gifSignatureLength, image.visible.width());
    write16(gifSignatureLength + 2, image.visible.height());
    write16(image.descriptor, 0);
    write16(image.descriptor + 2, 0);
    return file;
}

/// The kind of coding that sets the cost of decoding, after refusing as damaged a file whose scans could not
/// carry a picture, and one of a kind that libjpeg does not read.
Coding jpegCoding(const JpegScans& scans)
{
    require(scans.readableKind, LoadError::unsupportedKind);
    return scans.arithmetic    ? Coding::arithmeticJpeg
           : scans.progressive ? Coding::progressiveJpeg
                               : Coding::jpeg;
}

/// Whether no image of an icon file is a PNG file with more text than Qt should inflate.
bool hasLittlePngText(QByteArrayView icon)
{
    constexpr qsizetype directoryLength = 6;
    constexpr qsizetype entryLength = 16;
    constexpr qsizetype offsetInEntry = 12;
    ByteReader directory(icon);
    directory.skip(directoryLength - 2);
    for (int count = directory.u16(); count > 0; --count) {
        ByteReader entry(directory.take(entryLength));
        entry.skip(offsetInEntry);
        ByteReader image(icon);
        image.skip(entry.u32());
        if (isPng(image.rest()) && checkedPng(image.rest()).size() != image.remaining())
            return false;
    }
    return true;
}

/// A picture that a desktop entry names is held to what the suite's own readers are held to, before Qt's
/// readers read its header.
std::optional<QByteArray> checkEntryPicture(const QByteArray& bytes, const QByteArray& format)
{
    try {
        holdToFileBudget(bytes.size());
        // Qt's readers decode it apart from the suite's own, so the budget of its size is given here.
        if (format == "jpeg") {
            const JpegScans scans = checkedJpegScans(bytes);
            holdToBudget(jpegCoding(scans), qint64(scans.size.width()) * scans.size.height());
            return bytes;
        }
        if (format == "png") {
            const QSize size = readPngSize(bytes);
            holdToBudget(Coding::png, qint64(size.width()) * size.height());
            return checkedPng(bytes);
        }
        if (format == "ico" || format == "cur")
            require(hasLittlePngText(bytes));
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, format);
        const QSize size = reader.size();
        if (size.isValid()) {
            checkedSize(size.width(), size.height());
            holdToBudget(format == "gif" ? Coding::gif : Coding::other, qint64(size.width()) * size.height());
        }
        return bytes;
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

[[maybe_unused]] const bool entryPicturesChecked = platform::checkEntryPicturesWith(checkEntryPicture);

} // namespace

/// libjpeg skips whatever stands between the start and the first marker, as the walk over the markers does.
bool isJpeg(QByteArrayView start)
{
    return start.startsWith("\xFF\xD8");
}

QImage readJpeg(QByteArrayView bytes)
{
    const Coding coding = jpegCoding(checkedJpegScans(bytes));
    QImage picture = decode(bytes, "jpeg", coding);
    if (picture.isNull())
        picture = decode(withoutLastScanHeader(bytes), "jpeg", coding);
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

    const std::optional<GifImage> image = firstGifImage(bytes);
    if (!image || image->visible == image->screen)
        return decodeGifFrame(bytes);

    // The work is done on the whole screen, and Qt is told of the image's part alone.
    holdToBudget(Coding::gif, qint64(image->screen.width()) * image->screen.height() -
                                  qint64(image->visible.width()) * image->visible.height());
    // Qt paints the background colour beside an image that leaves part of its screen uncovered, and so also
    // under what of the image a cut-off file does not reach. On a screen of the image's own size there is no
    // background to paint; the image then goes in its place on a clear screen.
    QImage screen =
        allocated(QImage(checkedSize(image->screen.width(), image->screen.height()), QImage::Format_ARGB32));
    screen.fill(Qt::transparent);
    if (image->visible.isEmpty()) {
        // Nothing of the image is seen, but the file must still be one that Qt can read.
        decodeGifFrame(bytes);
        return screen;
    }
    QPainter painter(&screen);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(image->visible.topLeft(), decodeGifFrame(onScreenOfItsOwn(bytes, *image)));
    return screen;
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
    QImage picture = decode(checkedPng(bytes), "png", Coding::png);
    require(!picture.isNull());
    return picture;
}

} // namespace formats

// Draws embedded bitmaps, with the nearest that QPainter has to their raster operations. A bitmap that cannot
// be read is left out, and the rest of the picture drawn.

#include "formats/wmf/bitmaps.h"

#include "formats/dib_reader.h"
#include "formats/qt_decoders.h"

#include <algorithm>

namespace formats::wmf {
namespace {

enum RasterOperation : quint32 {
    blackness = 0x000042,
    sourceInvert = 0x660046,
    sourceAnd = 0x8800C6,
    sourceOr = 0xEE0086,
    brushCopy = 0xF00021,
    whiteness = 0xFF0062,
};

enum Compression : quint32 { jpeg = 4, png = 5 };
enum BrushStyle : quint16 { pattern = 3 };

constexpr double workPerBitmapPixel = 8; // read
// Decoding a compressed picture, for each pass over its pixels: a progressive JPEG makes one for each scan.
constexpr double workPerDecodedPixel = 30;
constexpr QByteArrayView jpegScanMarker = "\xFF\xDA";

// The old form of a brush's bitmap, with no colour table: a pointer and reserved bytes may come between its
// header and its bits.
constexpr int oldBitmapHeaderLength = 10;
constexpr int oldBitmapGapLength = 22;

// These come as a black-and-white mask and a picture, for which the modes agree exactly with the bits.
QPainter::CompositionMode modeFor(quint32 operation)
{
    switch (operation) {
    case sourceAnd:
        return QPainter::CompositionMode_Darken;
    case sourceOr:
        return QPainter::CompositionMode_Lighten;
    case sourceInvert:
        return QPainter::CompositionMode_Difference;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

void fillArea(quint32 operation, const QRectF& area, const State& state, Canvas& canvas)
{
    if (operation == brushCopy)
        canvas.fill(canvas.pixelsOf(area), state.brush);
    else if (operation == blackness || operation == whiteness)
        canvas.fill(canvas.pixelsOf(area), operation == blackness ? Qt::black : Qt::white);
}

/// From the header of the first frame, or else nothing.
QSize jpegSize(QByteArrayView bytes)
{
    const auto byteAt = [&](qsizetype at) { return at < bytes.size() ? uchar(bytes[at]) : 0; };
    const auto twoAt = [&](qsizetype at) { return byteAt(at) << 8 | byteAt(at + 1); };
    qsizetype at = 2;
    while (at + 9 <= bytes.size() && byteAt(at) == 0xFF) {
        const uchar marker = byteAt(at + 1);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return {twoAt(at + 7), twoAt(at + 5)};
        at += marker == 0xFF ? 1 : 2 + twoAt(at + 2);
    }
    return {};
}

/// A JPEG or PNG picture in place of a bitmap's pixels, if it can be decoded within the budget.
QImage readCompressed(QByteArrayView bytes, Canvas& canvas)
{
    const bool isJpegPicture = isJpeg(bytes);
    if (!isJpegPicture && !isPng(bytes))
        return {};
    const QSize size = isJpegPicture ? jpegSize(bytes) : readPngSize(bytes);
    if (size.isEmpty() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    // A damaged JPEG is tried again without its last scan.
    const double passes = isJpegPicture ? 2.0 * std::max<qsizetype>(1, bytes.count(jpegScanMarker)) : 2;
    const double work = workPerDecodedPixel * passes * size.width() * size.height();
    if (!canvas.canAfford(work))
        return {};
    canvas.spend(work);
    return (isJpegPicture ? readJpeg(bytes) : readPng(bytes)).convertToFormat(QImage::Format_ARGB32);
}

/// A packed bitmap: its header, colour table and pixels. Null if it cannot be drawn.
QImage readBitmap(QByteArrayView dib, Canvas& canvas)
{
    try {
        ByteReader in(dib);
        DibHeader header;
        try {
            header = readDibHeader(in);
        } catch (const Refusal&) {
            // Pictures that Qt decodes may stand in for the pixels; they follow the header directly.
            ByteReader fields(dib);
            const quint32 length = fields.u32();
            fields.skip(12);
            const quint32 compression = fields.u32();
            if ((compression != jpeg && compression != png) || length > quint32(dib.size()))
                return {};
            return readCompressed(dib.sliced(length), canvas);
        }
        canvas.spend(workPerBitmapPixel * double(header.width) * double(header.height));

        // The colour table runs up to the pixels, whatever the header says of its length.
        if (!header.runLengthEncoded && header.bitCount <= 8) {
            const qint64 pixels = dibRowLength(header.width, header.bitCount) * header.height;
            const qint64 table = in.remaining() - pixels;
            if (table >= 0)
                header.colourCount = std::min<qint64>(header.colourCount, table / header.colourLength);
        }
        const ColourTable colours = readColourTable(in, header);
        return readDibPixels(in, header, colours);
    } catch (const Refusal& refusal) {
        if (refusal.error == LoadError::tooLarge || refusal.error == LoadError::tooComplex)
            throw;
        return {};
    }
}

/// The old form of bitmap that some brushes hold, top row first, in 1, 24 or 32 bits. Null if it cannot be
/// read. Its ones take the background colour, its noughts the text colour.
QImage readOldBitmap(ByteReader in, const State& state, Canvas& canvas)
{
    if (in.remaining() < oldBitmapHeaderLength)
        return {};
    in.skip(2); // type
    const int width = in.i16();
    const int height = in.i16();
    const int rowLength = in.u16();
    const int planes = in.u8();
    const int bitCount = in.u8();
    if (width <= 0 || height <= 0 || planes != 1 || (bitCount != 1 && bitCount != 24 && bitCount != 32) ||
        rowLength < (width * bitCount + 7) / 8)
        return {};
    const qint64 length = qint64(rowLength) * height;
    if (in.remaining() >= oldBitmapGapLength + length)
        in.skip(oldBitmapGapLength);
    if (in.remaining() < length)
        return {};
    canvas.spend(workPerBitmapPixel * double(width) * height);

    const auto* bits = reinterpret_cast<const uchar*>(in.take(length).data());
    QImage bitmap = allocated(QImage(width, height, QImage::Format_RGB32));
    for (int y = 0; y < height; ++y) {
        const uchar* row = bits + qint64(y) * rowLength;
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (bitCount == 1)
                line[x] = (row[x / 8] >> (7 - x % 8) & 1 ? state.background : state.textColour).rgb();
            else
                line[x] = qRgb(row[x * bitCount / 8 + 2], row[x * bitCount / 8 + 1], row[x * bitCount / 8]);
        }
    }
    return bitmap;
}

/// From the sign of the height, which every header but the oldest has, whatever its compression.
bool isBottomUp(ByteReader dib)
{
    constexpr quint32 coreHeaderLength = 12;
    if (dib.u32() == coreHeaderLength)
        return true;
    dib.skip(4); // width
    return dib.i32() > 0;
}

} // namespace

void playBrushFill(ByteReader& in, const State& state, Canvas& canvas)
{
    const quint32 operation = in.u32();
    fillArea(operation, readArea(in), state, canvas);
}

void playBitmap(Record record, const State& state, Canvas& canvas)
{
    auto& [function, in] = record;
    // A function's high byte counts its words of parameters when no bitmap follows them.
    const bool hasBitmap = in.remaining() > 2 * (quint16(function) >> 8);

    const quint32 operation = in.u32();
    if (function == Function::stretchDib)
        in.skip(2); // colour usage
    QRectF source = function == Function::copyBitmap ? QRectF(readYX(in), QSizeF()) : readArea(in);
    if (!hasBitmap) {
        in.skip(2); // reserved
        return fillArea(operation, readArea(in), state, canvas);
    }

    const QRectF target = readArea(in);
    const QImage bitmap = readBitmap(in.rest(), canvas);
    if (bitmap.isNull())
        return;
    if (function == Function::copyBitmap)
        source.setSize(target.size());
    if (function == Function::stretchDib && isBottomUp(in))
        source.moveTop(bitmap.height() - source.bottom());

    const QRect part = source.normalized().toRect() & bitmap.rect();
    if (part.isEmpty())
        return;
    // A whole bitmap of millions of pixels is drawn as it is, not copied first.
    QImage shown = part == bitmap.rect() ? bitmap : bitmap.copy(part);
    if (source.width() < 0 || source.height() < 0)
        shown.mirror(source.width() < 0, source.height() < 0);
    canvas.drawBitmap(shown, target, modeFor(operation));
}

Object readDibBrush(ByteReader& in, const State& state, Canvas& canvas)
{
    const quint16 style = in.u16();
    in.skip(2); // colour usage
    const QImage bitmap = style == pattern ? readOldBitmap(in, state, canvas) : readBitmap(in.rest(), canvas);
    return bitmap.isNull() ? Object() : QBrush(bitmap);
}

Object readPatternBrush(ByteReader& in, const State& state, Canvas& canvas)
{
    const QImage bitmap = readOldBitmap(in, state, canvas);
    return bitmap.isNull() ? Object() : QBrush(bitmap);
}

} // namespace formats::wmf

// Draws embedded bitmaps, with the nearest that QPainter has to their raster operations.

#include "formats/wmf/bitmaps.h"

#include "formats/dib_reader.h"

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

constexpr double workPerBitmapPixel = 16;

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

QImage readBitmap(QByteArrayView dib, Canvas& canvas)
{
    QImage bitmap = readPackedDib(dib);
    canvas.spend(workPerBitmapPixel * bitmap.width() * bitmap.height());
    return bitmap;
}

bool isBottomUp(ByteReader dib)
{
    return !readDibHeader(dib).topDown;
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
    if (function == Function::copyBitmap)
        source.setSize(target.size());
    if (function == Function::stretchDib && isBottomUp(in))
        source.moveTop(bitmap.height() - source.bottom());

    const QRect part = source.normalized().toRect() & bitmap.rect();
    if (!part.isEmpty())
        canvas.drawBitmap(bitmap.copy(part).mirrored(source.width() < 0, source.height() < 0), target,
                          modeFor(operation));
}

QBrush readDibBrush(ByteReader& in, Canvas& canvas)
{
    in.skip(4); // style and colour usage
    return {readBitmap(in.rest(), canvas)};
}

} // namespace formats::wmf

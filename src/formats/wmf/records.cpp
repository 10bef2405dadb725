// Reads a metafile's headers and steps through its records.

#include "formats/wmf/records.h"

#include <algorithm>
#include <cmath>

namespace formats::wmf {
namespace {

constexpr QByteArrayView placeableKey = "\xD7\xCD\xC6\x9A";
constexpr int placeableHeaderLength = 22;
constexpr int headerLength = 18;
constexpr int recordHeaderLength = 6;

constexpr double pixelsPerInch = 96;
constexpr int twipsPerInch = 1440;

// A drawing has no pixels of its own, so a very large one is simply rendered smaller.
constexpr int longestPlaceableSide = 4096;

// A plain file does not say how large its units are, and need not even say how many there are.
constexpr int longestPlainSide = 1024;
constexpr QSizeF assumedExtent(640, 480);

bool startsWithHeader(QByteArrayView bytes)
{
    if (bytes.size() < headerLength)
        return false;
    ByteReader in(bytes);
    const int type = in.u16();
    const int length = 2 * in.u16();
    const int version = in.u16();
    return (type == 1 || type == 2) && length == headerLength && (version == 0x0100 || version == 0x0300);
}

QSize pictureSize(QSizeF extent, int longestSide)
{
    const double width = std::abs(extent.width());
    const double height = std::abs(extent.height());
    require(width > 0 && height > 0);
    const double scale = std::min(1.0, longestSide / std::max(width, height));
    // Well within the limits of every build, fuzzing's too, so that it plays each file as users see it.
    return {std::max(1, qRound(width * scale)), std::max(1, qRound(height * scale))};
}

ByteReader recordsAfterHeader(ByteReader in)
{
    require(startsWithHeader(in.rest()));
    in.skip(headerLength);
    return in;
}

Metafile readPlaceable(QByteArrayView bytes)
{
    ByteReader file(bytes);
    ByteReader header(file.take(placeableHeaderLength));
    header.skip(placeableKey.size() + 2); // and a handle
    const QRectF bounds{readXY(header), readXY(header)};
    const int unitsPerInch = header.u16();
    const QSizeF extent = bounds.size() * pixelsPerInch / (unitsPerInch ? unitsPerInch : twipsPerInch);
    return {pictureSize(extent, longestPlaceableSide), bounds, recordsAfterHeader(file)};
}

QSizeF firstWindowExtent(ByteReader records)
{
    while (std::optional<Record> record = nextRecord(records))
        if (record->function == Function::setWindowExtent)
            return readHeightWidth(record->parameters);
    return assumedExtent;
}

Metafile readPlain(QByteArrayView bytes)
{
    const ByteReader records = recordsAfterHeader(ByteReader(bytes));
    const QSizeF extent = firstWindowExtent(records);
    return {pictureSize(extent, longestPlainSide), QRectF({}, extent), records};
}

} // namespace

bool isMetafile(QByteArrayView start)
{
    return start.startsWith(placeableKey) || startsWithHeader(start);
}

Metafile readMetafile(QByteArrayView bytes)
{
    return bytes.startsWith(placeableKey) ? readPlaceable(bytes) : readPlain(bytes);
}

std::optional<Record> nextRecord(ByteReader& records)
{
    const qint64 length = 2 * qint64(records.u32());
    const auto function = Function(records.u16());
    if (function == Function::endOfFile)
        return std::nullopt;
    return Record{function, ByteReader(records.take(length - recordHeaderLength))};
}

QPointF readXY(ByteReader& in)
{
    return QPoint{in.i16(), in.i16()};
}

QPointF readYX(ByteReader& in)
{
    return readXY(in).transposed();
}

QSizeF readHeightWidth(ByteReader& in)
{
    return QSize{in.i16(), in.i16()}.transposed();
}

QRectF readEdges(ByteReader& in)
{
    return QRectF{readYX(in), readYX(in)}.normalized();
}

QRectF readArea(ByteReader& in)
{
    const QSizeF size = readHeightWidth(in);
    return {readYX(in), size};
}

} // namespace formats::wmf

// Reads the several generations of bitmap header into one form.

#include "formats/dib_header.h"

#include <algorithm>
#include <cstdlib>

namespace formats {
namespace {

constexpr quint32 coreHeaderLength = 12;
constexpr quint32 shortestInfoHeaderLength = 16;
constexpr quint32 longestHeaderLength = 124;

enum Compression : quint32 {
    plain = 0,
    runLength8 = 1,
    runLength4 = 2,
    bitFields = 3,
    embeddedJpeg = 4,
    embeddedPng = 5,
    alphaBitFields = 6
};

constexpr ChannelMasks masks555{0x7C00, 0x03E0, 0x001F};
constexpr ChannelMasks masks888{0xFF0000, 0x00FF00, 0x0000FF};

void readCoreFields(ByteReader fields, DibHeader& header)
{
    header.width = fields.u16();
    header.height = fields.u16();
    fields.skip(2); // planes
    header.bitCount = fields.u16();
    header.colourLength = 3;
}

ChannelMasks readMasks(ByteReader& in, bool withAlpha)
{
    return {in.u32(), in.u32(), in.u32(), withAlpha ? in.u32() : 0};
}

void readInfoFields(ByteReader& in, qint64 length, DibHeader& header)
{
    // OS/2 headers may stop early, and what they leave out is zero.
    const QByteArray padded = in.take(length).toByteArray().leftJustified(dibHeaderLength - 4, '\0');
    ByteReader fields(padded);

    header.width = fields.i32();
    const qint64 height = fields.i32();
    header.height = std::abs(height);
    header.topDown = height < 0;
    fields.skip(2); // planes
    header.bitCount = fields.u16();
    const quint32 compression = fields.u32();
    fields.skip(12); // image size and resolutions
    header.colourCount = fields.u32();
    fields.skip(4); // important colours

    switch (compression) {
    case plain:
        header.masks = header.bitCount == 16 ? masks555 : masks888;
        break;
    case runLength8:
    case runLength4:
        require(header.bitCount == (compression == runLength8 ? 8 : 4));
        header.runLengthEncoded = true;
        break;
    case bitFields:
    case alphaBitFields:
        require(header.bitCount == 16 || header.bitCount == 32);
        // The masks are part of a long header, and follow a short one.
        header.masks = fields.remaining() > 0
                           ? readMasks(fields, fields.remaining() >= qsizetype(sizeof(ChannelMasks)))
                           : readMasks(in, compression == alphaBitFields);
        break;
    case embeddedJpeg:
    case embeddedPng:
        throw Refusal{LoadError::unsupportedKind};
    default:
        throw Refusal{LoadError::damaged};
    }
}

} // namespace

bool isDibHeaderLength(quint32 length)
{
    return length == coreHeaderLength ||
           (length >= shortestInfoHeaderLength && length <= longestHeaderLength);
}

DibHeader readDibHeader(ByteReader& in)
{
    const quint32 length = in.u32();
    require(isDibHeaderLength(length));

    DibHeader header;
    if (length == coreHeaderLength)
        readCoreFields(ByteReader(in.take(length - 4)), header);
    else
        readInfoFields(in, length - 4, header);

    constexpr std::array depths{1, 2, 4, 8, 16, 24, 32};
    require(std::ranges::find(depths, header.bitCount) != depths.end());
    if (header.colourCount == 0 && header.bitCount <= 8)
        header.colourCount = 1 << header.bitCount;
    return header;
}

ColourTable readColourTable(ByteReader& in, const DibHeader& header)
{
    ColourTable table;
    table.fill(qRgb(0, 0, 0));

    ByteReader entries(in.take(header.colourCount * header.colourLength));
    for (QRgb& colour : table) {
        if (entries.remaining() == 0)
            break;
        const QByteArrayView entry = entries.take(header.colourLength);
        colour = qRgb(entry[2], entry[1], entry[0]);
    }
    return table;
}

} // namespace formats

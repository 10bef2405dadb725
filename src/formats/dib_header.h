// The header and colour table of a device-independent bitmap, the body of BMP, ICO, CUR and WMF pictures.
#pragma once

#include "formats/byte_reader.h"

#include <QRgb>

#include <array>

namespace formats {

/// The length of the usual header. Later ones append fields to it.
inline constexpr int dibHeaderLength = 40;

/// Rows are padded to whole 32-bit words.
constexpr qint64 dibRowLength(qint64 width, int bitCount)
{
    return (width * bitCount + 31) / 32 * 4;
}

struct ChannelMasks {
    quint32 red = 0;
    quint32 green = 0;
    quint32 blue = 0;
    quint32 alpha = 0;
};

struct DibHeader {
    qint64 width = 0;
    qint64 height = 0;
    bool topDown = false;
    int bitCount = 0;
    bool runLengthEncoded = false;
    ChannelMasks masks; ///< For 16 and 32 bits.
    qint64 colourCount = 0;
    int colourLength = 4;
};

/// Has a colour for every index that a file can hold; those it does not define are black.
using ColourTable = std::array<QRgb, 256>;

bool isDibHeaderLength(quint32 length);

/// Leaves `in` at the colour table.
DibHeader readDibHeader(ByteReader& in);

ColourTable readColourTable(ByteReader& in, const DibHeader& header);

} // namespace formats

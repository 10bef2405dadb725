// JPEG files built marker by marker, for what no ordinary writer makes.
#pragma once

#include <QByteArray>

namespace jpegs {

/// A Huffman table of one code, one bit long, for the value 0.
inline QByteArray oneCodeTable()
{
    return QByteArray::fromHex("01") + QByteArray(16, '\0');
}

/// An 8 x 8 grey picture of one colour, coded sequentially with samples of `precision` bits, in the frame
/// that allows 8 and 12.
inline QByteArray flat(int precision)
{
    QByteArray jpeg = QByteArray::fromHex("ffd8ffdb004300") + QByteArray(64, '\1');
    jpeg += QByteArray::fromHex("ffc1000b") + char(precision) + QByteArray::fromHex("0008000801011100");
    jpeg += QByteArray::fromHex("ffc4001400") + oneCodeTable() + QByteArray::fromHex("ffc4001410") +
            oneCodeTable();
    // No difference from the grey in the middle, and the end of the block: two bits of code.
    jpeg += QByteArray::fromHex("ffda0008010100003f00") + QByteArray::fromHex("3f");
    return jpeg + QByteArray::fromHex("ffd9");
}

/// A progressive JPEG of a picture 32767 x 7812 whose scans hold no data. It is about a kilobyte long, and
/// each scan costs the decoder a pass over the whole picture.
inline QByteArray emptyProgressiveScans(int scans)
{
    QByteArray jpeg = QByteArray::fromHex("ffd8ffdb004300") + QByteArray(64, '\1');
    jpeg += QByteArray::fromHex("ffc2000b081e847fff01011100");
    jpeg += QByteArray::fromHex("ffc4001400") + oneCodeTable() + QByteArray::fromHex("ffc4001410") +
            oneCodeTable();
    jpeg += QByteArray::fromHex("ffda000801010000000000000000");
    for (int scan = 0; scan < scans; ++scan)
        jpeg += QByteArray::fromHex("ffda0008010100013f0000");
    return jpeg + QByteArray::fromHex("ffd9");
}

} // namespace jpegs

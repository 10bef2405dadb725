// Numbers as little-endian bytes, so that a record is written as the sum of its fields.
#pragma once

#include <QByteArray>

namespace formats {

template <int byteCount, typename... Numbers>
QByteArray littleEndian(Numbers... numbers)
{
    QByteArray bytes;
    for (const qint64 number : {static_cast<qint64>(numbers)...})
        for (int i = 0; i < byteCount; ++i)
            bytes += char(number >> (8 * i));
    return bytes;
}

QByteArray u8(auto... numbers)
{
    return littleEndian<1>(numbers...);
}

QByteArray u16(auto... numbers)
{
    return littleEndian<2>(numbers...);
}

QByteArray u32(auto... numbers)
{
    return littleEndian<4>(numbers...);
}

} // namespace formats

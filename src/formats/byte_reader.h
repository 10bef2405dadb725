// A cursor over untrusted little-endian bytes that cannot be led outside them.
#pragma once

#include "formats/decoding.h"

#include <QByteArrayView>
#include <QtEndian>

namespace formats {

/// Refuses the file as damaged on any step past the end. The bytes must outlive the reader.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : rest_(bytes) {}

    QByteArrayView rest() const { return rest_; }
    qsizetype remaining() const { return rest_.size(); }

    QByteArrayView take(qint64 count)
    {
        require(count >= 0 && count <= rest_.size());
        const QByteArrayView taken = rest_.first(count);
        rest_ = rest_.sliced(count);
        return taken;
    }

    void skip(qint64 count) { take(count); }

    quint8 u8() { return read<quint8>(); }
    quint16 u16() { return read<quint16>(); }
    quint32 u32() { return read<quint32>(); }
    qint16 i16() { return read<qint16>(); }
    qint32 i32() { return read<qint32>(); }

private:
    template <typename Number>
    Number read()
    {
        return qFromLittleEndian<Number>(take(sizeof(Number)).data());
    }

    QByteArrayView rest_;
};

} // namespace formats

// Builds small metafiles record by record.
#pragma once

#include "formats/byte_writer.h"

#include <QByteArray>
#include <QRect>
#include <QtEndian>

namespace metafiles {

using formats::u16;
using formats::u32;

// As a metafile stores them: red in the lowest byte.
enum Colour : quint32 { black = 0, red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000, yellow = 0x00FFFF };

inline QByteArray record(int function, QByteArray parameters = {})
{
    parameters.append(parameters.size() % 2, '\0');
    return u32(3 + parameters.size() / 2) + u16(function) + parameters;
}

inline QByteArray plain(const QByteArray& records)
{
    return u16(1, 9, 0x0300) + u32(0) + u16(0) + u32(0) + u16(0) + records + record(0);
}

inline QByteArray placeable(QRect bounds, int unitsPerInch, const QByteArray& records)
{
    return u32(0x9AC6CDD7) + u16(0, bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1) +
           u16(unitsPerInch, 0, 0, 0) + plain(records);
}

inline QByteArray windowExtent(int width, int height)
{
    return record(0x020C, u16(height, width));
}

inline QByteArray windowOrigin(int x, int y)
{
    return record(0x020B, u16(y, x));
}

inline QByteArray use(int object)
{
    return record(0x012D, u16(object));
}

inline QByteArray pen(Colour colour, int width = 0, int style = 0)
{
    return record(0x02FA, u16(style, width, 0) + u32(colour));
}

inline QByteArray noPen()
{
    return pen(black, 0, 5);
}

inline QByteArray brush(Colour colour)
{
    return record(0x02FC, u16(0) + u32(colour) + u16(0));
}

/// `width` is the average width of a character, or 0 for the face's own.
inline QByteArray font(const QByteArray& name, int height, int tenthsOfADegree = 0, int characterSet = 0,
                       int width = 0)
{
    return record(0x02FB, u16(height, width, tenthsOfADegree, 0, 400, 0) + formats::u8(0, characterSet) +
                              u32(0) + name);
}

inline QByteArray edges(int left, int top, int right, int bottom)
{
    return u16(bottom, right, top, left);
}

inline QByteArray rectangle(int left, int top, int right, int bottom)
{
    return record(0x041B, edges(left, top, right, bottom));
}

inline QByteArray polygon(const QByteArray& points)
{
    return record(0x0324, u16(points.size() / 4) + points);
}

/// A whole packed bitmap drawn over `target`, copying.
inline QByteArray stretchedBitmap(QRect target, const QByteArray& bitmap)
{
    // The source is read from the bitmap's header: width and height at 4 and 8.
    const int width = qFromLittleEndian<qint32>(bitmap.constData() + 4);
    const int height = qFromLittleEndian<qint32>(bitmap.constData() + 8);
    return record(0x0F43, u32(0xCC0020) +
                              u16(0, height, width, 0, 0, target.height(), target.width(), target.top(),
                                  target.left()) +
                              bitmap);
}

/// `advances` is empty, or has a number for each byte.
inline QByteArray text(int x, int y, const QByteArray& bytes, const QByteArray& advances = {})
{
    return record(0x0A32, u16(y, x, bytes.size(), 0) + bytes + QByteArray(bytes.size() % 2, '\0') + advances);
}

} // namespace metafiles

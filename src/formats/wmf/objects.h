// The pens, brushes and fonts that a metafile creates, and the numbered table in which it keeps them.
#pragma once

#include "formats/byte_reader.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>

#include <set>
#include <variant>
#include <vector>

namespace formats::wmf {

struct Font {
    QFont face;
    int height = 0;     ///< Logical units: of the line if positive, of the em if negative; 0 leaves it open.
    int width = 0;      ///< The average width of a character in logical units; 0 keeps the face's own.
    double degrees = 0; ///< Anticlockwise.
    quint8 characterSet = 0;
};

QColor readColour(ByteReader& in);

/// Its width is in logical units.
QPen readPen(ByteReader& in);
QBrush readBrush(ByteReader& in);
Font readFont(ByteReader& in);

/// Palettes and regions are not played, but they take up a number like the rest.
using Object = std::variant<std::monostate, QPen, QBrush, Font>;

class ObjectTable {
public:
    /// Records do not name the new object's number: it is the lowest that is free.
    void add(Object object);
    void remove(size_t number);
    Object at(size_t number) const;

private:
    std::vector<Object> objects_;
    std::set<size_t> freed_;
};

} // namespace formats::wmf

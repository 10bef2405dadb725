// Turns a metafile's descriptions of pens, brushes and fonts into Qt's.

#include "formats/wmf/objects.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace formats::wmf {
namespace {

// Each is indexed by the file's number for it, and begins with what an unknown number gets.
constexpr std::array penStyles{Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                               Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
// In widths of the pen, dashes and gaps by turns, as metafiles draw them: Qt's own are too short to tell
// apart.
const std::array<QList<qreal>, 5> dashPatterns{
    QList<qreal>{}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3},
};
constexpr std::array penCaps{Qt::RoundCap, Qt::SquareCap, Qt::FlatCap};
constexpr std::array penJoins{Qt::RoundJoin, Qt::BevelJoin, Qt::SvgMiterJoin};
constexpr std::array hatches{Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                             Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
constexpr std::array fontFamilies{QFont::SansSerif, QFont::Serif,   QFont::SansSerif,
                                  QFont::Monospace, QFont::Cursive, QFont::Fantasy};

enum BrushStyle { solid, hollow, hatched };

constexpr int longestFaceName = 32;
constexpr size_t mostObjects = 0x10000;

auto lookUp(const auto& table, size_t number)
{
    return table[number < table.size() ? number : 0];
}

} // namespace

QColor readColour(ByteReader& in)
{
    const QByteArrayView colour = in.take(4);
    return qRgb(colour[0], colour[1], colour[2]);
}

QPen readPen(ByteReader& in)
{
    const quint16 style = in.u16();
    const int width = std::abs(in.i16());
    in.skip(2); // a height, which means nothing
    QPen pen(readColour(in), qreal(width), lookUp(penStyles, style & 0xF), lookUp(penCaps, style >> 8 & 0xF),
             lookUp(penJoins, style >> 12));
    if (const QList<qreal>& dashes = lookUp(dashPatterns, style & 0xF); !dashes.isEmpty())
        pen.setDashPattern(dashes);
    return pen;
}

QBrush readBrush(ByteReader& in)
{
    const quint16 style = in.u16();
    const QColor colour = readColour(in);
    if (style == hollow)
        return Qt::NoBrush;
    return {colour, style == hatched ? lookUp(hatches, in.u16()) : Qt::SolidPattern};
}

Font readFont(ByteReader& in)
{
    Font font;
    font.height = in.i16();
    font.width = std::abs(in.i16());
    font.degrees = in.i16() / 10.0;
    in.skip(2); // orientation of single letters
    font.face.setBold(in.i16() >= QFont::DemiBold);
    font.face.setItalic(in.u8() != 0);
    font.face.setUnderline(in.u8() != 0);
    font.face.setStrikeOut(in.u8() != 0);
    font.characterSet = in.u8();
    in.skip(3); // precisions and quality
    font.face.setStyleHint(lookUp(fontFamilies, in.u8() >> 4));

    const QByteArrayView name = in.take(std::min<qint64>(in.remaining(), longestFaceName));
    font.face.setFamilies({QString::fromLatin1(name.first(qstrnlen(name.data(), name.size())))});
    return font;
}

void ObjectTable::add(Object object)
{
    if (freed_.empty()) {
        require(objects_.size() < mostObjects);
        objects_.push_back(std::move(object));
    } else {
        objects_[freed_.extract(freed_.begin()).value()] = std::move(object);
    }
}

void ObjectTable::remove(size_t number)
{
    if (number < objects_.size()) {
        objects_[number] = {};
        freed_.insert(number);
    }
}

Object ObjectTable::at(size_t number) const
{
    return number < objects_.size() ? objects_[number] : Object();
}

} // namespace formats::wmf

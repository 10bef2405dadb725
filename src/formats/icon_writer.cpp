// Lays out single-image ICO and CUR files.

#include "formats/icon_writer.h"

#include "formats/byte_writer.h"
#include "formats/colour_tables.h"
#include "formats/dib_header.h"
#include "formats/icon_reader.h"

#include <QRect>

#include <algorithm>

namespace formats {
namespace {

/// The header fields in which the five kinds of file differ. Readers need none of the odd values here,
/// but files already saved have them.
struct Layout {
    int depth;
    int entryColourCount;
    int entryPlanes;
    int entryBitCount;
    int imageSize;
    int coloursUsed;
};

constexpr std::array layouts{
    Layout{1, 2, 0, 0, 128, 0},
    Layout{4, 16, 0, 0, 640, 0},
    Layout{8, 0, 0, 0, 1152, 256},
    Layout{24, 0, 0, 0, 3200, 1},
};
constexpr Layout Icon24Header{24, 0, 1, 24, 3200, 0};

constexpr quint32 unusedColourEntry = 0x20202020;
constexpr QRect iconArea(0, 0, iconSide, iconSide);

/// In the order of the file: the bottom row first. No row needs padding at this width.
using Pixels = std::vector<QRgb>;

Pixels bottomUpPixels(const QImage& picture)
{
    Pixels pixels;
    for (int y = iconSide - 1; y >= 0; --y)
        for (int x = 0; x < iconSide; ++x)
            pixels.push_back(QColor(picture.pixel(x, y)).rgb());
    return pixels;
}

Pixels ChangePixels(Pixels pixels, QRgb oldColour, QRgb newColour)
{
    std::ranges::replace(pixels, oldColour, newColour);
    return pixels;
}

/// `depth` bits for each pixel, the leftmost in the highest bits of a byte.
QByteArray packBits(const Pixels& pixels, int depth, auto valueOf)
{
    QByteArray bytes(qsizetype(pixels.size()) * depth / 8, '\0');
    int bit = 0;
    for (const QRgb pixel : pixels) {
        bytes[bit / 8] = char(bytes[bit / 8] | valueOf(pixel) << (8 - depth - bit % 8));
        bit += depth;
    }
    return bytes;
}

QByteArray MakeColourMask(const Pixels& pixels, QRgb colour)
{
    return packBits(pixels, 1, [colour](QRgb pixel) { return int(pixel == colour); });
}

/// The colour table and the colour rows.
QByteArray GetIconBits(const Pixels& pixels, const Layout& layout)
{
    const auto blueGreenRed = [](QRgb colour) { return u8(qBlue(colour), qGreen(colour), qRed(colour)); };
    QByteArray bytes;
    if (layout.depth == 24) {
        bytes = u32(unusedColourEntry).repeated(layout.coloursUsed);
        for (const QRgb pixel : pixels)
            bytes += blueGreenRed(pixel);
        return bytes;
    }

    const std::vector<QRgb> table = chooseColourTable(pixels, layout.depth);
    for (const QRgb colour : table)
        bytes += blueGreenRed(colour) + u8(0);
    return bytes + packBits(pixels, layout.depth, [&](QRgb pixel) { return nearestIndex(table, pixel); });
}

/// Everything before the colour table, for `bodyLength` bytes of table, rows and mask.
QByteArray PrepareIconHeader(const Layout& layout, qsizetype bodyLength)
{
    const QByteArray directory = u16(0, IconFileType::icon, 1);
    const QByteArray entry = u8(iconSide, iconSide, layout.entryColourCount, 0) +
                             u16(layout.entryPlanes, layout.entryBitCount) +
                             u32(dibHeaderLength + bodyLength, iconDirectoryLength + iconEntryLength);
    const QByteArray bitmapHeader = u32(dibHeaderLength, iconSide, 2 * iconSide) + u16(1, layout.depth) +
                                    u32(0, layout.imageSize, 0, 0, layout.coloursUsed, 0);
    return directory + entry + bitmapHeader;
}

QByteArray encode(const QImage& picture, const Layout& layout)
{
    if (picture.rect() != iconArea)
        return {};
    const Pixels pixels = bottomUpPixels(picture);
    const QByteArray body = GetIconBits(ChangePixels(pixels, transparentColour, qRgb(0, 0, 0)), layout) +
                            MakeColourMask(pixels, transparentColour);
    return PrepareIconHeader(layout, body.size()) + body;
}

} // namespace

QByteArray encodeIcon(const QImage& picture, int depth)
{
    const auto* layout = std::ranges::find(layouts, depth, &Layout::depth);
    return layout == layouts.end() ? QByteArray() : encode(picture, *layout);
}

QByteArray encodeTrueColourIcon(const QImage& picture)
{
    return encode(picture, Icon24Header);
}

QByteArray cursorFromIcon(QByteArray icon, QPoint hotspot)
{
    if (!decodeIcon(icon).picture.rect().contains(hotspot))
        return {};
    const auto overwrite = [&](int offset, const QByteArray& field) {
        icon.replace(offset, field.size(), field);
    };
    overwrite(iconTypeOffset, u16(IconFileType::cursor));
    overwrite(iconDirectoryLength + entryHotspotOffset, u16(hotspot.x(), hotspot.y()));
    return icon;
}

} // namespace formats

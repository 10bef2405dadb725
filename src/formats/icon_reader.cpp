// Picks one image of an ICO or CUR file and decodes it.

#include "formats/icon_reader.h"

#include "formats/dib_reader.h"
#include "formats/icon_directory.h"
#include "formats/processor_budget.h"
#include "formats/qt_decoders.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace formats {
namespace {

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);

struct Entry {
    QByteArrayView image; ///< Runs on to the end of the file.
    QSize size;
    int bitCount = 32;
    QPoint hotspot;
    LoadError error = LoadError::none;
};

DibHeader readIconHeader(ByteReader& in)
{
    DibHeader header = readDibHeader(in);
    header.height /= 2; // It counts the mask's rows too.
    const ChannelMasks& masks = header.masks;
    if (header.bitCount == 32)
        header.masks.alpha = ~(masks.red | masks.green | masks.blue);
    return header;
}

// Directories are often wrong about size, depth and length, so these come from the image itself.
Entry readEntry(ByteReader fields, QByteArrayView file)
{
    Entry entry;
    fields.skip(entryHotspotOffset);
    entry.hotspot = QPoint{fields.i16(), fields.i16()};
    fields.skip(4); // length

    ByteReader in(file);
    in.skip(fields.u32());
    entry.image = in.rest();
    if (isPng(entry.image)) {
        entry.size = readPngSize(entry.image);
    } else {
        const DibHeader header = readIconHeader(in);
        entry.size = checkedSize(header.width, header.height);
        entry.bitCount = header.bitCount;
    }
    return entry;
}

/// Less is better: readable, then near the wanted size, then large, then deep.
auto rank(const Entry& entry)
{
    const int distance = std::abs(entry.size.width() - iconSide) + std::abs(entry.size.height() - iconSide);
    return std::tuple(entry.error != LoadError::none, distance, -entry.size.width(), -entry.bitCount);
}

QImage readMaskedBitmap(QByteArrayView bytes, IconFileType type)
{
    ByteReader in(bytes);
    const DibHeader header = readIconHeader(in);
    holdToBudget(Coding::icon, header.width * header.height);
    const ColourTable colours = readColourTable(in, header);
    QImage picture = readDibPixels(in, header, colours);
    if (picture.hasAlphaChannel())
        return picture;

    DibHeader maskHeader = header;
    maskHeader.bitCount = 1;
    const QImage mask = readDibPixels(in, maskHeader, {black, white});

    // White under the mask inverts the screen. Black stands in for that, or a text cursor would vanish.
    const bool canInvert = type == IconFileType::cursor && header.bitCount == 1;
    picture.reinterpretAsFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (mask.pixel(x, y) == white)
                picture.setPixel(x, y, canInvert && picture.pixel(x, y) == white ? black : qRgba(0, 0, 0, 0));
    return picture;
}

Icon readIcon(QByteArrayView bytes)
{
    require(isIconOrCursor(bytes), LoadError::unknownFormat);
    ByteReader in(bytes);
    in.skip(iconTypeOffset);
    const auto type = IconFileType(in.u16());

    std::vector<Entry> entries(in.u16());
    require(!entries.empty());
    for (Entry& entry : entries) {
        const ByteReader fields(in.take(iconEntryLength));
        entry = attempt([&] { return readEntry(fields, bytes); });
    }
    const Entry& best = *std::ranges::min_element(entries, {}, rank);
    require(best.error == LoadError::none, best.error);

    const QImage picture = isPng(best.image) ? readPng(best.image) : readMaskedBitmap(best.image, type);
    const QPoint hotspot = type == IconFileType::cursor
                               ? QPoint(std::clamp(best.hotspot.x(), 0, picture.width() - 1),
                                        std::clamp(best.hotspot.y(), 0, picture.height() - 1))
                               : QPoint(picture.width() / 2, picture.height() / 2);
    return {allocated(picture.convertToFormat(QImage::Format_ARGB32)), hotspot};
}

} // namespace

bool isIconOrCursor(QByteArrayView start)
{
    if (start.size() < iconDirectoryLength)
        return false;
    ByteReader in(start);
    const quint16 reserved = in.u16();
    const auto type = IconFileType(in.u16());
    return reserved == 0 && (type == IconFileType::icon || type == IconFileType::cursor);
}

Icon decodeIcon(QByteArrayView bytes)
{
    return attempt([&] { return readIcon(bytes); });
}

Icon loadIconFrom(int descriptor)
{
    return attempt([&] { return readIcon(readFile(descriptor, isIconOrCursor)); });
}

} // namespace formats

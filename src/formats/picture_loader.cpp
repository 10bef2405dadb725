// Hands a file to the decoder that knows its content, and brings the result into the form asked for.

#include "formats/picture_loader.h"

#include "formats/dib_reader.h"
#include "formats/icon_reader.h"
#include "formats/qt_decoders.h"
#include "formats/wmf/player.h"
#include "formats/wmf/records.h"

#include <QColorSpace>
#include <QPainter>

#include <algorithm>
#include <array>
#include <utility>

namespace formats {
namespace {

QImage readIconPicture(QByteArrayView bytes)
{
    const Icon icon = decodeIcon(bytes);
    require(bool(icon), icon.error);
    return icon.picture;
}

struct Decoder {
    bool (*recognise)(QByteArrayView start);
    QImage (*read)(QByteArrayView bytes);
};

constexpr std::array decoders{
    Decoder{isBmp, readBmp},
    Decoder{isJpeg, readJpeg},
    Decoder{isGif, readGif},
    Decoder{wmf::isMetafile, wmf::play},
    Decoder{isIconOrCursor, readIconPicture},
};

const Decoder* decoderFor(QByteArrayView start)
{
    const auto* found = std::ranges::find_if(decoders, [&](const Decoder& d) { return d.recognise(start); });
    return found == decoders.end() ? nullptr : found;
}

QByteArray readPictureFile(int descriptor)
{
    return readFile(descriptor, [](QByteArrayView start) { return decoderFor(start) != nullptr; });
}

QImage readPicture(QByteArrayView bytes)
{
    const Decoder* decoder = decoderFor(bytes);
    require(decoder != nullptr, LoadError::unknownFormat);
    return decoder->read(bytes);
}

LoadResult inFormat(QImage picture, QImage::Format format)
{
    // A picture is its pixels alone: a file's resolution would change the size of text drawn on it.
    const QImage ordinary(1, 1, format);
    picture.setDotsPerMeterX(ordinary.dotsPerMeterX());
    picture.setDotsPerMeterY(ordinary.dotsPerMeterY());
    picture.setColorSpace({});
    return {allocated(std::move(picture).convertToFormat(format))};
}

LoadResult flattened(QImage picture, QColor background)
{
    if (picture.hasAlphaChannel()) {
        picture = allocated(std::move(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.fillRect(picture.rect(), QColor(background.rgb()));
    }
    return inFormat(std::move(picture), QImage::Format_RGB32);
}

} // namespace

LoadResult decodePicture(const QByteArray& bytes, QColor background)
{
    return attempt([&] { return flattened(readPicture(bytes), background); });
}

LoadResult loadPictureFrom(int descriptor, QColor background)
{
    return attempt([&] { return flattened(readPicture(readPictureFile(descriptor)), background); });
}

LoadResult loadPictureWithAlphaFrom(int descriptor)
{
    return attempt([&] { return inFormat(readPicture(readPictureFile(descriptor)), QImage::Format_ARGB32); });
}

} // namespace formats

// Decodes the pixels of a bitmap. Qt's reader will not do: it leaves those of a short file unwritten.

#include "formats/dib_reader.h"

#include "formats/processor_budget.h"

#include <algorithm>
#include <bit>
#include <span>

namespace formats {
namespace {

constexpr int fileHeaderLength = 14;
constexpr QRgb opaque = 0xFF000000;

/// One channel of a 16- or 32-bit pixel, stretched to 0..255.
class Channel {
public:
    explicit Channel(quint32 mask, uchar whenAbsent = 0)
    {
        const int highest = int(std::bit_width(mask));
        shift_ = mask ? std::max(std::countr_zero(mask), highest - 8) : 0;
        mask_ = mask >> shift_;
        for (quint32 value = 0; value <= mask_; ++value)
            levels_[value] = mask ? uchar((value * 255 + mask_ / 2) / mask_) : whenAbsent;
    }

    int operator()(quint32 pixel) const { return levels_[(pixel >> shift_) & mask_]; }

private:
    int shift_ = 0;
    quint32 mask_ = 0;
    std::array<uchar, 256> levels_{};
};

/// The `row`th row in the order of the file.
std::span<QRgb> rowOf(QImage& picture, const DibHeader& header, int row)
{
    const int y = header.topDown ? row : picture.height() - 1 - row;
    return {reinterpret_cast<QRgb*>(picture.scanLine(y)), size_t(picture.width())};
}

/// The leftmost pixel is in the highest bits of a byte.
int indexAt(const uchar* bytes, int x, int bitCount)
{
    const int bit = x * bitCount;
    return (bytes[bit / 8] >> (8 - bitCount - bit % 8)) & ((1 << bitCount) - 1);
}

const uchar* unsignedBytes(QByteArrayView bytes)
{
    return reinterpret_cast<const uchar*>(bytes.data());
}

QImage readRows(ByteReader& in, const DibHeader& header, auto pixelAt)
{
    const QSize size = checkedSize(header.width, header.height);
    const qint64 rowLength = dibRowLength(size.width(), header.bitCount);
    const uchar* source = unsignedBytes(in.take(rowLength * size.height()));

    QImage picture = allocated(QImage(size, QImage::Format_RGB32));
    for (int row = 0; row < size.height(); ++row, source += rowLength) {
        const std::span<QRgb> line = rowOf(picture, header, row);
        for (int x = 0; x < size.width(); ++x)
            line[x] = pixelAt(source, x);
    }
    return picture;
}

template <typename Word>
QImage readMaskedRows(ByteReader& in, const DibHeader& header)
{
    const Channel red(header.masks.red);
    const Channel green(header.masks.green);
    const Channel blue(header.masks.blue);
    const Channel alpha(header.masks.alpha, 255);
    int anyAlpha = 0;
    QImage picture = readRows(in, header, [&](const uchar* row, int x) {
        const quint32 pixel = qFromLittleEndian<Word>(row + x * sizeof(Word));
        anyAlpha |= alpha(pixel);
        return qRgba(red(pixel), green(pixel), blue(pixel), alpha(pixel));
    });

    // Many programs declare an alpha channel and leave it zero; they do not mean an invisible picture.
    if (anyAlpha == 0) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(picture.bits()), header.width * header.height))
            pixel |= opaque;
    } else if (header.masks.alpha != 0) {
        picture.reinterpretAsFormat(QImage::Format_ARGB32);
    }
    return picture;
}

/// Pixels that the runs skip stay transparent, and those beyond the right edge are dropped.
QImage readRuns(ByteReader& in, const DibHeader& header, const ColourTable& colours)
{
    enum Escape { endOfRow, endOfBitmap, jump };

    QImage picture = allocated(QImage(checkedSize(header.width, header.height), QImage::Format_ARGB32));
    picture.fill(Qt::transparent);
    qint64 x = 0;
    int row = 0;
    const auto put = [&](int count, auto indexOf) {
        const std::span<QRgb> line = rowOf(picture, header, row);
        for (int i = 0; i < count && x < header.width; ++i)
            line[x++] = colours[indexOf(i)];
    };
    const auto complete = [&] {
        return row >= header.height || (row == header.height - 1 && x >= header.width);
    };

    const int bits = header.bitCount;
    while (!complete()) {
        const int repeats = in.u8();
        const uchar value = in.u8();
        if (repeats > 0) {
            put(repeats, [&](int i) { return indexAt(&value, i % (8 / bits), bits); });
        } else if (value == endOfRow) {
            x = 0;
            ++row;
        } else if (value == endOfBitmap) {
            break;
        } else if (value == jump) {
            x += in.u8();
            row += in.u8();
        } else {
            const uchar* literal = unsignedBytes(in.take((value * bits + 15) / 16 * 2));
            put(value, [&](int i) { return indexAt(literal, i, bits); });
        }
    }
    return picture;
}

} // namespace

QImage readDibPixels(ByteReader& in, const DibHeader& header, const ColourTable& colours)
{
    if (header.runLengthEncoded)
        return readRuns(in, header, colours);

    switch (header.bitCount) {
    case 16:
        return readMaskedRows<quint16>(in, header);
    case 24:
        return readRows(in, header, [](const uchar* row, int x) {
            return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        });
    case 32:
        return readMaskedRows<quint32>(in, header);
    default:
        return readRows(in, header,
                        [&](const uchar* row, int x) { return colours[indexAt(row, x, header.bitCount)]; });
    }
}

QImage readPackedDib(QByteArrayView bytes)
{
    ByteReader in(bytes);
    const DibHeader header = readDibHeader(in);
    const ColourTable colours = readColourTable(in, header);
    return readDibPixels(in, header, colours);
}

/// A file that bears the signature is a bitmap, if perhaps a damaged one.
bool isBmp(QByteArrayView start)
{
    return start.startsWith("BM");
}

QImage readBmp(QByteArrayView bytes)
{
    ByteReader in(bytes);
    in.skip(fileHeaderLength - 4); // The file length in there is often wrong.
    const qint64 pixelsOffset = in.u32();
    DibHeader header = readDibHeader(in);
    holdToBudget(header.runLengthEncoded ? Coding::rleBmp : Coding::bmp, header.width * header.height);
    if (pixelsOffset == 0)
        return readPackedDib(bytes.sliced(fileHeaderLength));

    // Where the colour table would run into the pixels, it is shorter than the header says.
    ByteReader table(in.take(pixelsOffset - (bytes.size() - in.remaining())));
    header.colourCount = std::min<qint64>(header.colourCount, table.remaining() / header.colourLength);
    return readDibPixels(in, header, readColourTable(table, header));
}

} // namespace formats

// Makes and compares the pictures of the format tests.

#include "formats/pictures.h"

#include "formats/byte_writer.h"
#include "formats/picture_loader.h"
#include "support/sandbox.h"

#include <QBuffer>
#include <QHash>

#include <algorithm>
#include <sys/mman.h>
#include <unistd.h>

QImage gradient(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             qRgb(255 * x / width, 255 * y / height, 255 - 200 * (x + y) / (width + height)));
    return picture;
}

QByteArray magickEncode(const QImage& picture, const QStringList& options, const QString& target)
{
    QBuffer png;
    picture.save(&png, "PNG");
    return support::runTool("convert", QStringList{"png:-"} + options + QStringList{target}, png.data());
}

formats::LoadResult loadWithAlpha(const QByteArray& bytes)
{
    const int file = memfd_create("picture", MFD_CLOEXEC);
    EXPECT_GE(file, 0);
    EXPECT_EQ(write(file, bytes.data(), std::size_t(bytes.size())), bytes.size());
    formats::LoadResult loaded = formats::loadPictureWithAlphaFrom(file);
    close(file);
    return loaded;
}

QImage magickDecode(const QByteArray& bytes, const QString& format, const QStringList& options)
{
    const QStringList arguments = QStringList{format + ":-[0]"} + options + QStringList{"-strip", "png32:-"};
    return QImage::fromData(support::runTool("convert", arguments, bytes), "PNG");
}

testing::AssertionResult looksLike(const QImage& actual, const QImage& expected, int tolerance)
{
    if (actual.isNull() || actual.size() != expected.size())
        return testing::AssertionFailure() << "the size is " << actual.width() << " x " << actual.height()
                                           << ", not " << expected.width() << " x " << expected.height();

    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            const int difference = std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                             qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))});
            if (difference > tolerance && qAlpha(a) + qAlpha(b) > 0)
                return testing::AssertionFailure()
                       << qPrintable(QString::asprintf("pixel %d, %d is %08x, not %08x", x, y, a, b));
        }
    }
    return testing::AssertionSuccess();
}

QImage sketch(const QStringList& rows)
{
    const QHash<QChar, QRgb> colours{{'r', 0xFFFF0000}, {'g', 0xFF00FF00}, {'b', 0xFF0000FF},
                                     {'y', 0xFFFFFF00}, {'w', 0xFFFFFFFF}, {'k', 0xFF000000}};
    QImage picture(int(rows.first().size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, colours.value(rows[y][x], 0));
    return picture;
}

QByteArray dibHeader(int width, int height, int bitCount, int colourCount, int compression)
{
    using namespace formats;
    return u32(40, width, height) + u16(1, bitCount) + u32(compression, 0, 0, 0, colourCount, 0);
}

QByteArray pngCursor(int side, QRgb colour)
{
    using namespace formats;
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(colour);
    QBuffer png;
    picture.save(&png, "PNG");
    constexpr int cursorType = 2;
    constexpr int headLength = 22;
    // A directory entry says 0 for 256 pixels and more.
    const int entrySide = side < 256 ? side : 0;
    return u16(0, cursorType, 1) + u8(entrySide, entrySide, 0, 0) + u16(0, 0) + u32(png.size(), headLength) +
           png.data();
}

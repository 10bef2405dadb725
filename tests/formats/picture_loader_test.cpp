// The loader as a whole: each format by its content, and every way in which a file can be unfit.

#include "formats/bmp_writer.h"
#include "formats/byte_writer.h"
#include "formats/icon_writer.h"
#include "formats/jpegs.h"
#include "formats/picture_loader.h"
#include "formats/pictures.h"
#include "platform/readable_file.h"
#include "support/sandbox.h"

#include <QFile>
#include <QTransform>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace formats;

constexpr QRgb leaf = qRgb(63, 191, 127);

QString saved(const QByteArray& bytes)
{
    return support::writeFile(support::homePath("picture@2x.dll"), bytes);
}

/// What the loader gives of the file at `path`, opened as the suite opens a file for the decoder.
LoadResult loadOpened(const QString& path)
{
    const platform::ReadableFile file(path);
    EXPECT_EQ(file.status(), platform::ReadableFile::Status::opened) << qPrintable(path);
    return loadPictureFrom(file.descriptor());
}

QByteArray patched(QByteArray bytes, qsizetype offset, const QByteArray& patch)
{
    return bytes.replace(offset, patch.size(), patch);
}

/// A JPEG whose EXIF data asks for a quarter turn clockwise.
QByteArray onItsSide(const QImage& picture)
{
    const QByteArray exif = "Exif" + u16(0) + "II" + u16(42) + u32(8) + u16(1, 0x0112, 3) + u32(1, 6, 0);
    return magickEncode(picture, {}, "jpg:-").insert(2, u8(0xFF, 0xE1, 0, exif.size() + 2) + exif);
}

/// A GIF whose colour table is white and red, with red for the background, and whose one image, red all over,
/// lies at `area` of its screen. A clear code before every two pixels keeps the codes three bits wide.
QByteArray gifOnAScreen(QSize screen, QRect area)
{
    constexpr int clear = 4;
    constexpr int end = 5;
    constexpr int red = 1;
    QByteArray codes;
    quint32 pending = 0;
    int pendingBits = 0;
    const auto put = [&](quint32 code) {
        pending |= code << pendingBits;
        for (pendingBits += 3; pendingBits >= 8; pendingBits -= 8) {
            codes += char(pending);
            pending >>= 8;
        }
    };
    for (int pixel = 0; pixel < area.width() * area.height(); ++pixel) {
        if (pixel % 2 == 0)
            put(clear);
        put(red);
    }
    put(end);
    if (pendingBits > 0)
        codes += char(pending);

    QByteArray image = u8(0x2C) + u16(area.x(), area.y(), area.width(), area.height()) + u8(0, 2);
    for (qsizetype start = 0; start < codes.size(); start += 255) {
        const QByteArray block = codes.mid(start, 255);
        image += u8(block.size()) + block;
    }
    const QByteArray colours = u8(255, 255, 255, 255, 0, 0);
    return "GIF89a" + u16(screen.width(), screen.height()) + u8(0x80, red, 0) + colours + image + u8(0, 0x3B);
}

TEST(PictureLoader, SeesWhatImageMagickSeesWhateverTheFileIsCalled)
{
    const struct {
        QString format;
        QString options;
        int tolerance = 0;
    } cases[] = {
        {"bmp3", "-density 300"},
        {"bmp3", "-monochrome"},
        {"bmp3", "-colors 16 -compress none"},
        {"bmp3", "-colors 200 -compress none"},
        {"bmp3", "-colors 200 -compress rle"},
        {"bmp2", "-colors 200"},
        {"bmp", "-alpha opaque"},
        {"bmp", "-define bmp:subtype=RGB565", 1},
        {"jpg", "-density 300"},
        {"jpg", "-interlace plane"},
        {"jpg", "-colorspace gray"},
        {"gif", "-interlace line"},
        {"ico", "-colors 16"},
    };
    for (const auto& [format, options, tolerance] : cases) {
        SCOPED_TRACE(qPrintable(format + ' ' + options));
        const QByteArray file = magickEncode(gradient(37, 21), options.split(' '), format + ":-");
        const QImage picture = loadOpened(saved(file)).picture;
        EXPECT_TRUE(looksLike(picture, magickDecode(file, format, {"-alpha", "opaque"}), tolerance));
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        EXPECT_EQ(picture.devicePixelRatio(), 1);
        EXPECT_EQ(picture.logicalDpiY(), 96);
    }
}

TEST(PictureLoader, ShowsTheBackgroundThroughTransparentPartsOrKeepsThem)
{
    QImage source(4, 4, QImage::Format_ARGB32);
    source.fill(Qt::red);
    source.setPixel(1, 0, 0);
    const QByteArray undersized = gifOnAScreen({100, 100}, {20, 30, 50, 50});
    const QByteArray overhanging = gifOnAScreen({100, 100}, {70, 80, 50, 50});
    const struct {
        const char* name;
        QByteArray file;
        QImage withAlpha;
        QPoint clear;
        QPoint red;
    } cases[] = {
        {"bmp", magickEncode(source, {}, "bmp:-"), source, {1, 0}, {0, 1}},
        {"gif", magickEncode(source, {}, "gif:-"), source, {1, 0}, {0, 1}},
        {"ico", magickEncode(source, {}, "ico:-"), source, {1, 0}, {0, 1}},
        // Beside an image that does not cover its screen, the background colour is not drawn.
        {"GIF image at 20, 30 on a larger screen",
         undersized,
         magickDecode(undersized, "gif", {"-coalesce"}),
         {19, 50},
         {20, 30}},
        {"GIF image running off its screen",
         overhanging,
         magickDecode(overhanging, "gif", {"-coalesce"}),
         {69, 99},
         {99, 99}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(looksLike(loadWithAlpha(row.file).picture, row.withAlpha));
        EXPECT_EQ(decodePicture(row.file).picture.pixelColor(row.clear), QColor(Qt::white));
        EXPECT_EQ(decodePicture(row.file, leaf).picture.pixel(row.clear), leaf);
        EXPECT_EQ(decodePicture(row.file, leaf).picture.pixel(row.red), qRgb(255, 0, 0));
    }
}

TEST(PictureLoader, TurnsAJpegUpright)
{
    const QImage photo = gradient(64, 40);
    EXPECT_TRUE(
        looksLike(decodePicture(onItsSide(photo)).picture, photo.transformed(QTransform().rotate(90)), 8));
}

TEST(PictureLoader, ShowsWhatACutOffJpegOrGifHolds)
{
    for (const auto& [format, interlace] :
         {std::pair("jpg:-", "none"), {"jpg:-", "plane"}, {"gif:-", "none"}}) {
        const QByteArray file = magickEncode(gradient(96, 64), {"-interlace", interlace}, format);
        const QImage topRow = decodePicture(file).picture.copy(0, 0, 96, 1);
        for (qsizetype length = file.size() / 2; length < file.size(); ++length)
            ASSERT_TRUE(looksLike(decodePicture(file.left(length)).picture.copy(0, 0, 96, 1), topRow, 32))
                << format << interlace << " cut to " << length;
    }

    const QByteArray gif = magickEncode(gradient(96, 64), {}, "gif:-");
    const QByteArray undersized = gifOnAScreen({100, 100}, {20, 30, 50, 50});
    // The last pixels, which the first half of the file does not reach.
    for (const auto& [file, unreached] : {std::pair(gif, QPoint(95, 63)), {undersized, QPoint(69, 79)}})
        EXPECT_EQ(decodePicture(file.left(file.size() / 2), leaf).picture.pixel(unreached), leaf);
}

TEST(PictureLoader, SaysWhyItRefusesBytes)
{
    const QImage photo = gradient(32, 32);
    const QByteArray bmp = encodeBmp(photo);
    const QByteArray jpeg = magickEncode(photo, {}, "jpg:-");
    const QByteArray gif = magickEncode(photo, {}, "gif:-");
    const qsizetype jpegSize = jpeg.indexOf(u8(0xFF, 0xC0)) + 5;
    const struct {
        const char* name;
        QByteArray file;
        LoadError error;
    } cases[] = {
        {"empty", {}, LoadError::unknownFormat},
        {"text", "Bikes for sale, hardly used", LoadError::unknownFormat},
        {"PNG", magickEncode(photo, {}, "png:-"), LoadError::unknownFormat},
        {"BMP of JPEG compression", patched(bmp, 30, u32(4)), LoadError::unsupportedKind},
        {"short BMP", bmp.chopped(1), LoadError::damaged},
        {"BMP with no width", patched(bmp, 18, u32(0)), LoadError::damaged},
        {"BMP of 7 bits", patched(bmp, 28, u16(7)), LoadError::damaged},
        {"BMP whose pixels lie beyond it", patched(bmp, 10, u32(0xFFFFFFFF)), LoadError::damaged},
        {"BMP claiming the largest size", patched(bmp, 18, u32(16000, 16000)), LoadError::damaged},
        {"BMP a row larger", patched(bmp, 18, u32(16000, 16001)), LoadError::tooLarge},
        {"BMP too wide", patched(bmp, 18, u32(32768, 1)), LoadError::tooLarge},
        {"BMP of the most negative height", patched(bmp, 22, u32(0x80000000)), LoadError::tooLarge},
        {"JPEG with no scan", jpeg.left(100), LoadError::damaged},
        {"JPEG too large", patched(jpeg, jpegSize, u8(0x50, 0, 0x50, 0)), LoadError::tooLarge},
        {"JPEG of 12 bits", jpegs::flat(12), LoadError::unsupportedKind},
        {"lossless JPEG", patched(jpeg, jpegSize - 4, u8(0xC3)), LoadError::unsupportedKind},
        {"GIF with no frame", gif.left(20), LoadError::damaged},
        {"GIF too wide", patched(gif, 6, u16(40000)), LoadError::tooLarge},
        {"icon without its whole mask", encodeIcon(photo, 4).chopped(1), LoadError::damaged},
    };
    for (const auto& [name, file, error] : cases) {
        const LoadResult result = decodePicture(file);
        EXPECT_FALSE(result) << name;
        EXPECT_STREQ(describe(result.error).english, describe(error).english) << name;
    }
    // The 12-bit file is sound: with 8 bits it is read.
    EXPECT_EQ(decodePicture(jpegs::flat(8)).picture.pixel(7, 7), qRgb(128, 128, 128));
}

TEST(PictureLoader, RefusesWhatIsNoPictureFileWithoutReadingIt)
{
    // Whatever descriptor the decoder is handed, it reads nothing but a regular file.
    const QString pipe = support::homePath("pipe.bmp");
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0600), 0);
    for (const QString& path : {pipe, support::homePath(), QString("/dev/zero")}) {
        const int descriptor = open(qPrintable(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(descriptor, 0) << qPrintable(path);
        EXPECT_EQ(loadPictureFrom(descriptor).error, LoadError::unreadable) << qPrintable(path);
        close(descriptor);
    }

    // Sparse, so they take no room.
    const auto huge = [](const QByteArray& start) {
        const QString path = saved(start);
        EXPECT_TRUE(QFile::resize(path, 100'000'000'000));
        return loadOpened(path).error;
    };
    EXPECT_EQ(huge("a film"), LoadError::unknownFormat);
    EXPECT_EQ(huge(encodeBmp(gradient(1, 1))), LoadError::tooLong);
}

TEST(BmpWriter, WritesTwentyFourBitsFromAnyPicture)
{
    for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Mono}) {
        const QImage picture = gradient(5, 3).convertToFormat(format);
        const QByteArray file = encodeBmp(picture);
        EXPECT_EQ(file.size(), 54 + 3 * 16);
        EXPECT_TRUE(looksLike(magickDecode(file, "bmp"), picture));
    }
    EXPECT_TRUE(encodeBmp({}).isEmpty());
}

} // namespace

// Files that would cost far more to read than their picture answer at once, each for its own reason, and the
// files of real pictures that other readers open are read.

#include "formats/bounded_decoding.h"
#include "formats/byte_writer.h"
#include "formats/picture_loader.h"
#include "formats/pictures.h"
#include "platform/decoder/suite_side.h"
#include "platform/file_icon.h"
#include "support/sandbox.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

using namespace formats;
using support::homePath;
using support::writeFile;

QByteArray bigEndian32(quint32 number)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(number, bytes.data());
    return bytes;
}

QByteArray deflated(const QByteArray& bytes)
{
    uLongf length = compressBound(uLong(bytes.size()));
    QByteArray packed(qsizetype(length), '\0');
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &length,
                       reinterpret_cast<const Bytef*>(bytes.data()), uLong(bytes.size())),
              Z_OK);
    packed.truncate(qsizetype(length));
    return packed;
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray body = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    return bigEndian32(quint32(data.size())) + body + bigEndian32(quint32(crc));
}

/// A 1 x 1 picture, with `extra` after its header.
QByteArray png(const QByteArray& extra)
{
    const QByteArray header = bigEndian32(1) + bigEndian32(1) + u8(8, 6, 0, 0, 0);
    return "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", header) + extra +
           pngChunk("IDAT", deflated(QByteArray(5, '\0'))) + pngChunk("IEND", {});
}

/// An icon of one image.
QByteArray icon(const QByteArray& image)
{
    constexpr int headLength = 22;
    return u16(0, 1, 1) + u8(1, 1, 0, 0) + u16(1, 32) + u32(image.size(), headLength) + image;
}

/// 999 text chunks, each a few kilobytes that inflate to 7 MiB.
QByteArray inflatingText()
{
    return pngChunk("zTXt", "Comment" + u8(0, 0) + deflated(QByteArray(7 << 20, ' '))).repeated(999);
}

QByteArray jpeg(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, "jpeg").write(picture));
    return bytes;
}

/// The file with `segments` put after its start.
QByteArray afterStart(const QByteArray& jpeg, const QByteArray& segments)
{
    return jpeg.first(2) + segments + jpeg.sliced(2);
}

/// A frame of 255 components, and scans that each name one of them 255 times.
QByteArray manyComponentScans(int scans)
{
    QByteArray frame = QByteArray::fromHex("ffc0") + u8(3, 5) + u8(8, 0, 8, 0, 8, 255);
    for (int id = 1; id <= 255; ++id)
        frame += u8(id, 0x11, 0);
    QByteArray scan = QByteArray::fromHex("ffda") + u8(2, 4) + u8(255);
    for (int i = 0; i < 255; ++i)
        scan += u8(1, 0);
    scan += u8(0, 63, 0, 0);
    return QByteArray::fromHex("ffd8") + frame + scan.repeated(scans) + QByteArray::fromHex("ffd9");
}

/// A BMP file of a 1 x 1 picture, made `length` bytes long without writing them.
QString longBmp(const QString& name, qint64 length)
{
    const QByteArray pixel = u8(0, 0, 255, 0);
    const QByteArray header = dibHeader(1, 1, 24);
    QFile file(writeFile(homePath(name), "BM" + u32(length, 0, 14 + header.size()) + header + pixel));
    EXPECT_TRUE(file.resize(length));
    return file.fileName();
}

class CostlyFiles : public testing::Test {
protected:
    // Each of these files took seconds of processor time; every one is now read well within one.
    void SetUp() override { platform::setDecoderLimits({std::chrono::seconds(1), std::chrono::seconds(60)}); }
    void TearDown() override { platform::setDecoderLimits(platform::defaultDecoderLimits); }
};

TEST_F(CostlyFiles, AnswerAtOnceEachForItsOwnReason)
{
    const QByteArray photo = jpeg(gradient(1, 1));
    const struct {
        const char* name;
        QByteArray bytes;
        LoadError error;
    } cases[] = {
        {"text that inflates to gigabytes", icon(png(inflatingText())), LoadError::none},
        {"a private chunk of 400 MiB", icon(png(pngChunk("prVt", QByteArray(400 << 20, '\0')))),
         LoadError::none},
        {"100,000 comments", afterStart(photo, QByteArray::fromHex("fffe0002").repeated(100'000)),
         LoadError::damaged},
        {"100,000 EXIF segments", afterStart(photo, QByteArray::fromHex("ffe10002").repeated(100'000)),
         LoadError::damaged},
        {"40,000 scans that name 255 components each", manyComponentScans(40'000), LoadError::damaged},
    };
    for (const auto& [name, bytes, error] : cases) {
        const LoadResult read = loadPictureApart(writeFile(homePath("costly"), bytes));
        EXPECT_EQ(read.error, error) << name;
        if (error == LoadError::none) {
            EXPECT_EQ(read.picture.size(), QSize(1, 1)) << name;
        }
    }
}

TEST_F(CostlyFiles, AreReadQuicklyWhenADesktopEntryNamesThem)
{
    constexpr int side = 16;
    const auto entryNaming = [](const QString& name, const QByteArray& picture) {
        const QString path = writeFile(homePath(name), picture);
        return platform::fileTypeIcon(
            writeFile(homePath(name + ".desktop"),
                      "[Desktop Entry]\nType=Application\nName=a\nExec=true\nIcon=" + path.toUtf8()),
            side);
    };
    const QImage typeIcon = entryNaming("missing.png", {});
    const QByteArray text = inflatingText();
    EXPECT_NE(entryNaming("text.png", png(text)), typeIcon);
    EXPECT_NE(entryNaming("plain.ico", icon(png({}))), typeIcon);
    EXPECT_EQ(entryNaming("text.ico", icon(png(text))), typeIcon);
    EXPECT_EQ(entryNaming("zeros.png", QByteArray(1 << 20, '\0')), typeIcon);
}

TEST(ReadFiles, AreReadOrRefusedForWhatTheyAre)
{
    const QImage picture = gradient(16, 8);
    const QByteArray photo = jpeg(picture);
    // Fill bytes before the first marker and before every later one, which decoders skip.
    QByteArray filled = photo.first(2);
    for (qsizetype i = 2; i < photo.size(); ++i) {
        if (photo[i] == '\xFF' && photo[i + 1] != '\0')
            filled += QByteArray(255, '\xFF');
        filled += photo[i];
    }
    const QByteArray header = dibHeader(4, 4, 24);
    const QByteArray bmpHead = "BM" + u32(0, 0, 14 + header.size());

    const struct {
        const char* name;
        QString path;
        LoadError error;
    } cases[] = {
        {"fill bytes before markers", writeFile(homePath("filled.jpg"), filled), LoadError::none},
        {"stray bytes after the start",
         writeFile(homePath("stray.jpg"), afterStart(photo, QByteArray(255, '\0'))), LoadError::none},
        {"a bitmap header of no known length", writeFile(homePath("odd.bmp"), "BM" + QByteArray(40, '\7')),
         LoadError::damaged},
        {"a bitmap cut in its header", writeFile(homePath("cut.bmp"), "BM" + QByteArray(6, '\0')),
         LoadError::damaged},
        {"a bitmap of an unknown compression",
         writeFile(homePath("packed.bmp"), bmpHead + dibHeader(4, 4, 24, 0, 9) + QByteArray(64, '\0')),
         LoadError::damaged},
        {"a bitmap that holds a PNG file",
         writeFile(homePath("png.bmp"), bmpHead + dibHeader(4, 4, 0, 0, 5) + png({})),
         LoadError::unsupportedKind},
        {"as long as the largest JPEG", longBmp("long.bmp", 1'051'584'237), LoadError::none},
        {"longer than any picture", longBmp("longer.bmp", 1'280'000'001), LoadError::tooLong},
    };
    for (const auto& [name, path, error] : cases)
        EXPECT_EQ(loadPictureApart(path).error, error) << name;
    for (const char* name : {"filled.jpg", "stray.jpg"})
        EXPECT_EQ(loadPictureApart(homePath(name)).picture, decodePicture(photo).picture) << name;
}

} // namespace

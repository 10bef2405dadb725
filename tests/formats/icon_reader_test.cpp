// Icons and cursors made by other programs.

#include "formats/byte_writer.h"
#include "formats/icon_directory.h"
#include "formats/icon_reader.h"
#include "formats/pictures.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace {

using namespace formats;

/// Its directory is wrong about the size, depth and length of every image.
QByteArray fileOf(const QByteArrayList& images, IconFileType type = IconFileType::icon, QPoint hotspot = {})
{
    QByteArray file = u16(0, type, images.size());
    qsizetype offset = 6 + 16 * images.size();
    for (const QByteArray& image : images) {
        file += u8(32, 32, 0, 0) + u16(hotspot.x(), hotspot.y()) + u32(1, offset);
        offset += image.size();
    }
    return file + images.join();
}

QByteArray png(const QImage& picture)
{
    return magickEncode(picture, {}, "png32:-");
}

TEST(IconReader, ReadsEveryDepthThatIcotoolWrites)
{
    // Nine pixels across, so that the rows and the mask need padding at every depth.
    const QImage masked = sketch({"kw.kkww.k", ".wwk.kkww", "kkk...wkw"});
    QImage blended = gradient(9, 3).convertToFormat(QImage::Format_ARGB32);
    blended.setPixel(2, 1, qRgba(10, 200, 30, 90));

    for (const QString option : {"-b1", "-b4", "-b8", "-b24", "-b32", "--raw"}) {
        const QImage& picture = option == "-b32" || option == "--raw" ? blended : masked;
        const QString source = support::writeFile(support::homePath("source.png"), png(picture));
        const Icon cursor =
            decodeIcon(support::runTool("icotool", {"-c", "--cursor", "-X7", "-Y2", option, source}));
        EXPECT_TRUE(looksLike(cursor.picture, picture)) << qPrintable(option);
        EXPECT_EQ(cursor.hotspot, QPoint(7, 2)) << qPrintable(option);
    }
}

TEST(IconReader, TakesTheImageNearestThirtyTwoPixels)
{
    const auto square = [](int side) { return png(gradient(side, side)); };
    const QByteArray blackAndWhite = dibHeader(32, 64, 1) + QByteArray(8 + 256, '\0');
    const std::pair<QByteArrayList, int> cases[] = {
        {{square(64), square(24), square(16)}, 24},
        {{square(16), square(48)}, 48},
        {{blackAndWhite, square(32), blackAndWhite}, 32},
        {{"not an image", square(64)}, 64},
    };
    for (const auto& [images, side] : cases)
        EXPECT_TRUE(looksLike(decodeIcon(fileOf(images)).picture, gradient(side, side))) << side;
}

TEST(IconReader, UsesTheMaskOnlyWhereThereIsNoAlpha)
{
    const auto firstPixelMasked = [](const QByteArray& pixels) {
        return decodeIcon(fileOf({dibHeader(2, 2, 32) + pixels + u32(0x80)})).picture;
    };
    EXPECT_TRUE(looksLike(firstPixelMasked(u32(0x00FF0000, 0x000000FF)), sketch({".b"})));
    EXPECT_TRUE(looksLike(firstPixelMasked(u32(0xFFFF0000, 0x000000FF)), sketch({"r."})));
}

TEST(IconReader, KeepsAnInvertingCursorVisibleAndItsHotspotInside)
{
    const QByteArray image = dibHeader(4, 2, 1) + u32(0, 0xFFFFFF) + u32(0b0101'0000, 0b0011'0000);
    const Icon cursor = decodeIcon(fileOf({image}, IconFileType::cursor, {500, -3}));
    EXPECT_TRUE(looksLike(cursor.picture, sketch({"kw.k"})));
    EXPECT_EQ(cursor.hotspot, QPoint(3, 0));

    const Icon icon = decodeIcon(fileOf({image}, IconFileType::icon, {1, 1}));
    EXPECT_TRUE(looksLike(icon.picture, sketch({"kw.."})));
    EXPECT_EQ(icon.hotspot, QPoint(2, 0));
}

TEST(IconReader, RefusesBadFilesInSilence)
{
    const QByteArray sound = png(gradient(8, 8));
    const std::pair<QByteArray, LoadError> cases[] = {
        {"GIF89a", LoadError::unknownFormat},
        {fileOf({}), LoadError::damaged},
        {fileOf({sound}).replace(18, 4, u32(0xFFFFFFF0)), LoadError::damaged},
        {fileOf({sound.left(sound.indexOf("IDAT") + 10)}), LoadError::damaged},
        {fileOf({sound}).replace("IDAT", "IDAt"), LoadError::damaged},
        {fileOf({sound}).replace(22 + 16, 4, u8(0, 1, 0, 0)), LoadError::tooLarge},
        {fileOf({dibHeader(20000, 40000, 1)}), LoadError::tooLarge},
    };
    testing::internal::CaptureStderr();
    for (const auto& [file, error] : cases)
        EXPECT_EQ(decodeIcon(file).error, error) << file.left(48).toHex().data();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace

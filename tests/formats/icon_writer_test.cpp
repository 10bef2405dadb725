// The ICO and CUR files that we write, as other programs see them.

#include "formats/colour_tables.h"
#include "formats/icon_reader.h"
#include "formats/icon_writer.h"
#include "formats/pictures.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using namespace formats;

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);

/// Stripes of the colours, with a transparent patch near the top left.
QImage stripes(const std::vector<QRgb>& colours)
{
    QImage picture(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y,
                             x < 11 && y < 5 ? transparentColour : colours[(x + 31 * y) % colours.size()]);
    return picture;
}

std::vector<QRgb> manyColours(int count)
{
    std::vector<QRgb> colours{white, qRgb(196, 197, 197)};
    for (int i = 2; i < count; ++i)
        colours.push_back(qRgb(i, 40 + i / 256, i * 7));
    return colours;
}

QImage keyedOut(const QImage& canvas)
{
    QImage picture = canvas.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (picture.pixel(x, y) == transparentColour)
                picture.setPixel(x, y, 0);
    return picture;
}

void expectEveryReaderSees(const QByteArray& file, const QString& format, const QImage& canvas)
{
    const QString path = support::writeFile(support::homePath("written." + format), file);
    const QImage expected = keyedOut(canvas);
    EXPECT_TRUE(looksLike(QImage::fromData(support::runTool("icotool", {"-x", "-o", "-", path})), expected));
    EXPECT_TRUE(looksLike(magickDecode(file, format), expected));
    EXPECT_TRUE(looksLike(decodeIcon(file).picture, expected));
}

TEST(IconWriter, WritesEachDepthInItsLayoutAndLosesNoColourThatFits)
{
    const QImage twoColours = stripes({black, white, white});
    const QImage named = stripes({namedColours.begin(), namedColours.end()});
    const QImage fullTable = stripes(manyColours(255));
    const QImage trueColour = stripes(manyColours(700));
    const struct {
        QImage canvas;
        QByteArray file;
        int length;
        const char* start;
    } cases[] = {
        {twoColours, encodeIcon(twoColours, 1), 326,
         "0000 0100 0100 20200200 0000 0000 30010000 16000000 28000000 20000000 40000000 0100 0100"
         "00000000 80000000 00000000 00000000 00000000 00000000 00000000 ffffff00"},
        {named, encodeIcon(named, 4), 766,
         "0000 0100 0100 20201000 0000 0000 e8020000 16000000 28000000 20000000 40000000 0100 0400"
         "00000000 80020000 00000000 00000000 00000000 00000000 00000000"},
        {fullTable, encodeIcon(fullTable, 8), 2238,
         "0000 0100 0100 20200000 0000 0000 a8080000 16000000 28000000 20000000 40000000 0100 0800"
         "00000000 80040000 00000000 00000000 00010000 00000000 00000000"},
        {trueColour, encodeIcon(trueColour, 24), 3266,
         "0000 0100 0100 20200000 0000 0000 ac0c0000 16000000 28000000 20000000 40000000 0100 1800"
         "00000000 800c0000 00000000 00000000 01000000 00000000 20202020"},
        {trueColour, encodeTrueColourIcon(trueColour), 3262,
         "0000 0100 0100 20200000 0100 1800 a80c0000 16000000 28000000 20000000 40000000 0100 1800"
         "00000000 800c0000 00000000 00000000 00000000 00000000"},
    };
    for (const auto& [canvas, file, length, start] : cases) {
        SCOPED_TRACE(length);
        const QByteArray header = QByteArray::fromHex(start);
        EXPECT_EQ(file.size(), length);
        EXPECT_EQ(file.left(header.size()).toHex().toStdString(), header.toHex().toStdString());
        expectEveryReaderSees(file, "ico", canvas);
    }
}

// Any other colour under the mask would be combined with the screen behind the icon.
TEST(IconWriter, StoresBlackUnderTheMask)
{
    for (const int depth : {1, 4, 8, 24}) {
        const QByteArray file = encodeIcon(stripes({transparentColour}), depth);
        const QByteArray rowsAndMask = QByteArray(128 * depth, '\0') + QByteArray(128, '\xFF');
        EXPECT_TRUE(file.endsWith(rowsAndMask)) << depth;
    }
}

TEST(IconWriter, ReducesOtherColoursToTheNearest)
{
    const QImage canvas = stripes({qRgb(250, 10, 20), qRgb(196, 197, 197), qRgb(10, 20, 110)});
    expectEveryReaderSees(encodeIcon(canvas, 1), "ico", stripes({black, white, black}));
    expectEveryReaderSees(encodeIcon(canvas, 4), "ico",
                          stripes({qRgb(255, 0, 0), qRgb(192, 192, 192), qRgb(0, 0, 128)}));

    QImage photo = gradient(32, 32);
    photo.setPixel(3, 4, transparentColour);
    EXPECT_TRUE(looksLike(magickDecode(encodeIcon(photo, 8), "ico"), keyedOut(photo), 16));
}

TEST(IconWriter, MakesACursorByChangingOnlyTypeAndHotspot)
{
    const QImage canvas = stripes({black, white, white});
    for (const auto& [depth, hotspot] : {std::pair(1, QPoint(31, 0)), std::pair(24, QPoint(5, 17))}) {
        const QByteArray icon = encodeIcon(canvas, depth);
        const QByteArray cursor = cursorFromIcon(icon, hotspot);
        EXPECT_EQ(cursor.mid(4, 6) + cursor.mid(14), icon.mid(4, 6) + icon.mid(14));
        expectEveryReaderSees(cursor, "cur", canvas);
        EXPECT_EQ(decodeIcon(cursor).hotspot, hotspot);

        const QString listed = QString("--hotspot-x=%1 --hotspot-y=%2").arg(hotspot.x()).arg(hotspot.y());
        EXPECT_THAT(support::runTool("icotool", {"-l", support::homePath("written.cur")}).toStdString(),
                    testing::HasSubstr(listed.toStdString()));
    }
}

TEST(IconWriter, WritesNothingForWhatItCannotExpress)
{
    const QImage canvas = gradient(32, 32);
    for (const int depth : {0, 2, 16, 32})
        EXPECT_TRUE(encodeIcon(canvas, depth).isEmpty()) << depth;
    EXPECT_TRUE(encodeIcon(gradient(31, 32), 24).isEmpty());
    EXPECT_TRUE(encodeTrueColourIcon({}).isEmpty());
    EXPECT_TRUE(cursorFromIcon(encodeIcon(canvas, 1), {32, 0}).isEmpty());
    EXPECT_TRUE(cursorFromIcon(encodeIcon(canvas, 1).chopped(1), {0, 0}).isEmpty());
}

} // namespace

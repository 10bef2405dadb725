// What the records of a metafile draw.

#include "formats/dib_header.h"
#include "formats/metafiles.h"
#include "formats/picture_loader.h"
#include "formats/pictures.h"
#include "formats/wmf/character_sets.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using namespace metafiles;
using formats::dibRowLength;
using formats::LoadError;

/// Plays onto 80 x 80 pixels, one to a unit, with no pen (object 0) and a red brush (object 1).
QImage played(const QByteArray& records)
{
    const QByteArray start = noPen() + brush(red) + use(0) + use(1);
    return loadWithAlpha(placeable({0, 0, 80, 80}, 96, start + records)).picture;
}

/// The pixels at 10, 30, 50 and 70 each way.
QImage sampled(const QImage& picture)
{
    QImage samples(4, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            samples.setPixel(x, y, picture.pixel(10 + 20 * x, 10 + 20 * y));
    return samples;
}

QRect inkOf(const QImage& picture)
{
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 127 && qGray(picture.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(Metafile, TakesItsSizeFromItsHeaderOrItsWindow)
{
    const std::pair<QByteArray, QSize> cases[] = {
        {placeable({-720, 100, 2880, 1440}, 1440, {}), {192, 96}},
        {placeable({0, 0, 32000, 1000}, 1, {}), {4096, 128}},
        {plain(windowExtent(76, -52)), {76, 52}},
        {plain(windowExtent(20000, 10000)), {1024, 512}},
    };
    for (const auto& [file, size] : cases)
        EXPECT_EQ(loadWithAlpha(file).picture.size(), size);
}

TEST(Metafile, DrawsWhatItsRecordsSay)
{
    const QByteArray all = edges(0, 0, 80, 80);
    const QByteArray corner = rectangle(0, 0, 40, 20);
    const QByteArray rings = u16(2, 4, 4, 0, 0, 80, 0, 80, 80, 0, 80, 20, 20, 60, 20, 60, 60, 20, 60);
    const QByteArray eastToSouth = u16(80, 40, 40, 80) + edges(-10, -10, 90, 90);
    const QByteArray bluePen = pen(blue, 8) + use(2);
    const QByteArray bitmap = dibHeader(2, 2, 32) + u32(0x0000FF, 0xFFFF00, 0xFF0000, 0x00FF00);
    const QByteArray copy = u32(0xCC0020);
    const struct {
        const char* name;
        QByteArray records;
        QString expected;
    } cases[] = {
        {"rectangle, after an unknown record", record(0x7777, "odd") + corner, "rr.. .... .... ...."},
        {"ellipse", record(0x0418, all), ".rr. rrrr rrrr .rr."},
        {"rounded rectangle", record(0x061C, u16(80, 80) + all), ".rr. rrrr rrrr .rr."},
        {"polygon", record(0x0324, u16(3, 0, 0, 70, 0, 0, 50)), "rrr. r... .... ...."},
        {"rings, alternating", record(0x0538, rings), "rrrr r..r r..r rrrr"},
        {"rings, winding", record(0x0106, u16(2)) + record(0x0538, rings), "rrrr rrrr rrrr rrrr"},
        {"pie", record(0x081A, eastToSouth), "rrrr rrrr rr.. rr.."},
        {"chord", record(0x0830, eastToSouth), "rrrr rrrr rrrr rrr."},
        {"arc", bluePen + record(0x0817, u16(40, 0, 40, 80) + edges(8, 8, 72, 72)), ".bb. b..b .... ...."},
        {"outline", bluePen + rectangle(10, 10, 70, 50), "bbbb brrb bbbb ...."},
        {"polyline", bluePen + record(0x0325, u16(3, 10, 10, 70, 10, 70, 70)), "bbbb ...b ...b ...b"},
        {"hairlines",
         pen(green) + use(2) + record(0x0214, u16(30, 0)) + record(0x0213, u16(30, 50)) +
             record(0x0213, u16(80, 50)),
         ".... ggg. ..g. ..g."},
        {"pixel", record(0x041F, u32(green) + u16(10, 50)), "..g. .... .... ...."},
        {"brush fill", record(0x061D, u32(0xF00021) + u16(20, 60, 60, 20)), ".... .... .... .rrr"},
        {"window moved, scaled and mirrored", windowOrigin(-80, 40) + windowExtent(160, -40) + corner,
         ".... .... ..r. ..r."},
        {"clip, and state restored",
         record(0x001E) + brush(green) + use(2) + record(0x0416, edges(20, 0, 60, 40)) + record(0x041B, all) +
             record(0x0127, u16(-1)) + corner,
         "rrg. .gg. .... ...."},
        {"lowest free number reused, palettes counted",
         record(0x00F7) + brush(green) + record(0x01F0, u16(3)) + record(0x01F0, u16(2)) + brush(blue) +
             brush(yellow) + use(3) + use(99) + corner,
         "yy.. .... .... ...."},
        {"stretched bitmap", record(0x0B41, copy + u16(2, 2, 0, 0, 40, 80, 20, 0) + bitmap),
         ".... rrgg bbyy ...."},
        {"bottom row of a bitmap, mirrored",
         record(0x0F43, copy + u16(0, 1, 2, 0, 0, 20, -80, 0, 80) + bitmap), "yybb .... .... ...."},
        {"bitmap as a mask", corner + record(0x0B41, u32(0x8800C6) + u16(1, 2, 1, 0, 20, 40, 0, 0) + bitmap),
         "kr.. .... .... ...."},
    };
    for (const auto& [name, records, expected] : cases)
        EXPECT_TRUE(looksLike(sampled(played(records)), sketch(expected.split(' ')))) << name;
}

/// The lengths of ink and gap by turns along a row, from its first inked pixel.
QList<int> runsAlong(const QImage& picture, int y)
{
    QList<int> runs;
    bool inked = false;
    for (int x = 0; x < picture.width(); ++x) {
        if ((qAlpha(picture.pixel(x, y)) > 127) != inked) {
            inked = !inked;
            runs.append(0);
        }
        if (!runs.isEmpty())
            ++runs.back();
    }
    return runs;
}

TEST(Metafile, DashesThinPensAsMetafilesDo)
{
    // Ink and gap by turns, repeated along the whole line of 80 pixels.
    const std::pair<int, QList<int>> cases[] = {
        {0, {80}}, {1, {18, 6}}, {2, {3, 3}}, {3, {9, 6, 3, 6}}, {4, {9, 3, 3, 3, 3, 3}},
    };
    for (const auto& [style, pattern] : cases) {
        QList<int> runs;
        for (int length = 0; length < 80; length += runs.back())
            runs.append(std::min(pattern[runs.size() % pattern.size()], 80 - length));
        for (const int width : {0, 1}) {
            const QByteArray line = record(0x0214, u16(40, 0)) + record(0x0213, u16(40, 80));
            const QByteArray transparentGaps = record(0x0102, u16(1));
            const QImage picture = played(transparentGaps + pen(blue, width, style) + use(2) + line);
            EXPECT_EQ(runsAlong(picture, 40), runs) << "style " << style << ", width " << width;
        }
    }
}

TEST(Metafile, AlignsSpacesAndTurnsText)
{
    const auto align = [](int how) { return record(0x012E, u16(how)); };
    const QByteArray upright = font("Liberation Sans", -20) + use(2);
    const QByteArray letters = text(40, 40, "HH");
    const struct {
        const char* name;
        QByteArray records;
        QRect ink;
    } cases[] = {
        {"top left", upright + letters, {42, 44, 26, 14}},
        {"plain record", upright + record(0x0521, u16(1) + "H " + u16(40, 10)), {12, 44, 11, 14}},
        {"baseline, centred", upright + align(24 | 6) + letters, {27, 26, 26, 14}},
        {"bottom right", upright + align(8 | 2) + letters, {13, 22, 26, 14}},
        {"spaced", upright + text(0, 40, "HH", u16(50, 10)), {2, 44, 61, 14}},
        {"running on from the position", upright + align(1) + letters + letters, {2, 4, 55, 14}},
        {"turned", font("Liberation Sans", -20, 900) + use(2) + align(24) + letters, {26, 12, 14, 26}},
        {"mirrored window",
         upright + windowOrigin(0, 80) + windowExtent(80, -80) + letters,
         {42, 44, 26, 14}},
    };
    for (const auto& [name, records, ink] : cases) {
        const QRect found = inkOf(played(records));
        EXPECT_LE((found.topLeft() - ink.topLeft()).manhattanLength(), 2) << name;
        EXPECT_LE((found.bottomRight() - ink.bottomRight()).manhattanLength(), 2) << name;
    }
}

TEST(Metafile, DecodesTextByTheCharacterSetOfItsFont)
{
    const auto drawn = [](const char* face, int characterSet, const QByteArray& bytes) {
        return played(font(face, -40, 0, characterSet) + use(2) +
                      text(0, 0, bytes, u16(10).repeated(bytes.size())));
    };
    const auto inkOfDrawn = [&](auto... arguments) { return inkOf(drawn(arguments...)); };
    const QRect alpha = inkOfDrawn("serif", 161, "\xE1");
    EXPECT_NE(inkOfDrawn("serif", 0, "\xE1"), alpha);
    EXPECT_EQ(inkOfDrawn("serif", 134, "\xA6\xC1"), alpha);
    EXPECT_EQ(inkOfDrawn("Symbol", 2, "a"), alpha);
}

TEST(Metafile, ShowsTheSignsOfTheSymbolFontForEveryByte)
{
    formats::wmf::Font symbol;
    symbol.face.setFamily("Symbol");
    symbol.characterSet = 2;
    const QStringList signs =
        formats::wmf::decodeBytes("!\"$'*-09@AZ`az~\x7F\x80\x9F\xA0\xA1\xE1\xF0\xFE\xFF", symbol);
    // Controls are not drawn.
    EXPECT_EQ(signs.join('|'), QStringView(u"!|∀|∃|∋|∗|−|0|9|≅|Α|Ζ|‾|α|ζ|∼||||€|ϒ|⟨| |⎭|").toString());
}

TEST(Metafile, PaysForTextByTheGlyphsThatItDraws)
{
    // Hundreds of large glyphs one unit apart would take seconds to paint; a page of text takes milliseconds.
    const auto line = [](int y, int count, int spacing) {
        return text(0, y, QByteArray(count, '2'), u16(spacing).repeated(count));
    };
    QByteArray page = font("DejaVu Sans", -12) + use(0);
    for (int y = 0; y < 1000; y += 14)
        page += line(y, 160, 6);
    const QByteArray crowded = font("DejaVu Sans", -600) + use(0) + line(300, 400, 1).repeated(3);
    const std::pair<QByteArray, LoadError> cases[] = {
        {placeable({0, 0, 1000, 1000}, 96, page), LoadError::none},
        {placeable({0, 0, 1000, 1000}, 96, crowded), LoadError::tooComplex},
    };
    for (const auto& [file, error] : cases)
        EXPECT_EQ(formats::decodePicture(file).error, error);
}

/// Where the rasteriser spends its time: edges that come from left to right in rows that many of them cross.
TEST(Metafile, PaysForTheEdgesThatARowHoldsByTheirSquare)
{
    constexpr int count = 1500;
    constexpr int height = 1000;
    QByteArray teeth;
    QByteArray slivers = u16(count);
    QByteArray sliverPoints;
    QByteArray zigzag;
    QByteArray squares = u16(200);
    QByteArray squarePoints;
    for (int i = 0; i < count; ++i) {
        teeth += u16(2 * i, height, 2 * i, 0, 2 * i + 1, 0, 2 * i + 1, height);
        slivers += u16(4);
        sliverPoints += u16(2 * i, 0, 2 * i + 1, 0, 2 * i + 1, height, 2 * i, height);
        zigzag += u16(2 * i, i % 2 ? height : 0);
    }
    // A map's worth of small shapes, a row of them sharing each line of pixels.
    for (int i = 0; i < 200; ++i) {
        squares += u16(4);
        const int x = i % 20 * 150;
        const int y = i / 20 * 100;
        squarePoints += u16(x, y, x + 100, y, x + 100, y + 60, x, y + 60);
    }
    const auto file = [](const QByteArray& records) {
        return placeable({0, 0, 2 * count, height}, 96, brush(red) + use(0) + records);
    };
    const struct {
        const char* name;
        QByteArray file;
        LoadError error;
    } cases[] = {
        {"teeth", file(polygon(teeth)), LoadError::tooComplex},
        {"slivers", file(record(0x0538, slivers + sliverPoints)), LoadError::tooComplex},
        {"a line with a wide pen", file(pen(blue, 10) + use(1) + record(0x0325, u16(count) + zigzag)),
         LoadError::tooComplex},
        {"a thin line", file(pen(blue) + use(1) + record(0x0325, u16(count) + zigzag)), LoadError::none},
        {"small shapes", file(record(0x0538, squares + squarePoints)), LoadError::none},
    };
    for (const auto& [name, file, error] : cases)
        EXPECT_EQ(loadWithAlpha(file).error, error) << name;
}

TEST(Metafile, NoRecordRaisesWhatTheRestMaySpend)
{
    // Combining marks have no width of their own and ink the character before them, here all in one place.
    const QByteArray marks = "a" + QByteArray("\xCC\xD2\xDE\xEC\xF2").repeated(600);
    const QByteArray markedText = font("DejaVu Sans", 300, 0, 163) + use(2) +
                                  record(0x0521, u16(marks.size()) + marks + "\0" + u16(2866, 1592));
    // Too long a line to draw.
    QByteArray zigzag = u16(20000);
    for (int i = 0; i < 20000; ++i)
        zigzag += u16(i * 4096 / 20000, i % 2 ? 0 : 4096);
    const QByteArray line = pen(blue) + use(3) + record(0x0325, zigzag);
    for (const QByteArray& records : {line, markedText + line})
        EXPECT_EQ(loadWithAlpha(placeable({0, 0, 4096, 4096}, 96, records)).error, LoadError::tooComplex);
}

QByteArray encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

int messagesShown = 0;

TEST(Metafile, LeavesOutWhatItCannotDrawAndDrawsTheRest)
{
    const QByteArray corner = rectangle(0, 0, 40, 20);
    const QRect all(0, 0, 80, 80);
    QByteArray damagedPng = encoded(sketch({"rg", "by"}), "PNG");
    damagedPng[damagedPng.indexOf("IDAT") - 1] += 4; // its data is said to run on into the next chunk
    const struct {
        const char* name;
        QByteArray records;
    } cases[] = {
        {"a compressed picture that cannot be decoded",
         stretchedBitmap(all, dibHeader(2, 2, 0, 0, 4) + "not a picture")},
        {"a PNG picture whose data is damaged", stretchedBitmap(all, dibHeader(2, 2, 0, 0, 5) + damagedPng)},
        {"a compression that no reader knows", stretchedBitmap(all, dibHeader(2, 2, 8, 0, 9) + u32(0, 0, 0))},
        {"too few pixels", stretchedBitmap(all, dibHeader(2, 2, 24) + u32(0))},
        {"a brush of too few pixels", record(0x0142, u16(5, 0) + dibHeader(8, 8, 24)) + use(2)},
        {"an old brush of too few pixels", record(0x01F9, u16(0, 4, 4, 2) + formats::u8(1, 1)) + use(2)},
        {"an old brush of 8 bits",
         record(0x0142, u16(3, 0, 0, 1, 1, 2) + formats::u8(1, 8) + u16(0)) + use(2)},
    };
    // Nor is anything said on the terminal.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++messagesShown; });
    for (const auto& [name, records] : cases)
        EXPECT_TRUE(looksLike(sampled(played(records + corner)), sketch({"rr..", "....", "....", "...."})))
            << name;
    qInstallMessageHandler(previous);
    EXPECT_EQ(messagesShown, 0);
}

TEST(Metafile, DrawsTheBitmapsAndBrushesThatUsersHave)
{
    const QRect all(0, 0, 80, 80);
    // A colour table shorter than the header's count, and one it leaves open.
    const QByteArray shortTable =
        dibHeader(2, 2, 8, 0) + u32(0x00FF00, 0x0000FF) + formats::u8(0, 1, 0, 0, 1, 0, 0, 0);
    const QImage twoByTwo = sketch({"rg", "by"}).convertToFormat(QImage::Format_RGB32);
    const QByteArray oldPattern =
        u16(0, 2, 2, 8) + formats::u8(1, 32) + u32(0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF);
    const struct {
        const char* name;
        QByteArray records;
        QStringList expected;
        int tolerance = 0;
    } cases[] = {
        {"8 bits, the table running up to the pixels",
         stretchedBitmap(all, shortTable),
         {"bbgg", "bbgg", "ggbb", "ggbb"}},
        {"a PNG picture",
         stretchedBitmap(all, dibHeader(2, 2, 0, 0, 5) + encoded(twoByTwo, "PNG")),
         {"rrgg", "rrgg", "bbyy", "bbyy"}},
        {"a JPEG picture",
         stretchedBitmap(all, dibHeader(16, 16, 0, 0, 4) + encoded(sketch({"g"}).scaled(16, 16), "JPEG")),
         {"gggg", "gggg", "gggg", "gggg"},
         40},
        {"an old brush",
         record(0x0142, u16(3, 0) + oldPattern) + use(2) + rectangle(0, 0, 40, 20),
         {"bb..", "....", "....", "...."}},
        {"an old brush with room for a pointer",
         record(0x01F9, oldPattern.left(10) + QByteArray(22, '\0') + oldPattern.mid(10)) + use(2) +
             rectangle(0, 0, 40, 20),
         {"bb..", "....", "....", "...."}},
        {"an old brush of one bit, in the text colour",
         record(0x01F9, u16(0, 2, 2, 2) + formats::u8(1, 1) + u16(0, 0)) + use(2) + rectangle(0, 0, 40, 20),
         {"kk..", "....", "....", "...."}},
    };
    for (const auto& [name, records, expected, tolerance] : cases)
        EXPECT_TRUE(looksLike(sampled(played(records)), sketch(expected), tolerance)) << name;
}

TEST(Metafile, PaysForALargeBitmapByWhatItCosts)
{
    // 81 million pixels, which a bitmap file of the same size opens with in well under a second.
    constexpr int side = 9000;
    QByteArray bitmap = dibHeader(side, side, 1, 2) + u32(0x00FF00, 0x00FF00);
    bitmap += QByteArray(dibRowLength(side, 1) * side, '\xFF');
    const formats::LoadResult shown =
        loadWithAlpha(placeable({0, 0, 80, 80}, 96, stretchedBitmap({0, 0, 80, 80}, bitmap)));
    ASSERT_EQ(shown.error, LoadError::none);
    EXPECT_TRUE(looksLike(sampled(shown.picture), sketch({"gggg", "gggg", "gggg", "gggg"})));
}

TEST(Metafile, MovesClipsAndMixesAsItsRecordsSay)
{
    const QByteArray all = rectangle(0, 0, 80, 80);
    const QByteArray corner = rectangle(0, 0, 40, 20);
    const auto mix = [](int how) { return record(0x0104, u16(how)); };
    const struct {
        const char* name;
        QByteArray records;
        QStringList expected;
    } cases[] = {
        {"viewport moved", record(0x0211, u16(40, 20)) + corner, {"....", "....", ".rr.", "...."}},
        {"viewport moved twice, then set",
         record(0x0211, u16(40, 20)) + record(0x0211, u16(-40, -20)) + record(0x020D, u16(20, 0)) + corner,
         {"....", "rr..", "....", "...."}},
        {"clip excluded", record(0x0415, edges(20, 0, 60, 80)) + all, {"r..r", "r..r", "r..r", "r..r"}},
        {"exclusion, then intersection",
         record(0x0415, edges(20, 0, 60, 80)) + record(0x0416, edges(0, 0, 80, 40)) + all,
         {"r..r", "r..r", "....", "...."}},
        {"pen and brush xor the picture",
         all + mix(7) + brush(green) + use(2) + corner,
         {"yyrr", "rrrr", "rrrr", "rrrr"}},
        {"an empty page mixed with, which is white",
         mix(7) + brush(blue) + use(2) + corner,
         {"yyww", "wwww", "wwww", "wwww"}},
        {"picture inverted", brush(blue) + use(2) + all + mix(6) + corner, {"yybb", "bbbb", "bbbb", "bbbb"}},
        {"nothing drawn, then copied again",
         mix(11) + all + mix(13) + corner,
         {"rr..", "....", "....", "...."}},
    };
    for (const auto& [name, records, expected] : cases)
        EXPECT_TRUE(looksLike(sampled(played(records)), sketch(expected))) << name;
}

TEST(Metafile, SpacesTextAsItsFontAndRecordsSay)
{
    const auto widthOf = [](const QByteArray& records) {
        return inkOf(played(font("Liberation Sans", -20) + use(2) + records)).width();
    };
    const QByteArray letters = text(10, 40, "HH");
    const int plain = widthOf(letters);
    EXPECT_NEAR(widthOf(record(0x0108, u16(10)) + letters), plain + 10, 2);
    EXPECT_NEAR(widthOf(record(0x020A, u16(1, 20)) + text(10, 40, "H H")), widthOf(text(10, 40, "H H")) + 20,
                2);
    // Given advances stand as they are.
    EXPECT_EQ(widthOf(record(0x0108, u16(10)) + text(10, 40, "HH", u16(15, 15))),
              widthOf(text(10, 40, "HH", u16(15, 15))));

    // A font may ask for narrower characters than its face's own.
    const auto narrowed = [](int width) {
        return inkOf(played(font("Liberation Sans", -40, 0, 0, width) + use(2) + text(0, 20, "HHH"))).width();
    };
    const int natural = narrowed(0);
    EXPECT_NEAR(double(narrowed(8)) / narrowed(16), 0.5, 0.1);
    EXPECT_LT(narrowed(8), natural * 2 / 3);
}

TEST(Metafile, IsRefusedWhenDamagedOrEndless)
{
    const std::pair<QByteArray, LoadError> cases[] = {
        {placeable({0, 0, 0, 10}, 96, {}), LoadError::damaged},
        {plain(rectangle(0, 0, 9, 9)).chopped(8), LoadError::damaged},
        {plain(u32(0) + u16(0x041B)), LoadError::damaged},
        {plain(record(0x0324, u16(3, 0, 0, 9, 9))), LoadError::damaged},
        {plain(record(0x0325, u16(60000) + u16(-32000, -32000, 32000, 32000).repeated(30000))),
         LoadError::tooComplex},
    };
    for (const auto& [file, error] : cases)
        EXPECT_EQ(loadWithAlpha(file).error, error) << file.left(48).toHex().data();
}

} // namespace

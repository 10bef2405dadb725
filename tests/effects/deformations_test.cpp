// The effects that move pixels: scaled copies, mosaics and waves.

#include "effects/pictures.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace effects {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

/// Red tells a pixel's column and green its row.
QImage map(QSize size)
{
    return drawn(size,
                 [size](int x, int y) { return qRgb(x * 256 / size.width(), y * 256 / size.height(), 0); });
}

/// Whether a map's corners are found in those of a rectangle, and not just outside it.
bool showsMapAt(const QImage& picture, QRect place)
{
    const auto isFirst = [&](QPoint p) { return qRed(picture.pixel(p)) < 2 && qGreen(picture.pixel(p)) < 2; };
    const auto isLast = [&](QPoint p) {
        return qRed(picture.pixel(p)) > 253 && qGreen(picture.pixel(p)) > 253;
    };
    return isFirst(place.topLeft()) && !isFirst(place.topLeft() - QPoint(1, 0)) &&
           !isFirst(place.topLeft() - QPoint(0, 1)) && isLast(place.bottomRight()) &&
           !isLast(place.bottomRight() + QPoint(1, 0)) && !isLast(place.bottomRight() + QPoint(0, 1));
}

TEST(ScaledCopies, LieWhereEchoAndReducedBordersPutThem)
{
    const struct {
        const char* item;
        Values values;
        std::vector<QRect> places;
    } cases[] = {
        {"mnuDef(0)", {{3, 10, 0, 0}}, {{20, 16, 359, 269}, {38, 29, 323, 242}, {54, 41, 291, 218}}},
        {"mnuDef(0)", {{3, 10, 10, -5}}, {{30, 10, 359, 269}, {48, 24, 323, 242}, {64, 36, 291, 218}}},
        {"mnuDef(0)",
         {{3, 10, 10, -5}, {}, true},
         {{30, 10, 359, 269}, {58, 19, 323, 242}, {84, 26, 291, 218}}},
        {"mnuBorder(1)", {{10, 5}}, {{10, 10, 380, 280}}},
        {"mnuBorder(3)", {{10, 5}}, {{10, 10, 380, 280}}},
        {"mnuBorder(5)", {{10, 5}}, {{10, 10, 380, 280}}},
    };
    for (const auto& [item, values, places] : cases) {
        const QImage result = after(item, map({400, 300}), values);
        for (const QRect& place : places)
            EXPECT_TRUE(showsMapAt(result, place)) << item << " at " << place.x() << ", " << place.y();
    }
}

TEST(ScaledCopies, ABorderWiderThanHalfThePictureMirrorsIt)
{
    const QImage picture = drawn({20, 8}, [](int, int y) { return greyPixel(y * 10); });
    EXPECT_THAT(columnOf(after("mnuBorder(1)", picture, {{6, 10}, {white}}), 10),
                ElementsAre(255, 255, 65, 45, 25, 5, 255, 255));
}

TEST(ScaledCopies, TilesLeaveTheRemainderAlone)
{
    const QImage picture = drawn({8, 4}, [](int x, int y) { return greyPixel(x * 10 + y / 2 * 100); });
    const QImage tiled = after("mnuDef(10)", picture, {{3, 2}});
    EXPECT_THAT(rowOf(tiled, 2), ElementsAre(15, 55, 15, 55, 15, 55, 160, 170));
    EXPECT_THAT(columnOf(tiled, 4), ElementsAre(15, 115, 15, 115));
    EXPECT_TRUE(samePixels(after("mnuDef(10)", noise({33, 9}), {{1, 1}}), noise({33, 9})));
}

TEST(ScaledCopies, FineDetailDoesNotShimmer)
{
    const QImage chequered = drawn({211, 211}, [](int x, int y) { return (x + y) % 2 ? white : black; });
    EXPECT_THAT(rowOf(after("mnuDef(10)", chequered, {{7, 7}}).copy(0, 0, 210, 1), 0),
                Each(AllOf(Ge(122), Le(133))));
}

TEST(Mosaics, SampleTheMiddleOfEachBlockOrTheNearestPixel)
{
    const QImage picture = drawn({10, 10}, [](int x, int y) { return greyPixel(20 * x + y); });
    EXPECT_THAT(rowOf(after("mnuDef(2)", picture, {{4}}), 9),
                ElementsAre(49, 49, 49, 49, 129, 129, 129, 129, 189, 189));
    EXPECT_THAT(rowOf(after("mnuDef(2)", picture, {{4}}, Edges{-3, 0, 1, 3}), 0),
                ElementsAre(2, 62, 40, 60, 80, 100, 120, 140, 160, 180));

    const QImage blurred = after("mnuDef(3)", picture, {{5}});
    for (int x = 0; x < 10; ++x) {
        if (x % 5 == 0 || x % 5 == 4)
            EXPECT_NEAR(qRed(blurred.pixel(x, 1)), 20 * x + 1, 5);
        else
            EXPECT_EQ(blurred.pixel(x, 1), picture.pixel(x / 5 * 5 + 2, 2));
        EXPECT_NEAR(qRed(blurred.pixel(x, 4)), 20 * x + 4, 5);
    }
}

TEST(Waves, ShiftEachLineAndFillTheGapWithItsEnd)
{
    const QImage columns = drawn({200, 300}, [](int x, int) { return greyPixel(x); });
    const QImage rows = drawn({300, 200}, [](int, int y) { return greyPixel(y); });
    const struct {
        const char* waveX;
        const char* waveY;
        int line;
        int shift;
    } cases[] = {
        {"mnuDef(5)", "mnuDef(7)", 0, 50},   {"mnuDef(5)", "mnuDef(7)", 45, 35},
        {"mnuDef(5)", "mnuDef(7)", 90, 0},   {"mnuDef(5)", "mnuDef(7)", 180, -50},
        {"mnuDef(6)", "mnuDef(8)", 180, 50}, {"mnuDef(5)", "mnuDef(7)", 299, 24},
    };
    for (const auto& [waveX, waveY, line, shift] : cases) {
        std::vector<int> expected(200);
        for (int i = 0; i < 200; ++i)
            expected[i] = std::clamp(i - shift, 0, 199);
        EXPECT_EQ(rowOf(after(waveX, columns), line), expected) << waveX << " in row " << line;
        EXPECT_EQ(columnOf(after(waveY, rows), line), expected) << waveY << " in column " << line;
    }
}

TEST(Waves, AShiftOfExactlyAHalfLandsOnEvenColumnsOnly)
{
    // Row 41 of this wave is shifted by 36.5.
    const QImage columns = drawn({42, 42}, [](int x, int) { return greyPixel(x + 1); });
    const QImage result = after("mnuDef(5)", columns, {{37, 178}});
    EXPECT_THAT(rowOf(result.copy(36, 41, 6, 1), 0), ElementsAre(1, 1, 3, 1, 5, 1));
}

} // namespace
} // namespace effects

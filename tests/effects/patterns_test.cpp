// Blinds, gradient edges, and what is drawn on the overlay: lines, borders and fills.

#include "effects/pictures.h"

#include <gmock/gmock.h>

#include <cmath>

namespace effects {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Where a line of reds is not 0.
std::vector<int> marked(const std::vector<int>& line)
{
    std::vector<int> places;
    for (int i = 0; i < int(line.size()); ++i) {
        if (line[i] != 0)
            places.push_back(i);
    }
    return places;
}

/// A line pattern, drawn in solid white on black.
QImage pattern(const char* item, QSize size, int distance)
{
    return after(item, filled(size, black), {.sliders = {distance, 10}, .colours = {white}});
}

TEST(Patterns, GiveTheseLinesFromTopToBottomAndFromLeftToRight)
{
    const std::vector<QRgb> rising{greyPixel(10), greyPixel(110)};
    const struct {
        const char* rowsItem;
        const char* columnsItem;
        int from;
        Values values;
        std::vector<int> lines;
    } cases[] = {
        {"mnuEff(0)", "mnuEff(1)", 255, {{2}}, {255, 128, 255, 128, 255}},
        {"mnuEff(0)",
         "mnuEff(1)",
         255,
         {{10}, {}, true},
         {0, 26, 51, 76, 102, 128, 153, 178, 204, 230, 0, 255}},
        {"mnuEff(2)", "mnuEff(3)", 200, {{4}}, {200, 100, 0, 100, 200, 100, 200}},
        {"mnuEff(2)", "mnuEff(3)", 200, {{5}}, {200, 120, 40, 0, 40, 120, 200, 120, 200}},
        {"mnuEff(5)", "mnuEff(6)", 0, {{2, 5}, {white}}, {128, 0, 128, 0, 0}},
        {"mnuEff(5)", "mnuEff(6)", 1, {{2, 5}, {black}}, {0, 1, 1}},
        {"mnuEff(5)", "mnuEff(6)", 15, {{2, 1}, {black}}, {13, 15, 15}}, // 0.9f is below 0.9
        {"mnuPEdge(8)", "mnuPEdge(0)", 200, {}, {0, 133, 255, 200, 200, 200}},
        {"mnuPEdge(9)", "mnuPEdge(1)", 200, {}, {0, 50, 100, 150, 200, 200, 200, 200}},
        {"mnuPEdge(10)", "mnuPEdge(2)", 200, {}, {0, 50, 100, 150}},
        {"mnuPEdge(12)", "mnuPEdge(4)", 200, {}, {200, 200, 200, 200, 255, 133}},
        {"mnuPEdge(13)", "mnuPEdge(5)", 200, {}, {200, 200, 200, 200, 200, 150, 100, 50}},
        {"mnuPEdge(14)", "mnuPEdge(6)", 200, {}, {200, 150, 100, 50}},
        {"mnuPEdge(19)", "mnuPEdge(16)", 200, {}, {0, 100, 200, 200, 200, 200, 200, 100}},
        {"mnuPEdge(20)", "mnuPEdge(17)", 140, {}, {0, 40, 80, 120, 120, 80, 40}}, // the later ramp holds
        {"mnuMix(1)", nullptr, 0, {{10}, rising}, {10, 35, 60, 85}},
        {nullptr, "mnuMix(1)", 0, {{10}, rising, true}, {10, 35, 60, 85}},
        {"mnuMix(2)", nullptr, 0, {{10}, rising}, {10, 30, 50, 70, 110, 110, 70, 50, 30, 10}},
        {nullptr, "mnuMix(2)", 0, {{10}, rising, true}, {143, 77, 143}}, // the last pair overshoots
        {"mnuMix(2)", nullptr, 9, {{10}, {qRgb(250, 9, 9), qRgb(10, 9, 9)}}, {0, 90, 0}},
        {"mnuMix(0)", nullptr, 9, {{10}, {black}}, {1, 1}},
    };
    for (const auto& [rowsItem, columnsItem, from, values, lines] : cases) {
        const int count = int(lines.size());
        if (rowsItem) {
            EXPECT_EQ(columnOf(after(rowsItem, filled({2, count}, greyPixel(from)), values), 0), lines)
                << rowsItem;
        }
        if (columnsItem) {
            EXPECT_EQ(rowOf(after(columnsItem, filled({count, 2}, greyPixel(from)), values), 0), lines)
                << columnsItem;
        }
    }
}

TEST(Patterns, CountFromTheSelectionsCornerEvenOutsideThePicture)
{
    const QImage picture = filled({7, 2}, greyPixel(200));
    const Edges selection{-5, -1, 20, 20};
    EXPECT_THAT(rowOf(after("mnuEff(1)", picture, {{4}}, selection), 0),
                ElementsAre(150, 100, 50, 200, 150, 100, 50));
    EXPECT_THAT(rowOf(after("mnuEff(7)", picture, {{4, 10}, {black}}, selection), 0),
                ElementsAre(200, 200, 200, 1, 200, 200, 200));
}

TEST(Patterns, AllFourEdgesDarkenTheCornersTwice)
{
    EXPECT_THAT(rowOf(after("mnuEdge(0)", filled({8, 8}, greyPixel(200))), 1),
                ElementsAre(0, 50, 100, 100, 100, 100, 100, 50));
    EXPECT_THAT(rowOf(after("mnuEdge(1)", filled({4, 4}, greyPixel(200))), 3), ElementsAre(0, 50, 100, 50));
}

TEST(LinePatterns, BoxesAndCirclesStopByTheWidth)
{
    const QImage boxes = pattern("mnuEff(8)", {100, 60}, 10);
    EXPECT_THAT(marked(rowOf(boxes, 25)), ElementsAre(10, 20, 40, 50, 60, 80, 90));
    EXPECT_THAT(marked(columnOf(boxes, 45)), ElementsAre(10, 20, 30, 40, 50));

    const QImage circles = pattern("mnuEff(9)", {100, 300}, 30);
    EXPECT_THAT(marked(columnOf(circles, 50)), ElementsAre(60, 90, 120, 180, 210, 240));
    EXPECT_THAT(marked(rowOf(circles, 150 + 24)), ElementsAre(50 - 18, 50 + 18));
}

TEST(LinePatterns, DiagonalsStopByTheWidthAndCross)
{
    const QImage right = pattern("mnuEff(10)", {10, 40}, 7);
    EXPECT_THAT(marked(columnOf(right, 1)), ElementsAre(6, 13, 20, 27));
    const QImage left = pattern("mnuEff(11)", {10, 40}, 7);
    EXPECT_THAT(marked(columnOf(left, 0)), ElementsAre(12, 13, 14, 19, 20, 21, 26, 27, 28, 33, 34, 35));
    EXPECT_THAT(marked(rowOf(left, 0)), IsEmpty());
    EXPECT_THAT(marked(rowOf(pattern("mnuEff(11)", {30, 10}, 5), 2)), ElementsAre(5, 6, 7, 20, 21, 22));
    EXPECT_TRUE(samePixels(pattern("mnuEff(12)", {10, 40}, 7), drawn({10, 40}, [&](int x, int y) {
                               return right.pixel(x, y) | left.pixel(x, y);
                           })));
}

TEST(LinePatterns, OffsetsDoNotOverflowOnAWidePicture)
{
    const QImage picture = pattern("mnuEff(10)", {40000, 1}, 200);
    EXPECT_EQ(marked(rowOf(picture, 0)).size(), 200);
}

TEST(WaveLines, FollowTheCosineToEitherOrBothSides)
{
    // Lines 40 apart swing by 10. Column 1440 is where a 16-bit angle would have stopped at 25 waves.
    const Values values{.sliders = {10, 25, 10, 40}, .colours = {white}};
    const struct {
        const char* horizontal;
        const char* vertical;
        std::vector<int> atCrest, atTrough;
    } cases[] = {
        {"mnuEff(13)", "mnuEff(14)", {10, 50}, {30}},
        {"mnuEff(15)", "mnuEff(16)", {10, 50}, {10, 50}},
        {"mnuEff(17)", "mnuEff(18)", {30}, {30}},
    };
    for (const auto& [horizontal, vertical, atCrest, atTrough] : cases) {
        const QImage rows = after(horizontal, filled({1450, 60}, black), values);
        EXPECT_EQ(marked(columnOf(rows, 1441)), atCrest) << horizontal;
        EXPECT_EQ(marked(columnOf(rows, 1448)), atTrough) << horizontal;
        EXPECT_THAT(marked(columnOf(rows, 18)), ElementsAre(0, 40)) << horizontal;

        const QImage transposed = drawn({60, 1450}, [&](int x, int y) { return rows.pixel(y, x); });
        EXPECT_TRUE(samePixels(after(vertical, filled({60, 1450}, black), values), transposed)) << vertical;
    }
}

TEST(NestedShapes, GiveTheseColoursFromTheEdgeToTheMiddle)
{
    const std::vector<QRgb> rising{greyPixel(10), greyPixel(160)};
    const struct {
        const char* item;
        Values values;
        QSize size;
        std::vector<int> halfOfMiddleRow;
    } cases[] = {
        {"mnuBorder(0)", {{2, 10}, {black}}, {8, 7}, {1, 1, 0, 0}},
        {"mnuBorder(2)", {{3, 10}, rising}, {10, 9}, {10, 60, 110, 0, 0}},
        {"mnuBorder(4)", {{1, 10}, rising}, {6, 7}, {10, 10, 0}},
        {"mnuBorder(4)", {{3, 10}, rising}, {10, 9}, {10, 210, 210, 10, 0}},
        {"mnuBorder(4)", {{5, 10}, rising}, {14, 13}, {10, 70, 130, 130, 70, 10, 0}},
        {"mnuMix(3)", {{10}, rising}, {8, 5}, {10, 85, 0, 0}},
        {"mnuMix(3)", {{10}, rising}, {10, 7}, {10, 48, 85, 122, 122}},
        {"mnuMix(4)", {{10}, rising}, {12, 9}, {10, 85, 160, 85, 10, 10}},
        {"mnuMix(5)", {{10}, rising}, {8, 6}, {70, 100, 130, 130}},
        {"mnuMix(6)", {{10}, rising}, {10, 6}, {110, 160, 160, 110, 60}},
    };
    for (const auto& [item, values, size, half] : cases) {
        std::vector<int> expected = half;
        expected.insert(expected.end(), half.rbegin(), half.rend());
        EXPECT_EQ(rowOf(after(item, filled(size, black), values), size.height() / 2), expected) << item;
    }
}

TEST(NestedShapes, EllipticBordersFillTheBandOutsideTheInscribedEllipse)
{
    for (const char* item : {"mnuBorder(7)", "mnuBorder(8)", "mnuBorder(9)"}) {
        const QImage result = after(item, filled({300, 200}, black), {{10, 10}, {white, white}});
        const QImage expected = drawn({300, 200}, [](int x, int y) {
            const double radius = std::hypot(x - 149.5, (y - 99.5) * 1.5);
            return 150 <= radius && radius < 161 ? white : black;
        });
        EXPECT_TRUE(samePixels(result, expected)) << item;
    }
}

TEST(Fills, PicturesAreStretchedCentredOrRepeatedWithoutTheirBlackOrTheirTransparentParts)
{
    const QImage picture = filled({7, 3}, greyPixel(100));
    const QImage source = drawn({3, 1}, [](int x, int) { return greyPixel(x * 100); });
    const QImage wide = drawn({11, 5}, [](int x, int) { return greyPixel(x); });

    const QImage centred = after("mnuMix(8)", picture, {.sliders = {5}, .source = source});
    EXPECT_EQ(changedArea(picture, centred), (Edges{4, 1, 4, 1}));
    EXPECT_EQ(centred.pixel(4, 1), greyPixel(150));
    EXPECT_THAT(rowOf(after("mnuMix(8)", picture, {.sliders = {10}, .source = wide}), 0),
                ElementsAre(2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(rowOf(after("mnuMix(8)", picture, {{10}, {}, true, source}), 2),
                ElementsAre(100, 100, 100, 100, 100, 200, 200));
    EXPECT_THAT(rowOf(after("mnuMix(9)", picture, {.sliders = {5}, .source = source}), 2),
                ElementsAre(100, 100, 150, 100, 100, 150, 100));

    for (const char* item : {"mnuMix(8)", "mnuMix(9)"})
        EXPECT_TRUE(samePixels(after(item, picture), picture)) << item;

    QImage holed = filled({3, 1}, white).convertToFormat(QImage::Format_ARGB32);
    holed.setPixel(1, 0, qRgba(255, 255, 255, 0));
    EXPECT_THAT(rowOf(after("mnuMix(8)", picture, {.sliders = {10}, .source = holed}), 1),
                ElementsAre(100, 100, 255, 100, 255, 100, 100));
    EXPECT_THAT(rowOf(after("mnuMix(8)", picture, {{10}, {}, true, holed}), 1),
                ElementsAre(255, 255, 100, 100, 100, 255, 255));
    EXPECT_THAT(rowOf(after("mnuMix(9)", picture, {.sliders = {10}, .source = holed}), 0),
                ElementsAre(255, 100, 255, 255, 100, 255, 255));
}

} // namespace
} // namespace effects

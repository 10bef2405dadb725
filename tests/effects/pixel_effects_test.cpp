// The effects that work on each pixel and its near neighbours: their colours, and the pixels they reach.

#include "effects/engine/edit_state.h"
#include "effects/patterns/effect_catalogue.h"
#include "effects/pictures.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

namespace effects {
namespace {

using testing::Each;
using testing::ElementsAre;

using Colour = std::array<int, 3>;

TEST(PixelEffects, TurnAFlatColourInto)
{
    const struct {
        const char* item;
        Colour from;
        Colour to;
        std::vector<int> sliders = {};
    } cases[] = {
        {"mnuCol(0)", {10, 20, 30}, {0, 20, 60}, {-100, 0, 100}},
        {"mnuCol(0)", {15, 1, 3}, {17, 0, 2}, {10, -50, -50}}, // 1.1f is above 1.1; halves go to even
        {"mnuCol(6)", {100, 150, 200}, {150, 225, 255}, {50}},
        {"mnuCol(7)", {128, 127, 200}, {148, 107, 220}, {20}},
        {"mnuCol(7)", {200, 10, 200}, {200, 10, 200}, {20}}, // a negative channel
        {"mnuCol(9)", {10, 20, 30}, {245, 225, 235}},
        {"mnuCol(13)", {10, 20, 30}, {18, 18, 18}},
        {"mnuBW(3)", {255, 255, 255}, {255, 255, 255}},
        {"mnuKill(0)", {10, 20, 30}, {0, 20, 30}},
        {"mnuKill(1)", {10, 20, 30}, {10, 0, 30}},
        {"mnuKill(2)", {10, 20, 30}, {10, 20, 0}},
        {"mnuInv(0)", {10, 20, 30}, {245, 20, 30}},
        {"mnuInv(1)", {10, 20, 30}, {10, 235, 30}},
        {"mnuInv(2)", {10, 20, 30}, {10, 20, 225}},
        {"mnuSwap(0)", {10, 20, 30}, {30, 20, 10}},
        {"mnuSwap(1)", {10, 20, 30}, {30, 10, 20}},
        {"mnuSwap(2)", {10, 20, 30}, {20, 30, 10}},
        {"mnuSwap(3)", {10, 20, 30}, {20, 10, 30}},
        {"mnuSwap(4)", {10, 20, 30}, {10, 30, 20}},
        {"mnuBW(0)", {199, 199, 199}, {0, 0, 0}},
        {"mnuBW(0)", {200, 0, 0}, {255, 255, 255}},
        {"mnuBW(1)", {149, 149, 149}, {0, 0, 0}},
        {"mnuBW(1)", {0, 150, 0}, {255, 255, 255}},
        {"mnuBW(2)", {99, 99, 99}, {0, 0, 0}},
        {"mnuBW(2)", {0, 0, 100}, {255, 255, 255}},
        {"mnuFilter(0)", {10, 20, 30}, {128, 128, 128}},
        {"mnuFilter(3)", {10, 20, 30}, {128, 148, 128}},
        {"mnuEmbossSpecial(0)", {127, 200, 200}, {128, 128, 128}},
        {"mnuEmbossSpecial(0)", {128, 20, 30}, {128, 20, 30}},
        {"mnuEmbossSpecial(1)", {200, 127, 200}, {128, 128, 128}},
        {"mnuEmbossSpecial(2)", {200, 200, 127}, {128, 128, 128}},
        {"mnuFilter(14)", {0, 200, 255}, {128, 72, 127}, {16}},
        {"mnuFilter(15)", {125, 200, 255}, {0, 0, 0}, {10}},
        {"mnuFilter(15)", {125, 0, 3}, {67, 0, 1}, {9}},
        {"mnuFilter(19)", {100, 100, 100}, {110, 121, 144}},
        {"mnuFilter(19)", {5, 10, 10}, {17, 18, 27}},
        {"mnuFilter(20)", {10, 20, 30}, {60, 105, 202}},
        {"mnuSoft(0)", {200, 100, 50}, {200, 75, 75}},
        {"mnuSoft(1)", {200, 100, 50}, {150, 150, 50}},
        {"mnuSoft(2)", {255, 100, 50}, {255, 128, 50}},
        {"mnuSoft(3)", {255, 100, 20}, {128, 128, 50}},
        {"mnuSoft(4)", {200, 100, 50}, {125, 100, 125}},
        {"mnuHard(0)", {255, 0, 0}, {0, 0, 0}},
        {"mnuHard(0)", {100, 1, 2}, {197, 2, 2}},
        {"mnuHard(1)", {1, 100, 2}, {2, 197, 2}},
        {"mnuHard(2)", {1, 2, 100}, {2, 2, 197}},
        {"mnuHard(3)", {200, 100, 50}, {200, 200, 100}},
        {"mnuSpFil(0)", {128, 128, 128}, {128, 64, 32}},
        {"mnuSpFil(1)", {255, 255, 255}, {254, 253, 251}},
        {"mnuSpFil(2)", {128, 128, 128}, {0, 131, 137}},
        {"mnuSpFil(3)", {200, 100, 50}, {3, 55, 80}},
        {"mnuSpFil(3)", {236, 0, 0}, {236, 0, 0}}, // a channel beyond 16 bits
        {"mnuSpFil(4)", {200, 100, 50}, {201, 201, 201}},
        {"mnuSpFil(4)", {255, 0, 0}, {169, 169, 169}},
        {"mnuSpFil(5)", {255, 0, 0}, {191, 127, 127}},
        {"mnuSpFil(6)", {10, 100, 200}, {36, 36, 28}},
        {"mnuSpFil(7)", {100, 50, 20}, {100, 45, 110}},
        {"mnuSpFil(7)", {5, 0, 0}, {2, 0, 2}},
        {"mnuSpFil(8)", {100, 50, 21}, {100, 125, 110}},
        {"mnuSpFil(9)", {10, 200, 30}, {144, 142, 109}},
        {"mnuSpFil(9)", {10, 200, 0}, {108, 145, 95}},
        {"mnuSpFil(10)", {200, 100, 50}, {255, 100, 67}},
        {"mnuSpFil(10)", {100, 0, 100}, {100, 0, 100}},
        {"mnuSpFil(11)", {127, 127, 127}, {254, 254, 254}},
        {"mnuSpFil(11)", {128, 50, 21}, {64, 25, 10}},
        {"mnuSpFil(12)", {128, 128, 128}, {92, 92, 92}},
        {"mnuSpFil(12)", {200, 100, 50}, {200, 100, 50}},
        {"mnuSpFil(13)", {200, 100, 50}, {160, 190, 130}},
        {"mnuSpFil(14)", {200, 100, 50}, {255, 132, 67}},
    };
    for (const auto& [item, from, to, sliders] : cases) {
        // Wide enough for the vector loop, and for the pixels that it leaves over.
        const QImage result =
            after(item, filled({21, 3}, qRgb(from[0], from[1], from[2])), {.sliders = sliders});
        for (const int x : {1, 19}) {
            const QRgb pixel = result.pixel(x, 1);
            EXPECT_EQ((Colour{qRed(pixel), qGreen(pixel), qBlue(pixel)}), to) << item;
        }
    }
}

TEST(PixelEffects, ReachJustTheirPartOfTheSelection)
{
    const Edges selection{5, 7, 45, 37};
    const struct {
        Edges reached;
        std::vector<const char*> items;
    } cases[] = {
        {selection,
         {"mnuCol(7)", "mnuCol(9)", "mnuCol(13)", "mnuKill(0)", "mnuSwap(0)", "mnuInv(0)", "mnuDef(2)",
          "mnuDef(3)"}},
        {{5, 7, 44, 36},
         {"mnuFilter(0)",  "mnuFilter(3)",  "mnuFilter(5)",  "mnuEmbossSpecial(0)", "mnuFilter(12)",
          "mnuFilter(14)", "mnuFilter(15)", "mnuFilter(16)", "mnuSoft(0)",          "mnuSpFil(0)",
          "mnuSpFil(2)",   "mnuSpFil(3)",   "mnuSpFil(4)",   "mnuSpFil(5)",         "mnuSpFil(6)",
          "mnuSpFil(7)",   "mnuSpFil(8)",   "mnuSpFil(9)",   "mnuSpFil(10)",        "mnuSpFil(11)",
          "mnuEff(7)"}},
        {{6, 8, 44, 36}, {"mnuBW(0)", "mnuFilter(17)", "mnuFilter(19)"}},
        {{5, 8, 44, 36}, {"mnuEff(0)", "mnuEff(2)"}},
        {{6, 7, 44, 36}, {"mnuEff(1)"}},
        {{5, 7, 44, 27}, {"mnuEff(5)"}},
        {{5, 7, 35, 36}, {"mnuEff(6)"}},
        {{0, 0, 59, 49}, {"mnuPic(0)", "mnuEff(10)", "mnuBorder(0)", "mnuMix(0)", "mnuEdge(0)"}},
    };
    const QImage picture = noise({60, 50});
    for (const auto& [reached, items] : cases) {
        for (const char* item : items)
            EXPECT_EQ(changedArea(picture, after(item, picture, {}, selection)), reached) << item;
    }
}

TEST(PixelEffects, ReliefsCompareWithTheLowerRightAndFindBlackBeyondThePicture)
{
    const QImage picture =
        drawn({3, 3}, [](int x, int y) { return x == 1 && y == 1 ? white : greyPixel(x * 10); });
    const Edges all{0, 0, 3, 3};
    EXPECT_THAT(rowOf(after("mnuFilter(0)", picture, {}, all), 0), ElementsAre(127, 118, 148));
    EXPECT_THAT(rowOf(after("mnuFilter(0)", picture, {}, all), 2), ElementsAre(128, 138, 148));
    EXPECT_THAT(rowOf(after("mnuFilter(3)", picture, {}, all), 0), ElementsAre(255, 138, 108));
}

TEST(PixelEffects, FlipsAndMirrors)
{
    const QImage across = drawn({5, 2}, [](int x, int) { return greyPixel(x); });
    const QImage down = drawn({2, 4}, [](int, int y) { return greyPixel(y); });
    EXPECT_THAT(rowOf(after("mnuPic(0)", across), 1), ElementsAre(4, 3, 2, 1, 0));
    EXPECT_THAT(rowOf(after("mnuPic(3)", across), 1), ElementsAre(0, 1, 2, 1, 0));
    EXPECT_THAT(rowOf(after("mnuPic(4)", across), 1), ElementsAre(4, 3, 2, 3, 4));
    EXPECT_THAT(columnOf(after("mnuPic(1)", down), 1), ElementsAre(3, 2, 1, 0));
    EXPECT_THAT(columnOf(after("mnuPic(5)", down), 1), ElementsAre(0, 1, 1, 0));
    EXPECT_THAT(columnOf(after("mnuPic(6)", down), 1), ElementsAre(3, 2, 2, 3));
}

TEST(RandomEffects, SpreadOverTheirWholeRange)
{
    const struct {
        const char* item;
        std::vector<int> sliders;
        int from, lowest, highest;
        bool staysGrey;
    } cases[] = {
        {"mnuFilter(12)", {1}, 100, 98, 108, true}, {"mnuFilter(12)", {1}, 0, 0, 8, true},
        {"mnuFilter(16)", {1}, 100, 98, 113, true}, {"mnuFilter(17)", {}, 200, 100, 200, false},
        {"mnuDef(3)", {2}, 100, 95, 105, false},    {"mnuDef(3)", {2}, 0, 0, 5, false},
    };
    for (const auto& [item, sliders, from, lowest, highest, staysGrey] : cases) {
        const QImage result = after(item, filled({4, 2000}, greyPixel(from)), {.sliders = sliders});
        const std::vector<int> column = columnOf(result, 1);
        const std::set<int> found(column.begin(), column.end());
        EXPECT_EQ(*found.begin(), lowest) << item;
        EXPECT_EQ(*found.rbegin(), highest) << item;
        EXPECT_EQ(found.size(), highest - lowest + 1) << item;
        EXPECT_EQ(result.allGray(), staysGrey) << item;
    }
}

TEST(RandomEffects, FogIsEvenAlongEachRow)
{
    const QImage result = after("mnuFilter(16)", filled({40, 10}, greyPixel(100)), {}, Edges{0, 0, 40, 10});
    for (int y = 0; y < result.height(); ++y)
        EXPECT_THAT(rowOf(result, y), Each(qRed(result.pixel(0, y))));
}

TEST(RandomEffects, DrawDownEachColumnInTurn)
{
    const auto diffused = [](QSize size) {
        return after("mnuFilter(12)", filled(size, greyPixel(100)), {},
                     Edges{0, 0, size.width(), size.height()});
    };
    EXPECT_EQ(columnOf(diffused({3, 8}), 1), columnOf(diffused({1, 16}).copy(0, 8, 1, 8), 0));
}

TEST(RandomEffects, ContinueOneSequenceThatIsTheSameInEveryRun)
{
    const QImage picture = filled({20, 20}, white);
    EditState state;
    state.setPicture(picture);
    state.preview(picture, *findEffect(u"mnuFilter(17)"), {});
    EXPECT_TRUE(samePixels(state.picture(), after("mnuFilter(17)", picture)));
    state.preview(picture, *findEffect(u"mnuFilter(17)"), {});
    EXPECT_FALSE(samePixels(state.picture(), after("mnuFilter(17)", picture)));
}

} // namespace
} // namespace effects

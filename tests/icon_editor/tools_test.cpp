// The pixels that each tool leaves, and the history of the edits.

#include "icon_editor/drawings.h"
#include "icon_editor/model/icon_document.h"
#include "icon_editor/tools/workbench.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace {

using namespace icon_editor;
using namespace support;

struct Tools : testing::Test, Prompts {
    Tools() { beginOn("."); }

    std::optional<Lettering> askForText(QRgb) override
    {
        ++questions;
        return lettering;
    }
    void explainSelecting() override { ++hints; }

    void beginOn(const QString& picture) { icon.replace(drawn(picture), {}); }
    QString canvas() const { return written(icon.canvas()); }

    void stroke(const QList<QPoint>& points, Qt::MouseButton button = Qt::LeftButton)
    {
        bench.press(points.front(), button);
        for (const QPoint point : points.mid(1))
            bench.move(point, button);
        bench.release(points.back(), button);
    }

    IconDocument icon;
    Workbench bench{icon, *this};
    int hints = 0;
    int questions = 0;
    std::optional<Lettering> lettering = Lettering{"Sg", QFont("DejaVu Sans", 12)};
};

TEST_F(Tools, EachLeavesItsPixelsAsOneUndoEntry)
{
    using enum ToolKind;
    const struct {
        ToolKind tool;
        QList<QPoint> points;
        QString after;
        QString before = ".";
        Qt::MouseButton button = Qt::LeftButton;
    } cases[] = {
        {pencil, {{19, 1}}, ".R"},
        {pencil, {{5, 5}, {10, 5}, {25, 15}, {35, 20}, {-5, 15}, {325, 5}}, "R.. ..R"},
        {pencil, {{5, 5}}, "Y", ".", Qt::MiddleButton},
        {eraser, {{5, 5}, {15, 5}}, "..K", "KKK"},
        {line, {{5, 5}, {55, 25}}, "RR.... ..RR.. ....RR"},
        {line, {{25, 25}, {-45, -45}}, "Y.. .Y. ..Y", ".", Qt::RightButton},
        {line, {{12, 2}, {18, 8}}, ".R"},
        {rectangle, {{35, 25}, {5, 5}}, "RRRR RK.R RRRR", ".. .K"},
        {filledRectangle, {{15, 25}, {25, 5}}, ".RR .RR .RR"},
        {ellipse, {{35, 25}, {95, 65}}, ".RRRRR. R.....R R.....R R.....R .RRRRR."},
        {ellipse, {{25, 35}, {-15, 95}}, ".RRR. R...R R...R R...R R...R R...R .RRR."},
        {filledEllipse, {{25, 25}, {65, 65}}, ".RRR. RRRRR RRRRR RRRRR .RRR."},
        {ellipse, {{25, 5}, {65, 9}}, "RRRRR"},
        {flood, {{5, 5}}, "RRK RK. K..", "..K .K. K.."},
        {flood, {{5, 5}}, "R", "R"},
        {flood, {{320, 320}}, "K", "K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.after));
        beginOn(c.before);
        bench.choose(c.tool);
        stroke(c.points, c.button);
        EXPECT_EQ(canvas(), c.after);
        EXPECT_TRUE(icon.isModified());
        icon.UndoEdit();
        EXPECT_EQ(icon.canvas(), canvasOf(drawn(c.before)));
        EXPECT_FALSE(icon.canUndo());
    }
}

TEST_F(Tools, AClickDrawsNoEllipseEvenAfterAnother)
{
    bench.choose(ToolKind::ellipse);
    stroke({{25, 25}, {65, 65}});
    icon.UndoEdit();
    stroke({{25, 25}});
    EXPECT_EQ(canvas(), "");
    EXPECT_FALSE(icon.canUndo());
}

TEST_F(Tools, TextHasNoBlendedPixels)
{
    bench.choose(ToolKind::text);
    stroke({{5, 5}});
    EXPECT_TRUE(canvas().contains('R'));
    EXPECT_FALSE(canvas().contains('?'));
}

TEST_F(Tools, TheBandCoversWholeCellsWithinTheIcon)
{
    const struct {
        QList<QPoint> points;
        QRect cells;
    } cases[] = {
        {{{55, 55}, {85, 75}}, {5, 5, 4, 3}},
        {{{55, 55}, {25, 35}}, {2, 3, 4, 3}},
        {{{305, 15}, {400, -50}}, {30, 0, 2, 2}},
        {{{55, 55}, {56, 56}, {50, 99}}, {5, 5, 1, 1}},
        {{{55, 55}}, {}},
    };
    for (const auto& c : cases) {
        bench.choose(ToolKind::region);
        stroke(c.points);
        EXPECT_EQ(bench.overlay().selection, c.cells);
    }
    EXPECT_EQ(hints, 1);

    stroke({{55, 55}, {85, 75}});
    stroke({{205, 205}, {255, 255}});
    EXPECT_EQ(bench.overlay().frame, QRect(49, 49, 42, 32));
}

TEST_F(Tools, APieceDropsOnTheNearestCellAndLetsTheIconShowThrough)
{
    const std::pair<int, QString> cases[] = {{0, "RKYK"}, {7, "RKYK"}, {8, "KRKY"}, {-15, "KYKK"}};
    for (const auto& [shift, after] : cases) {
        beginOn("KKKK");
        bench.paste(drawn("R.Y"));
        EXPECT_EQ(canvas(), "KKKK");
        stroke({{105, 105}, {105 + shift, 105}});
        EXPECT_EQ(canvas(), after) << shift;
        EXPECT_TRUE(bench.overlay().piece.isNull());
    }
}

TEST_F(Tools, ThePickerTakesOnePressAndEndsTheEraser)
{
    beginOn("K");
    bench.choose(ToolKind::eraser);
    bench.awaitColourPick();
    stroke({{5, 5}, {15, 5}}, Qt::RightButton);
    EXPECT_FALSE(icon.isModified() || icon.canUndo());
    stroke({{25, 5}}, Qt::RightButton);
    EXPECT_EQ(canvas(), "K.K");
}

TEST_F(Tools, ChangingAColourToTransparentIsAnUndoEntryOfItsOwn)
{
    beginOn("KYK");
    stroke({{35, 5}});
    bench.awaitTransparentPick();
    stroke({{5, 5}, {15, 5}});
    EXPECT_EQ(canvas(), ".Y.R");
    EXPECT_EQ(bench.tool(), ToolKind::pencil);
    icon.UndoEdit();
    EXPECT_EQ(canvas(), "KYKR");
}

TEST_F(Tools, WhileAColourIsAwaitedTheTextAndTheFloodWorkFirstAndTheShapesInstead)
{
    using enum ToolKind;
    lettering = std::nullopt;
    const struct {
        ToolKind tool;
        QList<QPoint> points;
        QString after;
        bool waits;
    } cases[] = {
        {flood, {{5, 5}}, ".K", false}, {text, {{25, 5}}, ".K", false},     {region, {{25, 5}}, ".K", false},
        {line, {{5, 5}}, "RKR", true},  {rectangle, {{5, 5}}, "RKR", true}, {pencil, {{25, 5}}, ".K", false},
    };
    for (const auto& [tool, points, after, waits] : cases) {
        beginOn(".KR");
        bench.awaitTransparentPick();
        bench.choose(tool);
        if (tool == region)
            stroke({{15, 5}, {16, 6}});
        stroke(points);
        EXPECT_EQ(canvas(), after) << int(tool);
        EXPECT_EQ(bench.awaitsTransparentPick(), waits) << int(tool);
        EXPECT_EQ(bench.tool(), waits ? tool : pencil) << int(tool);
    }
    EXPECT_EQ(questions, 1);
}

TEST_F(Tools, RedoSurvivesANewEditAndBothMarkTheIconModified)
{
    stroke({{5, 5}});
    icon.markSaved(icon.canvas(), "saved.ico");
    icon.UndoEdit();
    EXPECT_TRUE(icon.isModified());

    stroke({{15, 5}});
    icon.markSaved(icon.canvas(), "saved.ico");
    icon.RedoEdit();
    EXPECT_TRUE(icon.isModified());
    EXPECT_EQ(canvas(), "R");
    icon.UndoEdit();
    EXPECT_EQ(canvas(), ".R");
}

} // namespace

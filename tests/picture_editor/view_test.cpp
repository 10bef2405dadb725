// Scrolling, selecting with the mouse, and the history thumbnails.

#include "picture_editor/running_editor.h"

#include <QAction>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using namespace support;
using effects::Edges;

void moveMouse(QWidget& picture, QPointF point, Qt::MouseButtons held)
{
    QMouseEvent move(QEvent::MouseMove, point, picture.mapToGlobal(point), Qt::NoButton, held, {});
    QCoreApplication::sendEvent(&picture, &move);
}

void drag(QWidget& picture, QPoint from, QPointF to)
{
    QTest::mousePress(&picture, Qt::LeftButton, {}, from);
    moveMouse(picture, to, Qt::LeftButton);
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, from);
}

/// Gathers all that a widget is asked to paint.
struct PaintLog : QObject {
    explicit PaintLog(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    QRegion painted;
};

TEST(Selection, FollowsADragInAnyDirectionAndStopsAtThePicturesOutline)
{
    const struct {
        QPoint from;
        QPointF to;
        Edges edges;
        const char* readout;
    } drags[] = {
        {{50, 40}, {10, 70}, {10, 40, 50, 70}, "010 X 040         040 X 030"},
        {{50, 40}, {-30, -9}, {0, 0, 50, 40}, "000 X 000         050 X 040"},
        {{150, 60}, {900, 700}, {150, 60, 200, 100}, "150 X 060         050 X 040"},
        {{51, 41}, {51.5, 42.5}, {51, 41, 51, 43}, "051 X 041         000 X 002"},
    };
    RunningEditor editor;
    editor.open();
    for (const auto& [from, to, edges, readout] : drags) {
        drag(editor.control("Pic1"), from, to);
        EXPECT_EQ(editor.state().edges(), edges) << readout;
        EXPECT_EQ(editor.text("Label4"), QString("Selection:\n") + readout);
        EXPECT_TRUE(editor.control("Shape1").isVisible());
        EXPECT_EQ(editor.control("Shape1").pos(), QPoint(edges.left, edges.top));
    }
}

TEST(Selection, IsDroppedByAClickTheMenuOrTheToolbar)
{
    RunningEditor editor;
    editor.open();
    QWidget& picture = editor.control("Pic1");
    const std::function<void()> ways[] = {
        [&] { QTest::mouseClick(&picture, Qt::LeftButton); },
        [&] { QTest::mouseClick(&picture, Qt::RightButton); },
        [&] { editor.choose("mnuSel(1)"); },
        [&] { editor.choose("keySelectAll"); },
    };
    for (const auto& drop : ways) {
        QTest::keyClick(&picture, Qt::Key_A, Qt::ControlModifier);
        QTest::mouseClick(&picture, Qt::MiddleButton);
        moveMouse(picture, {5, 5}, Qt::LeftButton | Qt::RightButton);
        EXPECT_EQ(editor.state().edges(), (Edges{0, 0, 200, 100}));
        drop();
        EXPECT_EQ(editor.state().edges(), (Edges{0, 0, 199, 99}));
        EXPECT_FALSE(editor.control("Shape1").isVisible());
        EXPECT_FALSE(editor.window->menuItem("mnuSel(1)").isEnabled());
    }

    editor.user.answers();
    editor.choose("mnuSel(0)");
    EXPECT_EQ(editor.user.messages().back(),
              (Message{"Vistrelle", "No selection present", QMessageBox::Information}));
}

TEST(Selection, FrameRunsFromWhiteToBlack)
{
    RunningEditor editor;
    editor.open();
    editor.choose("mnuSel(2)");
    for (const QColor colour : {Qt::white, Qt::black})
        EXPECT_TRUE(
            eventually([&] { return editor.control("Pic1").grab().toImage().pixelColor(2, 0) == colour; }));
}

TEST(Selection, ReadsANegativeEdgeWithThreeDigitsAfterTheSign)
{
    const struct {
        int left, top;
        const char* readout;
    } places[] = {{-12, -5, "-012 X -005         200 X 100"}, {-150, 7, "-150 X 007         200 X 100"}};
    RunningEditor editor;
    editor.open();
    editor.choose("mnuSel(2)");
    editor.user.works("FColorEn", [&](QWidget& dialog) {
        for (const auto& [left, top, readout] : places) {
            find<QScrollBar>(dialog, "HScroll13(0)").setValue(left);
            find<QScrollBar>(dialog, "HScroll13(1)").setValue(top);
            EXPECT_EQ(editor.text("Label4"), QString("Selection:\n") + readout);
            EXPECT_EQ(find(dialog, "Label50(0)").property("text").toString(), QString(readout).first(4));
        }
        click(dialog, "Command3");
    });
    editor.choose("mnuSel(0)");
}

TEST(Viewport, ScrollsOnlyTheSideThatDoesNotFitAndGoesBackOnResize)
{
    RunningEditor editor;
    const QSize room = editor.control("PicX").size() - QSize(16, 16);
    editor.user.choosesFile(pictureFile("wide.bmp", testPicture(room + QSize(1, 0)))).answers();
    editor.choose("mnuFiles(0)");
    auto& across = find<QScrollBar>(*editor.window, "HS1");
    EXPECT_FALSE(editor.control("VS1").isEnabled());
    ASSERT_TRUE(across.isEnabled());

    across.triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_EQ(editor.control("Pic1").pos(), QPoint(-1, 0));

    editor.window->showNormal();
    editor.window->resize(100, 100);
    EXPECT_EQ(editor.window->size(), QSize(707, 390));
    EXPECT_EQ(editor.control("Pic1").pos(), QPoint(0, 0));
    EXPECT_TRUE(editor.control("VS1").isEnabled());
}

TEST(Viewport, PaintsNoMoreOfALongPictureThanIsInSight)
{
    RunningEditor editor;
    editor.open(testPicture({20000, 50}));
    QWidget& picture = editor.control("Pic1");
    find<QScrollBar>(*editor.window, "HS1").setValue(9000);

    PaintLog log(picture);
    drag(picture, {9100, 10}, {19000, 40});
    ASSERT_TRUE(eventually([&] { return !log.painted.isEmpty(); }));
    EXPECT_TRUE(QRect({9000, 0}, editor.control("PicX").size()).contains(log.painted.boundingRect()));
    EXPECT_EQ(editor.control("PicX").grab().toImage().pixel(7, 5), editor.state().picture().pixel(9007, 5));
}

TEST(History, AThumbnailShowsItsStepAndAClickGoesBackToIt)
{
    RunningEditor editor;
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    editor.open(red);
    for (const char* step : {"mnuInv(1)", "mnuInv(0)", "mnuInv(2)", "mnuInv(1)"})
        editor.choose(step);

    for (int slot = 0; const QColor colour : {Qt::cyan, Qt::green, Qt::yellow, Qt::red})
        EXPECT_EQ(editor.control(QString("Image1(%1)").arg(slot++)).grab().toImage().pixelColor(24, 24),
                  colour);
    EXPECT_FALSE(editor.control("Image1(4)").isEnabled());

    click(*editor.window, "Image1(2)");
    EXPECT_EQ(editor.state().picture().pixelColor(0, 0), Qt::yellow);
    EXPECT_FALSE(editor.control("Image1(1)").isEnabled());
    editor.choose("keyUndo");
    EXPECT_EQ(editor.state().picture(), red);
    EXPECT_FALSE(editor.window->menuItem("keyUndo").isEnabled());
}

} // namespace

// Importing an area of a larger picture, from a file and from the clipboard.

#include "icon_editor/files/file_bench.h"
#include "platform/settings.h"

#include <QPainter>
#include <QScrollBar>

namespace {

using namespace support;
using icon_editor::emptyCanvas;
using icon_editor::transparentColour;
using testing::IsEmpty;

QImage filled(QImage picture, const QRect& area, QRgb colour)
{
    QPainter(&picture).fillRect(area, QColor(colour));
    return picture;
}

QImage plain(int width, int height, QRgb colour)
{
    return filled(QImage(width, height, QImage::Format_RGB32), {0, 0, width, height}, colour);
}

void dragArea(QPoint from, QPoint to)
{
    dragMouse(find(awaitWindow("frmScroll"), "picInner"), from, to);
}

void pressImport(const QString& option = "OptRatio")
{
    QWidget& window = awaitWindow("frmSelect");
    click(window, option);
    click(window, "Command1");
}

bool importIsOpen()
{
    return shownWindow("frmScroll") || shownWindow("frmSelect");
}

constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb blue = qRgb(0, 0, 255);

TEST(Import, AFilesAreaIsFittedIntoTheMiddleOrFillsTheIcon)
{
    const struct {
        QRect area;
        const char* option;
        QRect onIcon;
    } cases[] = {{{5, 7, 40, 20}, "OptRatio", {0, 8, 32, 16}}, {{5, 7, 30, 40}, "OptRatio", {4, 0, 24, 32}},
                 {{5, 7, 33, 33}, "OptRatio", {0, 0, 32, 32}}, {{5, 7, 2, 100}, "OptRatio", {}},
                 {{5, 7, 3, 2}, "OptRatio", {0, 5, 32, 21}},   {{5, 7, 2, 100}, "OptFill", {0, 0, 32, 32}}};
    for (const auto& [area, option, onIcon] : cases) {
        FileBench bench;
        const QString path = writeBitmap("large.bmp", filled(plain(50, 110, blue), area, red));
        bench.open(path);
        EXPECT_EQ(bench.icon.canvas(), emptyCanvas());
        EXPECT_EQ(bench.icon.path(), "Untitled");
        dragArea(area.bottomRight() + QPoint(1, 1), area.topLeft());
        pressImport(option);
        bench.expectFresh(filled(emptyCanvas(), onIcon, red), path);
        EXPECT_FALSE(importIsOpen());
    }
}

TEST(Import, APictureOfTheCommandLineTakesTheIconsPlaceBeforeItsAreaIsChosen)
{
    platform::savePreferenceFlag("IcoLink", true);
    const QString path = writeBitmap("large.bmp", plain(40, 40, red));
    for (const bool imported : {true, false}) {
        FileBench bench("EN", "/open " + path);
        bench.files.start();
        awaitWindow("frmScroll");
        bench.expectFresh(emptyCanvas(), path);

        if (imported) {
            dragArea({0, 0}, {40, 40});
            pressImport("OptFill");
            bench.expectFresh(plain(32, 32, red), path);
            continue;
        }
        // Closed, the import leaves the empty canvas as the newest entry, and the icon before it is gone.
        awaitWindow("frmSelect").close();
        bench.expectFresh(emptyCanvas(), path);
        bench.icon.commit(plain(32, 32, blue));
        bench.icon.UndoEdit();
        EXPECT_EQ(bench.icon.canvas(), emptyCanvas());
        EXPECT_FALSE(bench.icon.canUndo());
    }
}

TEST(Import, ShrinkingMixesColoursButNeverToOrWithTheTransparentOne)
{
    const struct {
        QRgb left, right, result;
    } cases[] = {{red, blue, qRgb(128, 0, 128)},
                 {red, transparentColour, red},
                 {transparentColour, transparentColour, transparentColour},
                 {qRgb(190, 190, 190), qRgb(204, 204, 204), qRgb(196, 196, 196)}};
    for (const auto& [left, right, result] : cases) {
        const QImage picture = filled(plain(64, 64, right), {0, 0, 1, 64}, left);
        EXPECT_EQ(icon_editor::filling(picture, picture.rect()).pixel(0, 0), result);
    }
}

TEST(Import, APastedAreaKeepsItsSizeUpToTheIconsEvenWhereItIsTransparent)
{
    const QImage pasted = filled(gradient(50, 40), {0, 0, 20, 12}, transparentColour);
    const struct {
        QPoint from, to;
        const char* option;
        QImage piece;
    } cases[] = {{{5, 6}, {45, 26}, "OptRatio", pasted.copy(5, 6, 32, 20)},
                 {{44, 30}, {900, 900}, "OptRatio", pasted.copy(44, 30, 6, 10)},
                 {{16, 16}, {-9, -9}, "OptFill", pasted.copy(0, 0, 16, 16).scaled(32, 32)}};
    FileBench bench;
    for (const auto& test : cases) {
        QImage received;
        bench.files.fitPasted(pasted, [&](const QImage& piece) { received = piece; });
        dragArea(test.from, test.to);
        pressImport(test.option);
        EXPECT_TRUE(looksLike(received, test.piece));
    }
    bench.expectUntouched();
}

TEST(Import, AThinDragChoosesNothingAndKeepsAnEarlierArea)
{
    for (const char* language : {"EN", "SC"}) {
        FileBench bench(language);
        const QString path = writeBitmap("wide.bmp", gradient(33, 32));
        bench.open(path);
        EXPECT_THAT(cutOffCaptions(awaitWindow("frmSelect")), IsEmpty());
        dragArea({4, 4}, {5, 30});
        bench.user.answers();
        pressImport();
        EXPECT_EQ(bench.user.messages().back().text,
                  bench.suite.session().pick("Select an Area to Import.", "请选择要导入的区域"));

        dragArea({1, 0}, {33, 32});
        dragArea({4, 4}, {30, 5});
        pressImport();
        bench.expectFresh(gradient(33, 32).copy(1, 0, 32, 32), path);
    }
}

TEST(Import, ASmallPictureIsCentredAndALargeOneScrolls)
{
    FileBench bench;
    bench.files.fitPasted(gradient(100, 60), {});
    const QWidget& small = find(awaitWindow("frmScroll"), "picInner");
    EXPECT_LE((small.geometry().center() - small.parentWidget()->rect().center()).manhattanLength(), 2);

    bench.files.fitPasted(gradient(2000, 60), {});
    QWidget& window = awaitWindow("frmScroll");
    EXPECT_EQ(find(window, "picInner").geometry(), QRect(0, 0, 2000, 60));
    EXPECT_TRUE(eventually([&] { return !find(window, "vbarScroller").isVisible(); }));
    find<QScrollBar>(window, "hbarScroller").setValue(700);
    EXPECT_EQ(find(window, "picInner").x(), -700);
    EXPECT_EQ(awaitWindow("frmSelect").pos(), QPoint(0, window.height()));
}

TEST(Import, ClosingAnyWindowEndsItAndLeavesTheIcon)
{
    for (const char* window : {"frmScroll", "frmSelect", "Form1", "FWhole"}) {
        SCOPED_TRACE(window);
        FileBench bench;
        bench.open(writeBitmap("tall.bmp", gradient(20, 33)));
        dragArea({1, 1}, {9, 9});
        awaitWindow(window).close();
        EXPECT_FALSE(importIsOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bench.expectUntouched();
    }
}

TEST(Import, WorkDoneMeanwhileIsNotLostWithoutAQuestion)
{
    FileBench bench;
    const QString path = writeBitmap("large.bmp", gradient(64, 64));
    bench.open(path);
    bench.icon.commit(plain(32, 32, red));
    dragArea({1, 1}, {9, 9});
    bench.user.answers(QMessageBox::Yes).cancels();
    pressImport();
    EXPECT_TRUE(looksLike(bench.icon.canvas(), plain(32, 32, red)));

    bench.open(path);
    bench.user.answers(QMessageBox::No);
    bench.files.newIcon();
    EXPECT_FALSE(importIsOpen());
}

} // namespace

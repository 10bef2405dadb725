// Save As, with icotool and ImageMagick as the judges of what it writes.

#include "icon_editor/files/file_bench.h"
#include "platform/folders.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace support;
using icon_editor::flattened;
using testing::ElementsAre;
using testing::IsEmpty;

enum Type { ico, bmp, cur };

auto choosing(const QString& option)
{
    return [option](QWidget& dialog) {
        click(dialog, option);
        click(dialog, "cmdOK");
    };
}

void clickHotspot(QWidget& dialog, QPointF pixel)
{
    dragMouse(find(dialog, "picIco"), pixel, pixel);
}

QString listedByIcotool(const QString& path)
{
    return runTool("icotool", {"-l", path});
}

/// The canvas shows what icotool finds in the file, which is transparent exactly where the drawing was.
void expectSavedAs(const FileBench& bench, const QString& path)
{
    const QImage inFile = QImage::fromData(runTool("icotool", {"-x", "-o", "-", path}));
    ASSERT_TRUE(looksLike(bench.icon.canvas(), flattened(inFile)));
    for (const QImage drawn = drawing(); const QPoint pixel : {QPoint(0, 0), {30, 2}, {1, 0}, {2, 0}, {3, 0}})
        EXPECT_EQ(qAlpha(inFile.pixel(pixel)),
                  drawn.pixel(pixel) == icon_editor::transparentColour ? 0 : 255);
    EXPECT_EQ(bench.icon.path(), path);
    EXPECT_FALSE(bench.icon.isModified());
    EXPECT_TRUE(bench.icon.canUndo());
}

TEST(SaveAs, AnIconOfEachDepthComesBackThroughIcotool)
{
    const struct {
        int depth, length, tolerance;
    } cases[] = {{1, 326, 255}, {4, 766, 128}, {8, 2238, 24}, {24, 3262, 0}};
    for (const auto& [depth, length, tolerance] : cases) {
        SCOPED_TRACE(depth);
        FileBench bench;
        const QString path = homePath(QString("%1 bits.bmp").arg(depth));
        bench.user.choosesFile(path, ico).works("Form2", choosing(QString("opt%1Bit").arg(depth)));
        bench.files.saveAs();

        EXPECT_EQ(readFile(path).size(), length);
        EXPECT_TRUE(listedByIcotool(path).contains(QString("--bit-depth=%1 ").arg(depth)));
        expectSavedAs(bench, path);
        EXPECT_TRUE(looksLike(bench.icon.canvas(), drawing(), tolerance));
    }
}

TEST(SaveAs, ABitmapGetsNoExtensionAndKeepsEveryPixel)
{
    FileBench bench;
    bench.user.choosesFile(homePath("plain"), bmp);
    bench.files.saveAs();
    EXPECT_TRUE(looksLike(magickDecode(readFile(homePath("plain")), "bmp"), drawing()));
    EXPECT_EQ(bench.icon.path(), homePath("plain"));
    EXPECT_FALSE(bench.icon.isModified());
}

TEST(SaveAs, ACursorHasTheLastHotspotClicked)
{
    const struct {
        QMessageBox::StandardButton inColour;
        QPointF click;
        int length;
        const char* listing;
    } cases[] = {{QMessageBox::No, {0.5, 0}, 326, "--hotspot-x=0 --hotspot-y=0"},
                 {QMessageBox::Yes, {31.5, 7.5}, 3266, "--hotspot-x=31 --hotspot-y=7"}};
    for (const auto& test : cases) {
        FileBench bench;
        const QString path = homePath(QString("%1.cur").arg(test.length));
        bench.user.choosesFile(path, cur).answers(test.inColour).works("Form3", [&](QWidget& dialog) {
            EXPECT_THAT(cutOffCaptions(dialog), IsEmpty());
            clickHotspot(dialog, {9, 9});
            clickHotspot(dialog, test.click);
            const QPoint hotspot(int(test.click.x()), int(test.click.y()));
            EXPECT_EQ(find<QLineEdit>(dialog, "txtX").text(), QString::number(hotspot.x()));
            EXPECT_EQ(find(dialog, "picTestArea").cursor().hotSpot(), hotspot);
            dragMouse(find(dialog, "picIco"), {5, 5}, {32, 5});

            QWidget& testArea = find(dialog, "picTestArea");
            dragMouse(testArea, {5, 5}, {20, 10});
            sendMouse(testArea, QEvent::MouseMove, {21, 10});
            EXPECT_EQ(testArea.grab().toImage().pixel(20, 10), qRgb(0, 0, 255));
            EXPECT_EQ(testArea.grab().toImage().pixel(21, 10), qRgb(255, 255, 255));
            test.inColour == QMessageBox::Yes ? click(dialog, "cmdOK") : void(dialog.close());
        });
        bench.files.saveAs();

        EXPECT_EQ(readFile(path).size(), test.length);
        EXPECT_TRUE(listedByIcotool(path).contains(test.listing));
        expectSavedAs(bench, path);
        EXPECT_EQ(bool(looksLike(bench.icon.canvas(), drawing())), test.inColour == QMessageBox::Yes);

        EXPECT_EQ(readFile(platform::programFile("temp.ico")).size(), test.length);
        bench.editor.unload();
        EXPECT_FALSE(platform::programFileExists("temp.ico"));
    }
}

TEST(SaveAs, ClosingTheHotspotDialogBeforeAnyClickIsCancel)
{
    FileBench bench;
    const QString path = writeFile(homePath("old.cur"), "old");
    bench.user.choosesFile(path, cur).answers(QMessageBox::Yes).answers(QMessageBox::Yes);
    bench.user.works("Form3", [](QWidget& dialog) {
        dragMouse(find(dialog, "picIco"), {5, 5}, {-0.5, 5});
        click(dialog, "cmdOK");
        dialog.close();
    });
    bench.user.answers();
    bench.files.saveAs();

    EXPECT_EQ(bench.user.messages().back(),
              (Message{"Quellmoor LQS", "Hotspots not set.", QMessageBox::NoIcon}));
    EXPECT_EQ(readFile(path), "old");
    bench.expectUntouched();
}

TEST(SaveAs, TheDepthIsRememberedAfterOkAndForgottenOtherwise)
{
    for (const char* language : {"EN", "SC"}) {
        FileBench bench(language);
        const auto save = [&](const QString& name, const QString& proposed,
                              std::function<void(QWidget&)> steps) {
            const QString path = homePath(language + name);
            bench.user.choosesFile(path, ico).works("Form2", [=](QWidget& dialog) {
                EXPECT_TRUE(find<QRadioButton>(dialog, proposed).isChecked()) << qPrintable(name);
                EXPECT_THAT(cutOffCaptions(dialog), IsEmpty());
                steps(dialog);
            });
            bench.files.saveAs();
            return readFile(path).size();
        };
        EXPECT_EQ(save("first", "opt24Bit", choosing("opt4Bit")), 766);
        EXPECT_EQ(save("cancelled", "opt4Bit", [](QWidget& dialog) { click(dialog, "cmdCancel"); }), 0);
        EXPECT_EQ(save("again", "opt24Bit", choosing("opt1Bit")), 326);
        EXPECT_EQ(save("closed", "opt1Bit", [](QWidget& dialog) { dialog.close(); }), 3262);
    }
}

TEST(SaveAs, ProposesTheCurrentFilesName)
{
    FileBench bench;
    const std::pair<const char*, const char*> cases[] = {
        {"Untitled", "Created"}, {"/Icons/My.Icon.ICO", "my.icon"}, {"/my.icons/Plain", "Created"}};
    for (const auto& [current, proposed] : cases) {
        bench.icon.replace({}, current);
        bench.user.works("QFileDialog", [proposed = proposed](QWidget& dialog) {
            EXPECT_EQ(find<QLineEdit>(dialog, "fileNameEdit").text(), proposed);
            dialog.close();
        });
        bench.files.saveAs();
    }
}

TEST(SaveAs, AFailurePartWayIsShownAndLeavesTheOldFileAndTheIcon)
{
    for (const Type type : {ico, bmp, cur}) {
        SCOPED_TRACE(type);
        FileBench bench;
        const QString path = writeFile(homePath("work/old"), "old");
        std::optional<NearlyFullDisk> disk;
        bench.user.answers(QMessageBox::Yes).choosesFile(path, type).answers(QMessageBox::Yes);
        if (type == cur) {
            bench.user.answers(QMessageBox::Yes).works("Form3", [&](QWidget& dialog) {
                disk.emplace();
                clickHotspot(dialog, {3, 3});
            });
        } else {
            disk.emplace();
        }
        if (type == ico)
            bench.user.works("Form2", choosing("opt24Bit"));
        bench.user.answers();
        const bool closes = bench.files.mayClose();
        disk.reset();

        EXPECT_FALSE(closes);
        EXPECT_EQ(bench.user.messages().back(),
                  (Message{"Quellmoor LQS", "Error # 75 - The file cannot be written: File too large",
                           QMessageBox::Information}));
        EXPECT_EQ(readFile(path), "old");
        EXPECT_THAT(QDir(homePath("work")).entryList(QDir::Files | QDir::Hidden), ElementsAre("old"));
        bench.expectUntouched();
    }
}

} // namespace

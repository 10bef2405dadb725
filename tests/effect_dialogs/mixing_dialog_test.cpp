// The mixing dialog's lists, its thumbnail and the frame around that.

#include "controls/file_lists.h"
#include "controls/image.h"
#include "effect_dialogs/bevel.h"
#include "effect_dialogs/dialog_test.h"
#include "platform/folders.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

using namespace support;
using controls::DriveList;
using controls::FileList;
using controls::FolderList;

using Mixing = DialogTest;

TEST_F(Mixing, PreviewsOnlyTheSelectedFileAndAppliesTheLastPreview)
{
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(homePath("a.BMP"), "bmp"));
    writeFile(homePath("b.jpg"), "not a picture");
    writeFile(homePath("c.txt"), "not listed");

    work("mnuMix(8)", "FPicture", [&](QWidget& dialog) {
        find<FolderList>(dialog, "Dir1").setPath(homePath());
        EXPECT_EQ(texts(dialog, {"Label1(0)"}), "Pixel: 200 X 100");
        EXPECT_EQ(find(dialog, "Image1").size(), QSize(99, 49));
        slider(dialog, "HScroll1(0)").setNumber(10);
        click(dialog, "Option1(1)");
        click(dialog, "Command3");

        auto& files = find<FileList>(dialog, "File1");
        EXPECT_EQ(files.count(), 2);
        files.setCurrentRow(1);
        EXPECT_TRUE(find(dialog, "Command3").isEnabled());
        click(dialog, "Command1");
    });
    EXPECT_EQ(state.picture().pixel(150, 60), red.pixel(0, 0));
    EXPECT_EQ(state.picture().pixel(5, 5), original.pixel(5, 5));
}

TEST_F(Mixing, AFileThatDoesNotLoadLeavesTheLastPictureAndPreviewFollowsTheList)
{
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(homePath("a.bmp"), "bmp"));
    ASSERT_TRUE(QDir(homePath()).mkpath("broken/empty"));
    writeFile(homePath("broken/a.jpg"), "not a picture");
    writeFile(homePath("broken/b.gif"), "nor this");

    work("mnuMix(8)", "FPicture", [&](QWidget& dialog) {
        auto& folders = find<FolderList>(dialog, "Dir1");
        auto& files = find<FileList>(dialog, "File1");
        const auto shows = [&](const char* readout) {
            EXPECT_EQ(texts(dialog, {"Label1(0)"}), readout);
            EXPECT_EQ(find(dialog, "Image1").size(), QSize(99, 49));
        };
        folders.setPath(homePath());
        shows("Pixel: 200 X 100");
        const QImage thumbnail = find<controls::Image>(dialog, "Image1").picture().toImage();

        // First in the list, then clicked: the picture before stays, and so may be previewed.
        folders.setPath(homePath("broken"));
        shows("Pixel: 200 X 100");
        EXPECT_TRUE(find(dialog, "Command3").isEnabled());
        files.setCurrentRow(1);
        shows("Pixel: 200 X 100");
        EXPECT_EQ(find<controls::Image>(dialog, "Image1").picture().toImage(), thumbnail);
        EXPECT_TRUE(find(dialog, "Command3").isEnabled());

        folders.setPath(homePath("broken/empty"));
        EXPECT_FALSE(find(dialog, "Command3").isEnabled());
        folders.setPath(homePath("broken"));
        click(dialog, "Command3");
        click(dialog, "Command1");
    });
    EXPECT_NE(state.picture().pixel(150, 60), original.pixel(150, 60));
    EXPECT_EQ(state.UndoDepth(), 1);

    // The next opening lists the same folder, whose first file the readout's placeholder must not outlast.
    for (const auto& [language, readout] :
         {std::pair(shell::Language::lge, "Pixel: 200 X 100"), {shell::Language::lgc, "大小: 200 X 100"}}) {
        speak(language);
        work("mnuMix(8)", "FPicture", [&](QWidget& dialog) {
            EXPECT_EQ(texts(dialog, {"Label1(0)"}), readout);
            EXPECT_EQ(find(dialog, "Image1").size(), QSize(99, 49));
            EXPECT_TRUE(find(dialog, "Command3").isEnabled());
        });
    }
}

TEST_F(Mixing, DecodesTheChosenFileWhileTheWindowsGoOn)
{
    ASSERT_TRUE(QImage(200, 100, QImage::Format_RGB32).save(homePath("a.bmp"), "bmp"));
    ASSERT_TRUE(QImage(64, 48, QImage::Format_RGB32).save(homePath("b.bmp"), "bmp"));
    work("mnuMix(8)", "FPicture", [&](QWidget& dialog) {
        find<FolderList>(dialog, "Dir1").setPath(homePath());
        QString shownMeanwhile;
        // Posted before the decoding ends, so it is handled before the wait for that can be.
        QMetaObject::invokeMethod(
            &dialog, [&] { shownMeanwhile = texts(dialog, {"Label1(0)"}); }, Qt::QueuedConnection);
        find<FileList>(dialog, "File1").setCurrentRow(1);
        EXPECT_EQ(shownMeanwhile, "Pixel: 200 X 100");
        EXPECT_EQ(texts(dialog, {"Label1(0)"}), "Pixel: 064 X 048");
    });
}

TEST_F(Mixing, AStretchedPictureBringsNoNewColoursAndItsBlackAndTransparentPartsLeaveThePictureAlone)
{
    runTool("convert", {"-size", "7x5", "xc:none", "-fill", "red", "-draw", "rectangle 2,1 4,3",
                        homePath("figure.gif")});
    runTool("convert", {"-size", "7x5", "xc:black", "-fill", "red", "-draw", "rectangle 2,1 4,3",
                        homePath("outlined.bmp")});
    for (const int row : {0, 1}) {
        work("mnuMix(8)", "FPicture", [&](QWidget& dialog) {
            find<FolderList>(dialog, "Dir1").setPath(homePath());
            find<FileList>(dialog, "File1").setCurrentRow(row);
            click(dialog, "Command3");
            click(dialog, "Command1");
        });
        QSet<QRgb> colours;
        for (int y = 0; y < state.picture().height(); ++y) {
            for (int x = 0; x < state.picture().width(); ++x)
                colours.insert(state.picture().pixel(x, y));
        }
        EXPECT_EQ(colours.size(), 2) << row;
        EXPECT_TRUE(colours.contains(original.pixel(0, 0))) << row;
        EXPECT_EQ(state.picture().pixel(0, 0), original.pixel(0, 0)) << row;
        state.UndoLastEffect();
    }
}

TEST_F(Mixing, TheDriveBoxNamesTheDriveThatHoldsTheFolderList)
{
    work("mnuMix(8)", "FPicture", [&](QWidget& dialog) {
        const auto& drive = find<DriveList>(dialog, "Drive1");
        auto& folders = find<FolderList>(dialog, "Dir1");
        EXPECT_EQ(folders.path(), platform::programFolder());
        EXPECT_NE(drive.drive(), QDir::homePath());
        EXPECT_TRUE(folders.path().startsWith(drive.drive())) << qPrintable(drive.drive());
        folders.setPath(homePath("."));
        EXPECT_EQ(drive.drive(), QDir::homePath());
        folders.setPath(QDir::rootPath());
        EXPECT_EQ(drive.drive(), QDir::rootPath());
    });

    // Patterns take the lists back to the program folder, and the drive box with them.
    work("mnuMix(8)", "FPicture",
         [&](QWidget& dialog) { find<FolderList>(dialog, "Dir1").setPath(homePath()); });
    work("mnuMix(9)", "FPicture", [&](QWidget& dialog) {
        EXPECT_EQ(find<FolderList>(dialog, "Dir1").path(), platform::programFile("Patterns"));
        EXPECT_EQ(find<DriveList>(dialog, "Drive1").drive(), platform::driveOf(platform::programFolder()));
    });
}

TEST_F(Mixing, DeepFoldersKeepTheirNamesReadableAndShowACutOneWholeUnderThePointer)
{
    const QString deep = homePath("Deep/Lumquist");
    const QString longName = "Pictures of the summer by the sea";
    for (const QString& folder : QStringList{"Help", "Patterns", "Skin", longName})
        ASSERT_TRUE(QDir(deep).mkpath(folder));
    work("mnuMix(8)", "FPicture", [&](QWidget& dialog) {
        auto& folders = find<FolderList>(dialog, "Dir1");
        ASSERT_TRUE(folders.setPath(deep));
        EXPECT_EQ(folders.width(), 118);
        ASSERT_GE(QDir::cleanPath(deep).count('/'), 5);
        QStringList wholeUnderPointer;
        for (int row = 0; row < folders.count(); ++row) {
            QListWidgetItem* item = folders.item(row);
            folders.scrollToItem(item);
            const QPoint point = folders.visualItemRect(item).center();
            QHelpEvent hover(QEvent::ToolTip, point, folders.viewport()->mapToGlobal(point));
            QApplication::sendEvent(folders.viewport(), &hover);
            if (QToolTip::isVisible()) {
                wholeUnderPointer << QToolTip::text();
                QToolTip::hideText();
                ASSERT_TRUE(eventually([] { return !QToolTip::isVisible(); }));
            }
        }
        // The test's own folder has a long name too.
        EXPECT_TRUE(wholeUnderPointer.contains(longName)) << qPrintable(wholeUnderPointer.join(", "));
        for (const char* name : {"home", "Deep", "Lumquist", "Help", "Patterns", "Skin"})
            EXPECT_FALSE(wholeUnderPointer.contains(name)) << name;
    });
}

TEST_F(Mixing, PatternsOpenInTheirFolderUnlessItIsMissing)
{
    speak(shell::Language::lgc);
    QImage basket;
    work("mnuMix(9)", "FPicture", [&](QWidget& dialog) {
        auto& files = find<FileList>(dialog, "File1");
        EXPECT_EQ(files.count(), 12);
        EXPECT_EQ(texts(dialog, {"Label1(0)"}), "大小: 064 X 064");
        for (int row = files.count() - 1; row >= 0; --row) {
            files.setCurrentRow(row);
            EXPECT_TRUE(find(dialog, "Command3").isEnabled()) << qPrintable(files.selectedFile());
        }
        basket = find<controls::Image>(dialog, "Image1").picture().toImage();
        find<FolderList>(dialog, "Dir1").setPath(homePath());
        EXPECT_FALSE(find(dialog, "Command3").isEnabled());
    });

    // The basket stays, and so does its size, when the first pattern cannot be read at the next opening.
    writeFile(platform::programFile("Patterns/Abstract.bmp"), "not a picture");
    work("mnuMix(9)", "FPicture", [&](QWidget& dialog) {
        EXPECT_EQ(find<FileList>(dialog, "File1").selectedFile(),
                  platform::programFile("Patterns/Abstract.bmp"));
        EXPECT_EQ(texts(dialog, {"Label1(0)"}), "大小: 064 X 064");
        EXPECT_EQ(find<controls::Image>(dialog, "Image1").picture().toImage(), basket);
        find<FolderList>(dialog, "Dir1").setPath(homePath());
    });

    ASSERT_TRUE(QDir(platform::programFile("Patterns")).removeRecursively());
    work("mnuMix(9)", "FPicture", [](QWidget& dialog) {
        EXPECT_EQ(find<FolderList>(dialog, "Dir1").path(), QDir::homePath());
        EXPECT_FALSE(find(dialog, "Command3").isEnabled());
    });
}

TEST(ThreeDimensionalFrame, ShadesItsRingsByStyle)
{
    using enum effect_dialogs::Bevel;
    using enum effect_dialogs::Band;
    const QColor back(30, 100, 250);
    const QHash<QRgb, char> letters{
        {qRgb(94, 164, 255), 'L'}, {qRgb(0, 36, 186), 'D'}, {back.rgb(), 'b'}, {qRgb(0, 0, 0), '.'}};
    const struct {
        effect_dialogs::Bevel style;
        effect_dialogs::Band band;
        int distance;
        const char* diagonal;
    } cases[] = {
        {Ridge, Open, 2, "L.D...L.D"},    {Groove, Open, 2, "D.L...D.L"}, {Raised, Filled, 2, "LLL...DDD"},
        {Sunken, Filled, 1, ".DD...LL."}, {Flat, Open, 2, "b.b...b.b"},   {Ridge, Open, 0, "..D...L.."},
    };
    for (const auto& row : cases) {
        QImage surface(9, 9, QImage::Format_RGB32);
        surface.fill(Qt::black);
        QPainter painter(&surface);
        Draw3DFrame(painter, back, {3, 3, 2, 2}, row.distance, row.style, row.band);
        std::string diagonal;
        for (int i = 0; i < surface.width(); ++i)
            diagonal += letters.value(surface.pixel(i, i), '?');
        EXPECT_EQ(diagonal, row.diagonal);
    }
}

} // namespace

// The windows that make and play animated cursors.

#include "controls/file_lists.h"
#include "formats/animated_cursor.h"
#include "formats/bounded_decoding.h"
#include "formats/decoding.h"
#include "formats/pictures.h"
#include "icon_editor/files/dialog_memory.h"
#include "icon_editor/files/file_bench.h"
#include "icon_editor/widgets/pixel_box.h"
#include "platform/folders.h"
#include "support/held_input.h"

#include <QDir>
#include <QLineEdit>
#include <QMenuBar>

#include <chrono>

namespace {

using namespace support;
using icon_editor::ComDiaSettings;
using testing::IsEmpty;

constexpr QPoint firstHotspot(3, 4);
constexpr QPoint secondHotspot(30, 1);

QByteArray cursor(QPoint hotspot)
{
    return formats::cursorFromIcon(formats::encodeIcon(drawing(), 24), hotspot);
}

QByteArray cursorOf(QRgb colour)
{
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(colour);
    return formats::cursorFromIcon(formats::encodeIcon(picture, 24), {});
}

bool pointerComesTo(QPoint hotspot)
{
    return eventually([=] {
        return QApplication::overrideCursor() && QApplication::overrideCursor()->hotSpot() == hotspot;
    });
}

bool holdsTheMouse()
{
    return QApplication::overrideCursor() || QWidget::mouseGrabber();
}

void clickRow(QListWidget& list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

struct CursorMaker : testing::Test, FileBench {
    CursorMaker()
    {
        writeFile(homePath("a.cur"), cursor(firstHotspot));
        writeFile(homePath("B.CUR"), cursor(secondHotspot));
        writeFile(homePath("c.ico"), "not listed");
        files.createAnimatedCursor();
    }

    QWidget& window() { return awaitWindow("frmAni"); }

    void add(std::initializer_list<int> rows)
    {
        for (const int row : rows) {
            clickRow(find<QListWidget>(window(), "fleFile"), row);
            click(window(), "cmdAdd");
        }
    }

    void create(const QString& interval)
    {
        find<QLineEdit>(window(), "txtInterval").setText(interval);
        click(window(), "cmdCreate");
    }
};

TEST_F(CursorMaker, WritesTheListedFramesAndPlaysThemUntilTheClick)
{
    EXPECT_THAT(cutOffCaptions(window()), IsEmpty());
    EXPECT_EQ(find<QListWidget>(window(), "fleFile").count(), 2);
    add({1, 0, 0, 1});
    clickRow(find<QListWidget>(window(), "lstFiles"), 1);
    click(window(), "cmdDelete");

    const std::pair<const char*, quint32> rates[] = {{"5", 1}, {" 29.9 ms", 2}, {"100", 10}};
    for (const auto& [interval, rate] : rates) {
        const QString path = homePath(QString::number(rate));
        user.choosesFile(path);
        create(interval);
        EXPECT_EQ(readFile(path),
                  formats::encodeAnimatedCursor(
                      {cursor(secondHotspot), cursor(firstHotspot), cursor(secondHotspot)}, rate));
        EXPECT_EQ(QWidget::mouseGrabber(), &window());
        EXPECT_TRUE(pointerComesTo(firstHotspot) && pointerComesTo(secondHotspot) &&
                    pointerComesTo(firstHotspot));
        click(window(), "cmdExit");
        EXPECT_FALSE(holdsTheMouse());
        ASSERT_TRUE(shownWindow("frmAni")) << "the click only ends the test";
    }
    EXPECT_EQ(ComDiaSettings().value("cdAniDirSetting"), QDir::homePath() + '/');
}

TEST_F(CursorMaker, TheWindowsGoOnWorkingWhileTheFramesAreRead)
{
    const auto& preview = find<icon_editor::PixelBox>(window(), "picPrev");
    clickRow(find<QListWidget>(window(), "fleFile"), 0);
    EXPECT_TRUE(eventually([&] { return !preview.picture().isNull(); }));
    click(window(), "cmdAdd");

    const QString path = homePath("made.ani");
    user.choosesFile(path);
    EXPECT_GT(momentsWhile([&] { return !QFile::exists(path); }, [&] { create("10"); }), 0);
    EXPECT_TRUE(holdsTheMouse());
    click(window(), "cmdExit");
}

TEST_F(CursorMaker, ClosesWhileAPreviewIsReadWhichIsThenDropped)
{
    HeldDecodes held;
    QPointer<QWidget> maker = &window();
    held.during([&] { clickOn(find(*maker, "cmdExit")); });
    clickRow(find<QListWidget>(*maker, "fleFile"), 0);
    EXPECT_TRUE(eventually([&] { return !maker && editor.isVisible(); }));
    EXPECT_TRUE(eventually([&] { return held.isDone(); }));

    // The editor that it stands in for goes away, taking it along.
    files.createAnimatedCursor();
    maker = &window();
    held.during([&] { editor.unload(); });
    clickRow(find<QListWidget>(*maker, "fleFile"), 0);
    EXPECT_TRUE(eventually([&] { return !maker && held.isDone(); }));
    EXPECT_EQ(held.started(), 2);
}

TEST_F(CursorMaker, ThePreviewFollowsTheListWhileAFileIsReadAndShowsOnlyTheLatest)
{
    const QRgb colours[] = {qRgb(200, 30, 30),  qRgb(30, 200, 30),  qRgb(30, 30, 200),
                            qRgb(200, 200, 30), qRgb(30, 200, 200), qRgb(200, 30, 200)};
    for (int i = 0; i < 6; ++i)
        writeFile(homePath(QString("many/%1.cur").arg(i)), cursorOf(colours[i]));
    find<controls::FolderList>(window(), "drDir").setPath(homePath("many"));
    auto& list = find<QListWidget>(window(), "fleFile");
    ASSERT_EQ(list.count(), 6);
    const auto& preview = find<icon_editor::PixelBox>(window(), "picPrev");
    const auto shows = [&](QRgb colour) {
        return !preview.picture().isNull() && preview.picture().pixel(16, 16) == colour;
    };

    // The user goes down the list while the first file is read. That read is stale when it ends, and the
    // second read is of the file selected by then.
    HeldDecodes held;
    held.during([&] {
            for (int press = 0; press < 5; ++press)
                pressKey(window().windowHandle(), Qt::Key_Down);
            EXPECT_TRUE(eventually([&] { return list.currentRow() == 5; }));
        })
        .during([&] { EXPECT_TRUE(preview.picture().isNull()) << "a stale read is shown"; });
    list.setFocus();
    clickRow(list, 0);
    EXPECT_TRUE(eventually([&] { return shows(colours[5]) && held.isDone(); }));
    EXPECT_EQ(held.started(), 2);

    // With no read under way, a selection is read at once.
    pressKey(window().windowHandle(), Qt::Key_Up);
    EXPECT_TRUE(eventually([&] { return shows(colours[4]); }));
    EXPECT_EQ(held.started(), 3);
}

TEST_F(CursorMaker, SaysWhatIsMissingBeforeAskingForAFile)
{
    const auto expectComplaint = [&](const auto& step, const QString& text, QMessageBox::Icon icon) {
        user.answers();
        step();
        EXPECT_EQ(user.messages().back(), (Message{" Icotrellis ", text, icon}));
    };
    expectComplaint([&] { click(window(), "cmdAdd"); }, "You must select a file to add !",
                    QMessageBox::Warning);
    expectComplaint([&] { create("10"); }, "Please, select some files !", QMessageBox::Warning);
    for (const char* interval : {"0", "", "x10", "-20", "0.9"})
        expectComplaint([&] { create(interval); }, "Invalid interval", QMessageBox::Critical);
}

TEST_F(CursorMaker, ABadFrameOrAFullDiskLeavesTheOldFile)
{
    add({0, 1});
    const QString path = writeFile(homePath("old.ani"), "old");
    const auto expectFailure = [&](const QString& text) {
        user.choosesFile(path).answers(QMessageBox::Yes).answers();
        create("10");
        EXPECT_EQ(user.messages().back(), (Message{" Icotrellis ", text, QMessageBox::Critical}));
        EXPECT_EQ(readFile(path), "old");
        EXPECT_FALSE(holdsTheMouse());
    };
    {
        const NearlyFullDisk disk;
        expectFailure("The file cannot be written: File too large");
    }
    const QString frame = writeBitmap("B.CUR", drawing());
    expectFailure("The file is not a cursor or an icon.\n\n" + frame);
    QFile::remove(frame);
    expectFailure("The file does not exist.\n\n" + frame);
}

TEST_F(CursorMaker, FramesTooLargeTogetherAreRefusedBeforeAnyIsReadAndLeaveTheOldFile)
{
    // Each is half the longest file that is read back, and a hole on the disk: read, it would be refused.
    for (const char* name : {"long/a.cur", "long/b.cur"}) {
        QFile frame(writeFile(homePath(name), {}));
        ASSERT_TRUE(frame.resize(formats::longestFile() / 2));
    }
    find<controls::FolderList>(window(), "drDir").setPath(homePath("long"));
    for (const int row : {0, 1}) {
        find<QListWidget>(window(), "fleFile").setCurrentRow(row);
        click(window(), "cmdAdd");
    }

    const QString path = writeFile(homePath("old.ani"), "old");
    user.choosesFile(path).answers(QMessageBox::Yes).answers();
    create("10");
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(
        user.messages().back(),
        (Message{
            " Icotrellis ",
            "The frames together are too large for an animated cursor. The limit is 1,280,000,000 bytes.",
            QMessageBox::Critical}));
    EXPECT_EQ(readFile(path), "old");
    EXPECT_FALSE(holdsTheMouse());
}

TEST_F(CursorMaker, StandsInForTheEditorAndReopensInItsFolderWithNoFrames)
{
    const auto showsEditorsMenu = [&] {
        return suite.shellWindow().menuBar()->actions().contains(editor.menus().front()->menuAction());
    };
    EXPECT_FALSE(editor.isVisible() || showsEditorsMenu());
    add({0});
    writeFile(homePath("more/only.cur"), cursor(firstHotspot));
    auto& folders = find<controls::FolderList>(window(), "drDir");
    folders.setPath(QDir::homePath());
    const QPoint more = folders.visualItemRect(folders.item(folders.count() - 1)).center();
    QTest::mouseClick(folders.viewport(), Qt::LeftButton, {}, more);
    QTest::mouseDClick(folders.viewport(), Qt::LeftButton, {}, more);
    QTest::mouseRelease(folders.viewport(), Qt::LeftButton, {}, more);
    click(window(), "cmdCancel");
    EXPECT_TRUE(editor.isVisible() && showsEditorsMenu());

    files.createAnimatedCursor();
    EXPECT_EQ(find<controls::FolderList>(window(), "drDir").path(), homePath("more"));
    EXPECT_EQ(find<QListWidget>(window(), "fleFile").count(), 1);
    EXPECT_EQ(find<QListWidget>(window(), "lstFiles").count(), 0);
}

TEST_F(CursorMaker, TheDriveBoxNamesTheDriveOfTheOpenFolderAndIsStoredSo)
{
    auto& folders = find<controls::FolderList>(window(), "drDir");
    auto& drives = find<controls::DriveList>(window(), "drvDrive");
    ASSERT_EQ(drives.drive(), QDir::homePath());
    const QString above = QFileInfo(QDir::homePath()).path();
    ASSERT_NE(platform::driveOf(above), QDir::homePath());

    const QPoint up = folders.visualItemRect(folders.item(folders.currentRow() - 1)).center();
    QTest::mouseClick(folders.viewport(), Qt::LeftButton, {}, up);
    QTest::mouseDClick(folders.viewport(), Qt::LeftButton, {}, up);
    QTest::mouseRelease(folders.viewport(), Qt::LeftButton, {}, up);
    ASSERT_EQ(folders.path(), above);
    EXPECT_EQ(drives.drive(), platform::driveOf(above));
    EXPECT_EQ(ComDiaSettings().value("drvDriveSetting"), platform::driveOf(above));
    EXPECT_EQ(ComDiaSettings().value("drDirSetting"), above);

    // Choosing a drive opens it, and the folder list stays where it is put.
    ASSERT_EQ(drives.findText(QDir::homePath()), drives.currentIndex() - 1);
    QTest::keyClick(&drives, Qt::Key_Up);
    EXPECT_EQ(folders.path(), QDir::homePath());
    click(window(), "cmdCancel");

    files.createAnimatedCursor();
    EXPECT_EQ(find<controls::FolderList>(window(), "drDir").path(), above);
    EXPECT_EQ(find<controls::DriveList>(window(), "drvDrive").drive(), platform::driveOf(above));
}

TEST(CursorViewer, GivesTheMouseBackHoweverTheTestEnds)
{
    const QString sound =
        writeFile(homePath("a.ani"), formats::encodeAnimatedCursor({cursor(firstHotspot)}, 1));
    const QString damaged = writeFile(homePath("b.ani"), readFile(sound).chopped(100));
    for (const char* language : {"EN", "SC"}) {
        FileBench bench(language);
        const auto play = [&](const QString& path) {
            bench.user.choosesFile(path);
            click(awaitWindow("ViewAni"), "cmdOpen");
            ASSERT_TRUE(holdsTheMouse());
        };
        bench.files.viewAnimatedCursor();
        EXPECT_THAT(cutOffCaptions(awaitWindow("ViewAni")), IsEmpty());

        play(damaged);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
        bench.user.works("QFileDialog", [](QWidget& dialog) {
            EXPECT_FALSE(holdsTheMouse());
            dialog.close();
        });
        QTest::keyClick(&find(awaitWindow("ViewAni"), "cmdOpen"), Qt::Key_Space);

        EXPECT_GT(momentsWhile([] { return !holdsTheMouse(); }, [&] { play(sound); }), 0);
        QTest::keyClick(&awaitWindow("ViewAni"), Qt::Key_Escape);
        EXPECT_FALSE(holdsTheMouse());
        EXPECT_TRUE(bench.editor.isVisible());

        bench.files.viewAnimatedCursor();
        play(sound);
        bench.suite.shellWindow().close();
        EXPECT_TRUE(bench.finished);
        EXPECT_FALSE(holdsTheMouse() || shownWindow("ViewAni"));
    }
}

} // namespace

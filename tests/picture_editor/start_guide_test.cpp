// The mode's start: the splash, the start guide and the hand-over to the open command.

#include "picture_editor/hand_over_file.h"
#include "picture_editor/running_editor.h"
#include "platform/settings.h"
#include "shell/thumbnail.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using namespace support;
using picture_editor::handOverFile;
using picture_editor::takeHandedOverPath;

/// Browses to the file, lets `inspect` see the guide, and finishes.
void chooseInGuide(
    RunningEditor& editor, const QString& path,
    const std::function<void(QWidget&)>& inspect = [](QWidget&) {})
{
    editor.user
        .works("SProject",
               [&](QWidget& guide) {
                   click(guide, "Command2");
                   inspect(guide);
                   click(guide, "Command1");
               })
        .choosesFile(path);
    editor.choose("mnuFiles(5)");
}

TEST(StartGuide, FollowsTheSplashUntilItIsSwitchedOff)
{
    RunningEditor editor;
    editor.window->close();
    editor.user.works("SProject", [](QWidget& guide) {
        EXPECT_FALSE(shownWindow("FAbout"));
        EXPECT_FALSE(find(guide, "Command1").isEnabled());
        QTest::mouseClick(guide.childAt(find(guide, "Label2").mapTo(&guide, QPoint(60, 8))), Qt::LeftButton);
        click(guide, "quit");
    });
    editor.suite.StartPictureMode();
    EXPECT_TRUE(shownWindow("FAbout"));
    ASSERT_TRUE(eventually([&] { return editor.user.isDone() && !shownWindow("SProject"); }));
    EXPECT_EQ(platform::preference("Way"), "1");
    EXPECT_TRUE(find(awaitWindow("FMain"), "Run2").isVisible());

    awaitWindow("FMain").close();
    editor.suite.StartPictureMode();
    QWidget& window = awaitWindow("FMain");
    editor.user.works("SProject", [](QWidget& guide) {
        EXPECT_TRUE(find<QCheckBox>(guide, "Start1").isChecked());
        click(guide, "Start1");
        click(guide, "Command3");
    });
    choose(window, "mnuFiles(5)");
    EXPECT_EQ(platform::preference("Way"), "");
}

TEST(StartGuide, HandsItsPictureToTheOpenCommandAndLeavesTheUsersFilesAlone)
{
    for (const char* language : {"EN", "SC"}) {
        RunningEditor editor(language);
        const QString usersOwn = writeFile(homePath("Temp.ini"), "mine");
        const QString path = pictureFile("sea, 海.jpg", testPicture({110, 50}));
        chooseInGuide(editor, path, [&](QWidget& guide) {
            EXPECT_TRUE(find<QLabel>(guide, "Label7").text().endsWith("110 X 050"));
            EXPECT_EQ(find(guide, "Image3").size(), QSize(99, 45));
            EXPECT_NE(find(guide, "Label6").isVisible(), editor.suite.session().isChinese());
            EXPECT_THAT(cutOffCaptions(guide), testing::IsEmpty());
        });
        EXPECT_EQ(readFile(handOverFile()), '"' + path.toUtf8() + "\"\r\n");
        EXPECT_FALSE(editor.control("Run2").isVisible());

        click(*editor.window, "Run1");
        EXPECT_EQ(editor.window->windowTitle(), "sea, 海.jpg - Vistrelle");
        EXPECT_FALSE(QFile::exists(handOverFile()));
        EXPECT_EQ(readFile(usersOwn), "mine");
    }
}

TEST(StartGuide, EmptiesTheEditorFirst)
{
    RunningEditor editor;
    editor.open();
    editor.choose("mnuCol(9)");
    editor.user.answers(QMessageBox::No).cancels();
    editor.choose("mnuFiles(5)");

    EXPECT_TRUE(editor.control("Run2").isVisible());
    EXPECT_FALSE(editor.control("PicX").isVisible());
    EXPECT_FALSE(editor.control("Image1(0)").isEnabled());
    EXPECT_EQ(editor.text("Label1") + editor.text("Label4"), "");
    EXPECT_EQ(editor.window->windowTitle(), "Vistrelle");
}

TEST(StartGuide, AnUnreadableOrVanishedChoiceIsReportedByTheOpenThatFollows)
{
    RunningEditor editor;
    chooseInGuide(editor, writeFile(homePath("notes.bmp"), "no picture"),
                  [](QWidget& guide) { EXPECT_FALSE(find(guide, "Image3").isVisible()); });
    editor.user.answers();
    click(*editor.window, "Run1");
    EXPECT_TRUE(editor.user.messages().back().text.contains("notes.bmp"));

    chooseInGuide(editor, pictureFile("sea.bmp"));
    QFile::remove(handOverFile());
    editor.user.answers().cancels();
    editor.choose("mnuFiles(0)");
    EXPECT_EQ(editor.user.messages().back().title, "No project");
    EXPECT_FALSE(editor.window->hasPicture());
    EXPECT_TRUE(editor.control("Run1").isVisible());
    EXPECT_FALSE(editor.control("Run2").isVisible());

    editor.user.answers().choosesFile(pictureFile("sea.bmp"));
    click(*editor.window, "Run1");
    EXPECT_EQ(editor.user.messages().back().title, "No project");
    EXPECT_TRUE(editor.window->hasPicture());
    EXPECT_FALSE(editor.control("Run1").isVisible() || editor.control("Run2").isVisible());
}

TEST(StartGuide, GoesOnAnsweringWhileItsThumbnailDecodes)
{
    RunningEditor editor;
    const QString path = largePhotoFile("large.jpg");
    bool answeredMeanwhile = false;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (QWidget* guide = shownWindow("SProject"))
            answeredMeanwhile |=
                find<QLineEdit>(*guide, "Text1").text() == path && !find(*guide, "Image3").isVisible();
    });
    watch.start(0);
    chooseInGuide(editor, path, [](QWidget& guide) { EXPECT_TRUE(find(guide, "Image3").isVisible()); });
    EXPECT_TRUE(answeredMeanwhile);
    EXPECT_FALSE(shownWindow("FLoading"));
}

TEST(StartGuide, StaysOpenWhenItCannotHandOver)
{
    RunningEditor editor;
    QDir().mkpath(handOverFile());
    editor.user
        .works("SProject",
               [](QWidget& guide) {
                   click(guide, "Command2");
                   click(guide, "Command1");
                   click(guide, "Command3");
               })
        .choosesFile(pictureFile("sea.bmp"))
        .answers();
    editor.choose("mnuFiles(5)");
    EXPECT_FALSE(editor.control("Run1").isVisible());
}

TEST(HandOverFile, CarriesAnyPathAndYieldsTheLastField)
{
    for (const QString path : {"/a \"b\",\"c\".jpg", "/line\r\nbreak\"", " /图 片.gif "}) {
        ASSERT_TRUE(picture_editor::handOver(path));
        EXPECT_EQ(takeHandedOverPath(), path);
    }
    for (const char* text : {"\"/first\"\r\n\"/second\"\r\n", "/first,/second\r\n", "\"/first\", /second"}) {
        writeFile(handOverFile(), text);
        EXPECT_EQ(takeHandedOverPath(), "/second") << text;
    }
}

TEST(HandOverFile, OfMegabytesIsNoneAndALongPathIsQuotedByItsEnds)
{
    RunningEditor editor;
    chooseInGuide(editor, pictureFile("sea.bmp"));
    writeFile(handOverFile(), '"' + QByteArray(10'000'000, 'a') + "\"\r\n");
    editor.user.answers().cancels();
    click(*editor.window, "Run1");
    EXPECT_EQ(editor.user.messages().back().title, "No project");
    EXPECT_FALSE(QFile::exists(handOverFile()));

    // Both cuts fall inside a character that takes two code units.
    const QString path = '/' + QString("😀").repeated(3000) + ".jpeg";
    ASSERT_TRUE(picture_editor::handOver(path));
    editor.user.answers();
    click(*editor.window, "Run1");
    const QString quoted = path.first(119) + "…" + path.last(119);
    EXPECT_TRUE(editor.user.messages().back().text.startsWith("Cannot open \"" + quoted + "\".\n\n"))
        << qPrintable(editor.user.messages().back().text.first(300));
}

TEST(Thumbnail, ShrinksInStepsOfATenth)
{
    const std::pair<QSize, QRect> cases[] = {
        {{100, 100}, {27, 187, 100, 100}},  {{101, 50}, {31, 214, 91, 45}},
        {{200, 100}, {27, 212, 99, 49}},    {{640, 480}, {27, 199, 100, 75}},
        {{3000, 2000}, {27, 203, 100, 67}}, {{201, 1}, {27, 237, 100, 0}},
    };
    for (const auto& [picture, fitted] : cases)
        EXPECT_EQ(shell::FitThumbnail(picture, {27, 187}), fitted) << picture.width();
}

} // namespace

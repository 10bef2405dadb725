// Opening, saving and closing, and above all what happens to the picture when one of them fails.

#include "controls/file_lists.h"
#include "effects/patterns/effect_catalogue.h"
#include "formats/jpegs.h"
#include "formats/metafiles.h"
#include "picture_editor/running_editor.h"
#include "platform/decoder/suite_side.h"
#include "platform/settings.h"
#include "shell/shell_menus.h"
#include "shell/shell_window.h"
#include "support/held_input.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gmock/gmock.h>

namespace {

using namespace support;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// Runs `steps` once, inside the wait for the next picture that the editor reads.
class WhileReading : public QObject {
public:
    explicit WhileReading(std::function<void()> steps) : steps_(std::move(steps))
    {
        qApp->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The wait box comes up just before the reading starts, so what is posted now is handled during it.
        if (event->type() == QEvent::Show && watched->objectName() == "FLoading" && steps_)
            QTimer::singleShot(0, this, std::exchange(steps_, {}));
        return false;
    }

    std::function<void()> steps_;
};

/// The picture that an open reads while the test plays the user, differing from the one open before.
QImage nextPicture()
{
    return testPicture({120, 90}).mirrored(true, false);
}

QImage embossed(const QImage& picture)
{
    effects::RandomSequence untouched;
    return effects::findEffect(u"mnuFilter(0)")->appliedTo(picture, {}, untouched);
}

/// Not even root can create a file there.
const QString unwritable = "/proc/sea.bmp";
const QString saveQuestion = "The picture has changed.\n\nDo you want to save the changes?";

TEST(Open, ReplacesPictureNameSelectionAndHistory)
{
    RunningEditor editor;
    EXPECT_FALSE(editor.window->menuItem("mnuFilters").isEnabled());
    EXPECT_FALSE(editor.control("Label8(0)").isEnabled());
    editor.open();
    EXPECT_TRUE(editor.window->menuItem("mnuFilters").isEnabled());
    EXPECT_TRUE(editor.control("Pic1").isVisible());
    EXPECT_FALSE(editor.control("Run2").isVisible());
    editor.choose("mnuSel(2)");
    editor.choose("mnuFilter(0)");

    editor.user.answers(QMessageBox::No).choosesFile(pictureFile("<b>[*].gif", testPicture({640, 480})));
    editor.choose("mnuFiles(0)");

    EXPECT_THAT(editor.user.messages(), ElementsAre(Message{"Save", saveQuestion, QMessageBox::Information}));
    EXPECT_EQ(editor.text("Label1"),
              "\n  Original name: <b>[*].gif\n  Picture width: 640\n  Picture height: 480");
    EXPECT_EQ(editor.suite.shellWindow().windowHandle()->title(), "Lumquist - [<b>[*].gif - Vistrelle]");
    EXPECT_EQ(editor.text("Label4"), "Selection:\n000 X 000         639 X 479");
    EXPECT_FALSE(editor.window->menuItem("Cancel1").isEnabled());
    EXPECT_FALSE(shownWindow("FLoading"));
}

TEST(Open, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    RunningEditor editor;
    const QString broken = writeFile(homePath("broken.bmp"), readFile(pictureFile("whole.bmp")).first(500));
    editor.user.choosesFile(broken).answers();
    editor.choose("mnuFiles(0)");
    EXPECT_FALSE(editor.window->menuItem("mnuFiles(1)").isEnabled());
    EXPECT_EQ(editor.user.messages().value(0).text,
              "Cannot open \"" + broken + "\".\n\nThe file is damaged or incomplete.");

    editor.open();
    editor.choose("mnuCol(9)");
    const QImage edited = editor.state().picture();
    editor.user.answers(QMessageBox::No).choosesFile(broken).answers();
    editor.choose("mnuFiles(0)");
    EXPECT_EQ(editor.state().picture(), edited);
    EXPECT_EQ(editor.state().UndoDepth(), 1);
    EXPECT_EQ(editor.window->windowTitle(), "sea.jpg - Vistrelle");
}

TEST(Open, SaysWhyAPictureCannotBeReadInTheUsersLanguage)
{
    using namespace metafiles;
    // One polygon whose edges all cross every row.
    QByteArray zigzag;
    for (int i = 0; i < 16000; ++i)
        zigzag += u16(i / 8, i % 2 == 0 ? 0 : 2000);
    const platform::DecoderLimits usual = platform::defaultDecoderLimits;
    const struct {
        const char* name;
        QByteArray file;
        platform::DecoderLimits limits;
        const char* english;
        const char* chinese;
    } cases[] = {
        {"cut.bmp", readFile(pictureFile("whole.bmp")).first(500), usual,
         "The file is damaged or incomplete.", "文件已损坏或不完整。"},
        {"12.jpg", jpegs::flat(12), usual,
         "This kind of picture cannot be read, such as a 12-bit, lossless or hierarchical JPEG.",
         "无法读取这种图片，例如 12 位、无损或分层编码的 JPEG 图片。"},
        {"zigzag.wmf", placeable({0, 0, 2000, 2000}, 96, brush(red) + use(0) + polygon(zigzag)), usual,
         "The drawing is too complex to draw.", "该图形过于复杂，无法绘制。"},
        {"scans.jpg",
         jpegs::emptyProgressiveScans(60),
         {std::chrono::seconds(1), std::chrono::seconds(60)},
         "Reading the picture took too long, and it was stopped.",
         "读取该图片用时过长，已被停止。"},
        {"wide.bmp", readFile(pictureFile("wide.bmp")).replace(18, 4, u32(40000)), usual,
         "The picture is too large. The limit is 32767 pixels a side and 256 megapixels.",
         "图片太大。每边不能超过 32767 像素，总计不能超过 2.56 亿像素。"},
    };
    for (const QString language : {"EN", "SC"}) {
        RunningEditor editor(language);
        for (const auto& [name, file, limits, english, chinese] : cases) {
            const QString path = writeFile(homePath(name), file);
            editor.user.choosesFile(path).answers();
            platform::setDecoderLimits(limits);
            editor.choose("mnuFiles(0)");
            platform::setDecoderLimits(usual);
            const QString expected = language == "EN" ? "Cannot open \"" + path + "\".\n\n" + english
                                                      : "无法打开“" + path + "”。\n\n" + chinese;
            EXPECT_EQ(editor.user.messages().value(editor.user.messages().size() - 1).text, expected) << name;
            EXPECT_FALSE(editor.window->menuItem("mnuFiles(1)").isEnabled()) << name;
        }
    }
}

TEST(Open, WarnsOfAPictureThatExceedsBothSidesAndAgainAtEachUndo)
{
    for (const QSize size : {QSize(900, 1000), QSize(1000, 800)})
        RunningEditor().open(testPicture(size));

    RunningEditor editor;
    editor.user.choosesFile(pictureFile("large.bmp", testPicture({901, 801}))).answers().answers();
    editor.choose("mnuFiles(0)");
    editor.choose("mnuPic(0)");
    editor.choose("Cancel1");
    EXPECT_THAT(editor.user.messages(), testing::Each(Field(&Message::title, "Too Large")));
}

TEST(Open, TheWaitBoxGivesUpWhenTheOpenDragsOn)
{
    RunningEditor editor;
    editor.user.choosesFile(pictureFile("large.bmp", testPicture({901, 801})))
        .works({}, [&](QWidget& warning) {
            EXPECT_TRUE(eventually([&] { return editor.text("Label2") == "This picture have no response"; }));
            EXPECT_FALSE(shownWindow("FLoading"));
            warning.close();
        });
    editor.choose("mnuFiles(0)");
}

TEST(Save, ProposesTheNameWithItsExtensionReplaced)
{
    const std::pair<const char*, const char*> names[] = {
        {"photo.jpeg", "photo.bmp"}, {"a.b.gif", "a.b.bmp"}, {"sea", "sea.bmp"}, {".hidden", ".hidden.bmp"}};
    for (const auto& [opened, proposed] : names) {
        RunningEditor editor;
        editor.open(testPicture(), opened);
        editor.user.works("QFileDialog", [&, expected = proposed](QWidget& dialog) {
            EXPECT_EQ(find<QLineEdit>(dialog, "fileNameEdit").text(), expected);
            dialog.close();
        });
        editor.choose("mnuFiles(1)");
    }
}

TEST(Save, StartsInThePicturesOwnFolder)
{
    RunningEditor editor;
    QDir::home().mkdir("holiday");
    editor.open(testPicture(), "holiday/sea.jpg");
    editor.user.works("QFileDialog", [](QWidget& dialog) {
        EXPECT_EQ(static_cast<QFileDialog&>(dialog).directory().path(), homePath("holiday"));
        dialog.close();
    });
    editor.choose("mnuFiles(1)");
}

TEST(Save, WritesThePictureAsShownToTheChosenPath)
{
    RunningEditor editor;
    editor.open();
    editor.choose("mnuCol(9)");
    QDir::home().mkdir("else where");
    editor.user.choosesFile(homePath("else where/海.bmp"));
    editor.choose("mnuFiles(1)");

    EXPECT_EQ(QImage(homePath("else where/海.bmp")), editor.state().picture());
    EXPECT_EQ(editor.window->windowTitle(), "海.bmp - Vistrelle");
}

TEST(Save, ToThePictureFolderCreatesItAndConfirmsOnlyARealSave)
{
    const QString folder = homePath("Quell Pictures");
    for (const auto& [opened, written] : {std::pair{"x.BMP", "/x.BMP"}, {"x.jpeg", "/x.bmp"}}) {
        RunningEditor editor;
        editor.open(testPicture(), opened);
        editor.user.answers();
        editor.choose("mnuFiles(2)");
        EXPECT_EQ(QImage(folder + written), testPicture());
        EXPECT_THAT(editor.user.messages(),
                    ElementsAre(Message{"保存完毕", "已保存至“我的图片”(" + folder + "/)",
                                        QMessageBox::Information}));
    }

    QDir(folder).removeRecursively();
    writeFile(folder, "a file is in the way");
    RunningEditor editor;
    editor.open();
    editor.user.answers();
    editor.choose("mnuFiles(2)");
    EXPECT_THAT(editor.user.messages(), ElementsAre(Field(&Message::icon, QMessageBox::Critical)));
}

TEST(Save, ToThePictureFolderAsksBeforeItReplacesAnotherPicture)
{
    QDir::home().mkdir("Quell Pictures");
    const QString file = writeFile(homePath("Quell Pictures/sea.bmp"), "earlier work");
    RunningEditor editor;
    editor.open();
    editor.user.answers(QMessageBox::No);
    editor.choose("mnuFiles(2)");
    EXPECT_EQ(readFile(file), "earlier work");

    editor.user.answers(QMessageBox::Yes).answers();
    editor.choose("mnuFiles(2)");
    editor.choose("mnuCol(9)");
    editor.user.answers(); // The file is now the picture's own: a confirmation and no question.
    editor.choose("mnuFiles(2)");
    EXPECT_EQ(QImage(file), editor.state().picture());
}

TEST(Save, WhenItFailsOrIsCancelledThePictureStaysOpen)
{
    RunningEditor editor;
    editor.open();
    for (const QString command : {"mnuFiles(0)", "mnuFiles(5)", "mnuFiles(8)"}) {
        SCOPED_TRACE(qPrintable(command));
        editor.user.answers(QMessageBox::Cancel);
        editor.choose(command);

        editor.user.answers(QMessageBox::Yes).cancels();
        if (command == "mnuFiles(8)")
            editor.user.answers(QMessageBox::No);
        editor.choose(command);

        editor.user.answers(QMessageBox::Yes).choosesFile(unwritable).answers();
        editor.choose(command);
        EXPECT_THAT(editor.user.messages().back().text.toStdString(),
                    testing::MatchesRegex("Cannot save \"/proc/sea.bmp\".\n\n.+"));

        ASSERT_TRUE(shownWindow("FMain"));
        EXPECT_EQ(editor.state().picture(), testPicture());
    }
}

// What the user does while a picture is read acts once, on the picture read, and never opens one inside
// another. A command's window comes up only once the open has ended.
TEST(Open, InputGivenWhileThePictureIsReadActsOnItAfterwards)
{
    const QString next = pictureFile("next.bmp", nextPicture());
    const QString third = pictureFile("third.bmp", testPicture({50, 40}));
    using Look = std::function<void(QDialog&)>;
    const auto chooseInFileMenu = [](RunningEditor& editor, int downs) {
        QWindow* shell = editor.suite.shellWindow().windowHandle();
        pressKey(shell, Qt::Key_F, Qt::AltModifier);
        for (int item = 0; item < downs; ++item)
            pressKey(shell, Qt::Key_Down);
        pressKey(shell, Qt::Key_Return);
    };
    const struct {
        const char* input;
        std::function<void(RunningEditor&)> before;
        std::function<void(RunningEditor&)> give;
        std::function<void(User&, const Look&)> answer;
        std::function<void(RunningEditor&)> check;
    } cases[] = {
        {"Ctrl+S saves the picture read",
         {},
         [](RunningEditor& editor) {
             pressKey(editor.suite.shellWindow().windowHandle(), Qt::Key_S, Qt::ControlModifier);
         },
         [](User& user, const Look& look) { user.choosesFile(homePath("saved.bmp")).looksFirst(look); },
         [](RunningEditor&) { EXPECT_EQ(QImage(homePath("saved.bmp")), nextPicture()); }},
        {"File > Print Picture asks about the picture read",
         {},
         [&](RunningEditor& editor) { chooseInFileMenu(editor, 3); },
         [](User& user, const Look& look) {
             user.answers().looksFirst(look).answers(QMessageBox::Cancel).answers();
         },
         [](RunningEditor& editor) {
             EXPECT_THAT(editor.user.messages(),
                         ElementsAre(Field(&Message::title, "Save"), Field(&Message::title, "Print"),
                                     Field(&Message::text, "Print in Landscape-orientation?"),
                                     Field(&Message::text, "You have cancelled printing")));
         }},
        {"a Color item with a dialog shows it on the picture read",
         {},
         [](RunningEditor& editor) { pressKey(editor.suite.shellWindow().windowHandle(), Qt::Key_F2); },
         [](User& user, const Look& look) {
             user.works("FColorEn", [](QWidget& dialog) { click(dialog, "Command3"); }).looksFirst(look);
         },
         [](RunningEditor& editor) {
             EXPECT_EQ(editor.state().picture(), nextPicture());
             EXPECT_EQ(editor.state().UndoDepth(), 0);
         }},
        {"a second Ctrl+O opens once the first has ended",
         {},
         [](RunningEditor& editor) {
             pressKey(editor.suite.shellWindow().windowHandle(), Qt::Key_O, Qt::ControlModifier);
         },
         [&](User& user, const Look& look) {
             user.answers(QMessageBox::No).looksFirst(look).choosesFile(third);
         },
         [](RunningEditor& editor) {
             EXPECT_EQ(editor.state().picture(), testPicture({50, 40}));
             EXPECT_THAT(editor.user.messages(),
                         ElementsAre(Field(&Message::title, "Save"), Field(&Message::title, "Save")));
         }},
        {"the start guide, chosen from the File menu, runs once the open has ended",
         {},
         [&](RunningEditor& editor) { chooseInFileMenu(editor, 4); },
         [](User& user, const Look& look) {
             user.answers(QMessageBox::No).looksFirst(look).works("SProject", [](QWidget& guide) {
                 click(guide, "Command3");
             });
         },
         [](RunningEditor& editor) {
             EXPECT_TRUE(editor.state().picture().isNull());
             EXPECT_THAT(editor.user.messages(),
                         ElementsAre(Field(&Message::title, "Save"), Field(&Message::title, "Save")));
         }},
        {"a tile applies its effect to the picture read",
         [](RunningEditor& editor) {
             click(*editor.window, "IBd1");
             click(*editor.window, "Command2(0)");
         },
         [](RunningEditor& editor) { clickOn(editor.control("SelectTool(1)")); }, [](User&, const Look&) {},
         [](RunningEditor& editor) {
             EXPECT_EQ(editor.state().picture(), embossed(nextPicture()));
             EXPECT_EQ(editor.state().UndoDepth(), 1);
         }},
    };
    for (const auto& [input, before, give, answer, check] : cases) {
        SCOPED_TRACE(input);
        RunningEditor editor;
        editor.open();
        if (before)
            before(editor);
        HeldDecodes held;
        held.during([&] {
            editor.suite.shellWindow().activateWindow();
            give(editor);
        });
        editor.user.answers(QMessageBox::No).choosesFile(next);
        // The open has ended: its wait box and watchdog are gone, and the editor shows the picture read.
        answer(editor.user, [&](QDialog&) {
            EXPECT_FALSE(shownWindow("FLoading"));
            EXPECT_FALSE(find<QTimer>(*editor.window, "Timer2").isActive());
            EXPECT_NE(editor.text("Label2"), "This picture have no response");
            EXPECT_EQ(editor.window->windowTitle(), "next.bmp - Vistrelle");
            EXPECT_THAT(editor.text("Label1").toStdString(), HasSubstr("Original name: next.bmp"));
        });
        editor.choose("mnuFiles(0)");
        ASSERT_TRUE(eventually([&] { return editor.user.isDone() && held.isDone(); }));
        // Nothing that is still held back would act later.
        QCoreApplication::processEvents();
        check(editor);
    }
}

TEST(Close, SavesOnRequestAndBringsTheWelcomeScreenBack)
{
    RunningEditor editor;
    editor.open();
    editor.user.answers(QMessageBox::Yes).choosesFile(homePath("kept.bmp")).answers(QMessageBox::Yes);
    editor.choose("mnuFiles(8)");

    EXPECT_THAT(editor.user.messages(),
                ElementsAre(Message{"Exit", saveQuestion, QMessageBox::Warning},
                            Message{"End Process", "Exit Vistrelle right now?", QMessageBox::Warning}));
    EXPECT_EQ(QImage(homePath("kept.bmp")), testPicture());
    EXPECT_TRUE(eventually([&] { return !editor.window && shownWindow("FWel"); }));
    EXPECT_FALSE(editor.suite.shellWindow().menus().isOpen(shell::Editor::picture));
}

TEST(Close, AskedForWhileAPictureLoadsIsCarriedOutWithItsQuestionOnceTheLoadEnds)
{
    const struct {
        const char* way;
        void (*close)(QWidget& shell);
    } ways[] = {
        {"the editor's close box",
         [](QWidget& shell) {
             QWidget* box = static_cast<QMainWindow&>(shell).menuBar()->cornerWidget(Qt::TopRightCorner);
             QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
         }},
        {"the window manager", [](QWidget& shell) { shell.windowHandle()->close(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        RunningEditor editor;
        bool closed = false;
        QTimer watch;
        watch.callOnTimeout([&] {
            if (!closed && shownWindow("FLoading")) {
                closed = true;
                close(editor.suite.shellWindow());
            }
        });
        watch.start(0);
        editor.user.choosesFile(largePhotoFile("large.jpg")).answers().answers(QMessageBox::No);
        editor.choose("mnuFiles(0)");
        ASSERT_TRUE(closed);
        EXPECT_TRUE(eventually([&] { return editor.user.isDone() && !editor.window; }));
        EXPECT_THAT(editor.user.messages(),
                    ElementsAre(Field(&Message::title, "Too Large"), Field(&Message::title, "Exit")));
    }
}

TEST(Close, OfTheShellAsksOnlyWhenAPictureIsOpen)
{
    EXPECT_TRUE(RunningEditor().suite.shellWindow().close());

    RunningEditor editor;
    editor.open();
    editor.user.answers(QMessageBox::Cancel).answers(QMessageBox::No);
    EXPECT_FALSE(editor.suite.shellWindow().close());
    EXPECT_TRUE(editor.suite.shellWindow().close());
}

TEST(Close, AskedForWhileTheMixingDialogReadsItsFirstPictureIsCarriedOutOnceTheEffectEnds)
{
    RunningEditor editor;
    largePhotoFile("large.jpg");
    editor.open();
    editor.user.works("FPicture", [](QWidget& dialog) {
        find<controls::FolderList>(dialog, "Dir1").setPath(homePath());
        click(dialog, "Command2");
    });
    editor.choose("mnuMix(8)");

    // The next run reads the folder's first picture, the large one, before the dialog shows. Meanwhile the
    // desktop closes the shell.
    bool closed = false;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (!closed && !shownWindow("FPicture")) {
            closed = true;
            editor.suite.shellWindow().windowHandle()->close();
        }
    });
    watch.start(0);
    editor.user.works("FPicture", [](QWidget& dialog) { click(dialog, "Command2"); })
        .answers(QMessageBox::No);
    editor.choose("mnuMix(8)");
    ASSERT_TRUE(closed);
    EXPECT_TRUE(eventually([&] { return editor.user.isDone() && !editor.window; }));
    EXPECT_THAT(editor.user.messages(), ElementsAre(Field(&Message::title, "Exit")));
}

TEST(Close, AskedForThroughTheDesktopDuringAReadIsCarriedOutOnceAfterIt)
{
    const QString next = pictureFile("next.bmp", nextPicture());
    const struct {
        const char* read;
        std::function<void(RunningEditor&)> before;
        std::function<void(RunningEditor&)> run;
        QStringList questions;
    } reads[] = {
        {"an open",
         [](RunningEditor& editor) { editor.open(); },
         [&](RunningEditor& editor) {
             editor.user.answers(QMessageBox::No).choosesFile(next).answers(QMessageBox::No);
             editor.choose("mnuFiles(0)");
         },
         {"Save", "Exit"}},
        {"the mixing dialog's first picture",
         [](RunningEditor& editor) {
             editor.open();
             editor.user.works("FPicture", [](QWidget& dialog) {
                 find<controls::FolderList>(dialog, "Dir1").setPath(homePath());
                 click(dialog, "Command2");
             });
             editor.choose("mnuMix(8)");
         },
         [](RunningEditor& editor) {
             editor.user.works("FPicture", [](QWidget& dialog) { click(dialog, "Command2"); })
                 .answers(QMessageBox::No);
             editor.choose("mnuMix(8)");
         },
         {"Exit"}},
    };
    for (const auto& [read, before, run, questions] : reads) {
        SCOPED_TRACE(read);
        RunningEditor editor;
        before(editor);
        HeldDecodes held;
        held.during([&] { askToClose(editor.suite.shellWindow().windowHandle()); });
        run(editor);
        EXPECT_EQ(held.started(), 1);
        EXPECT_TRUE(eventually([&] { return editor.user.isDone() && !editor.window; }));
        QStringList asked;
        for (const Message& message : editor.user.messages())
            asked << message.title;
        EXPECT_EQ(asked, questions);
    }
}

// The start guide opens the picture it was given through the editor, which therefore stays while it runs.
TEST(Close, OfTheEditorWhileItsStartGuideIsUpWaitsForTheGuide)
{
    RunningEditor editor;
    editor.user.works("SProject", [&](QWidget& guide) {
        editor.window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(editor.window);
        click(guide, "Command3");
    });
    editor.window->finishLoading();
    EXPECT_TRUE(editor.user.isDone());
    EXPECT_TRUE(eventually([&] { return !editor.window && shownWindow("FWel"); }));
}

TEST(Close, IsRefusedWhileAPictureIsBeingRead)
{
    const std::function<bool(RunningEditor&)> closes[] = {
        [](RunningEditor& editor) { return editor.suite.shellWindow().close(); },
        [](RunningEditor& editor) { return editor.window->close(); },
    };
    for (const auto& close : closes) {
        RunningEditor editor;
        std::optional<bool> closed;
        const WhileReading reading([&] { closed = close(editor); });
        editor.user.choosesFile(pictureFile("sea.bmp"));
        editor.choose("mnuFiles(0)");

        EXPECT_EQ(closed, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(editor.window);
        EXPECT_EQ(editor.state().picture(), testPicture());
        EXPECT_EQ(editor.window->windowTitle(), "sea.bmp - Vistrelle");
    }
}

} // namespace

// Input given while a picture is read acts after the open, in its order, as it would act given then.

#include "effects/patterns/effect_catalogue.h"
#include "picture_editor/running_editor.h"
#include "shell/shell_window.h"
#include "support/held_input.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gmock/gmock.h>

namespace {

using namespace support;
using testing::Contains;
using Steps = std::vector<std::function<void(RunningEditor&)>>;

/// The windows that come up, in order: each by its name, a message box by its title; and "read" where the
/// wait box goes.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }

    QStringList shown;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->objectName() == "FLoading")
            shown << "read";
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() && !qobject_cast<const QMdiSubWindow*>(widget))
            return false;
        const QString name =
            qobject_cast<const QMessageBox*>(widget) ? widget->windowTitle() : widget->objectName();
        if (!name.isEmpty() && !name.startsWith("qtooltip"))
            shown << name;
        return false;
    }
};

/// What the input leaves behind.
struct Outcome {
    QImage picture;
    int undoDepth = 0;
    std::optional<QRect> selection;
    QStringList shown;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << outcome.picture.width() << "x" << outcome.picture.height() << " picture, undo depth "
         << outcome.undoDepth << ", selection ";
    if (outcome.selection)
        *out << outcome.selection->x() << "," << outcome.selection->y() << " " << outcome.selection->width()
             << "x" << outcome.selection->height();
    else
        *out << "none";
    *out << ", shown: " << outcome.shown.join(", ").toStdString();
}

QWindow* shell(RunningEditor& editor)
{
    return editor.suite.shellWindow().windowHandle();
}

/// A click on the control as the user gives it: through the window system while it is shown, and straight
/// to it otherwise, which is where a click given while it was shown acts.
void clickAsShown(RunningEditor& editor, const QString& name)
{
    QWidget& control = editor.control(name);
    if (control.isVisible())
        clickOn(control);
    else
        QTest::mouseClick(&control, Qt::LeftButton);
}

void enterDesignMode(RunningEditor& editor)
{
    click(*editor.window, "IBd1");
    click(*editor.window, "Command2(0)");
}

const QImage nextPicture = testPicture({120, 90}).mirrored(true, false);
const QImage largePicture = testPicture({901, 801});

struct Case {
    const char* input;
    /// Whether a picture is open before, and what is done then.
    bool picture = true;
    std::function<void(RunningEditor&)> before = {};
    QImage read = nextPicture;
    Steps give = {};
    /// The same input given after the open, where it differs: a click acts on what it was given to.
    std::optional<Steps> givenAfter = {};
    /// The dialogs that the input brings up.
    std::function<void(User&)> answer = {};
    /// A window that the input brings up, to show that it does what it says.
    QString shows = {};
};

/// Gives the input during the read of `read`, or once that open has ended, one step at a time as a user
/// does who watches the screen, and sees what it leaves.
Outcome outcomeOf(const Case& test, bool duringTheRead)
{
    QFile::remove(homePath("saved.bmp"));
    RunningEditor editor;
    if (test.picture)
        editor.open();
    if (test.before)
        test.before(editor);
    const QString read = pictureFile("next.bmp", test.read);
    if (test.picture)
        editor.user.answers(QMessageBox::No);
    editor.user.choosesFile(read);
    if (test.read.width() > 900)
        editor.user.answers();
    if (test.answer)
        test.answer(editor.user);

    ShownWindows shown;
    HeldDecodes held;
    if (duringTheRead) {
        held.during([&] {
            editor.suite.shellWindow().activateWindow();
            for (const auto& step : test.give)
                step(editor);
        });
    }
    editor.choose("mnuFiles(0)");
    if (!duringTheRead) {
        editor.suite.shellWindow().activateWindow();
        for (const auto& step : test.givenAfter.value_or(test.give)) {
            step(editor);
            QCoreApplication::processEvents();
            EXPECT_TRUE(eventually([] { return !QApplication::activeModalWidget(); }));
        }
    }
    EXPECT_TRUE(eventually([&] { return editor.user.isDone() && held.isDone(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor.window);
    if (!editor.window)
        return {};
    const effects::EditState& state = editor.state();
    return {state.picture(), state.UndoDepth(),
            state.hasSelection() ? std::optional(state.selection()) : std::nullopt, shown.shown};
}

TEST(InputDuringARead, ActsOnceTheOpenHasEndedAsItWouldGivenThen)
{
    const auto effect = [](RunningEditor& editor) { clickOn(editor.control("SelectTool(1)")); };
    const auto dragOnPicture = [](RunningEditor& editor) {
        drag(editor.control("Pic1"), {10, 10}, {70, 50});
    };
    const auto key = [](int code, Qt::KeyboardModifiers modifiers = {}) {
        return [=](RunningEditor& editor) { pressKey(shell(editor), code, modifiers); };
    };
    const auto clickOnControl = [](const char* name) {
        return [=](RunningEditor& editor) { clickOn(editor.control(name)); };
    };
    const auto clickStraightOn = [](const char* name) {
        return [=](RunningEditor& editor) { clickAsShown(editor, name); };
    };
    const Case cases[] = {
        {.input = "an effect and Ctrl+Z",
         .before = enterDesignMode,
         .give = {effect, key(Qt::Key_Z, Qt::ControlModifier)}},
        {.input = "an effect and a drag on the picture",
         .before = enterDesignMode,
         .give = {effect, dragOnPicture}},
        {.input = "a drag, an effect and a right press",
         .before = enterDesignMode,
         .give = {dragOnPicture, effect,
                  [](RunningEditor& editor) {
                      drag(editor.control("Pic1"), {30, 30}, {30, 30}, Qt::RightButton);
                  }}},
        {.input = "a click on Preferences... in the empty editor",
         .picture = false,
         .give = {clickOnControl("Command1")},
         .givenAfter = Steps{clickStraightOn("Command1")},
         .answer =
             [](User& user) {
                 user.works("FSetting", [](QWidget& box) { static_cast<QDialog&>(box).accept(); });
             },
         .shows = "FSetting"},
        {.input = "a click on Open a Picture in the empty editor",
         .picture = false,
         .give = {clickOnControl("Run2")},
         .givenAfter = Steps{clickStraightOn("Run2")},
         .answer =
             [](User& user) {
                 user.answers(QMessageBox::No).choosesFile(pictureFile("third.bmp", testPicture({50, 40})));
             }},
        {.input = "a click on the greyed Add Text... link",
         .picture = false,
         .give = {clickOnControl("Label8(3)")},
         .givenAfter = Steps{}},
        {.input = "Brushmere from the start menu, over a picture that is too large",
         .read = largePicture,
         .give = {clickOnControl("B1"), key(Qt::Key_Down), key(Qt::Key_Return)},
         .answer = [](User& user) { user.answers(); },
         .shows = "Error"},
        {.input = "the Design mode tab, over a picture that is too large",
         .read = largePicture,
         .give = {clickOnControl("IBd1")},
         .shows = "ToolRedo"},
        {.input = "a turn of the wheel over a picture that is too large",
         .read = largePicture,
         .give = {[](RunningEditor& editor) {
             turnWheel(editor.control("Pic1"), {40, 40}, 3);
         }}},
        {.input = "the invitation's balloon", .give = {clickOnControl("Label11")}, .shows = "ToolRedo"},
        {.input = "Ctrl+S and a close of the shell",
         .give = {key(Qt::Key_S, Qt::ControlModifier),
                  [](RunningEditor& editor) { askToClose(shell(editor)); }},
         .answer = [](User& user) { user.choosesFile(homePath("saved.bmp")).answers(QMessageBox::Cancel); },
         .shows = "Exit"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.input);
        const Outcome after = outcomeOf(test, false);
        if (!test.shows.isEmpty()) {
            EXPECT_THAT(after.shown, Contains(test.shows));
        }
        EXPECT_EQ(outcomeOf(test, true), after);
    }
}

// The watchdog's tick is handled only where the open lets messages through, never inside the read.
TEST(InputDuringARead, TheWatchdogWaitsForTheReadToEnd)
{
    RunningEditor editor;
    editor.user.choosesFile(pictureFile("slow.bmp"));
    HeldDecodes held;
    bool shownAt6s = false;
    held.during([&] {
        const QDeadlineTimer sixSeconds(6000), eightSeconds(8000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return sixSeconds.hasExpired(); }, 7000));
        shownAt6s = shownWindow("FLoading") && editor.text("Label2") != "This picture have no response";
        EXPECT_TRUE(QTest::qWaitFor([&] { return eightSeconds.hasExpired(); }, 3000));
    });
    editor.choose("mnuFiles(0)");
    EXPECT_TRUE(shownAt6s);
    EXPECT_EQ(editor.state().picture(), testPicture());
    EXPECT_EQ(editor.text("Label2"), "This picture have no response");
    EXPECT_FALSE(shownWindow("FLoading"));
}

} // namespace

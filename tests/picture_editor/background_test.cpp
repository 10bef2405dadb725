// Which picture lies behind the editor.

#include "picture_editor/background.h"
#include "picture_editor/running_editor.h"
#include "platform/settings.h"
#include "shell/pictures.h"
#include "shell/shell_window.h"
#include "support/held_input.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace support;

TEST(Background, GoesByThePreferenceFirstAndThenByTheTheme)
{
    const QImage blue = shell::programPicture("QVbg.skin").toImage();
    const QImage gold = shell::programPicture("Skin/Gold/Watercolor1.jpg").toImage();
    ASSERT_FALSE(blue.isNull() || gold.isNull());
    const QString own = pictureFile("own.bmp");

    const struct {
        QString choice;
        QString file;
        QString theme;
        QImage picture;
        bool goldFrames = false;
    } cases[] = {
        {"", own, "", blue}, {"", own, "Gold", gold, true},     {"", own, "gold", {}}, {"0", own, "Gold", {}},
        {"2", own, "", {}},  {"1", own, "Gold", testPicture()}, {"1", "", "", {}},
    };
    for (const auto& [choice, file, theme, picture, goldFrames] : cases) {
        SCOPED_TRACE(qPrintable(choice + '/' + theme));
        platform::savePreference("QVbg", choice);
        platform::savePreference("QVbgadd", file);
        shell::Session session;
        session.ThemeName = theme;
        const picture_editor::Background background = picture_editor::chosenBackground(session);
        EXPECT_EQ(background.picture.toImage(), picture);
        EXPECT_EQ(background.goldFrames, goldFrames);
    }
}

TEST(Background, OfTheUsersOwnIsDecodedWhileTheWindowsGoOnAnswering)
{
    platform::savePreference("QVbg", "1");
    platform::savePreference("QVbgadd", largePhotoFile("own.jpg"));
    bool answeredMeanwhile = false;
    QTimer watch;
    watch.callOnTimeout([&] {
        const QWidgetList widgets = QApplication::allWidgets();
        answeredMeanwhile |= std::ranges::any_of(
            widgets, [](const QWidget* w) { return w->objectName() == "FMain" && !w->parentWidget(); });
    });
    watch.start(0);
    RunningEditor editor;
    EXPECT_TRUE(answeredMeanwhile) << "while the editor window was being built";
    EXPECT_EQ(editor.control("Picture").size(), QSize(4000, 3000));

    // Closing the shell meanwhile ends the mode's start: no start guide follows.
    editor.window->close();
    ASSERT_TRUE(eventually([&] { return !editor.window; }));
    answeredMeanwhile = false;
    watch.callOnTimeout([&] {
        if (answeredMeanwhile && editor.suite.shellWindow().isVisible())
            editor.suite.shellWindow().close();
    });
    editor.suite.StartPictureMode();
    ASSERT_TRUE(
        eventually([&] { return !editor.suite.shellWindow().isVisible() && !shownWindow("FAbout"); }));
    EXPECT_FALSE(shownWindow("SProject"));
}

TEST(Background, ACloseAskedForWhileItIsReadAtTheStartEndsTheStartThere)
{
    platform::savePreference("QVbg", "1");
    platform::savePreference("QVbgadd", pictureFile("own.bmp"));
    RunningEditor editor;
    editor.window->close();
    ASSERT_TRUE(eventually([&] { return !editor.window; }));

    HeldDecodes held;
    held.during([&] { askToClose(editor.suite.shellWindow().windowHandle()); });
    editor.suite.StartPictureMode();
    ASSERT_TRUE(eventually([&] { return held.started() == 1 && !editor.suite.shellWindow().isVisible(); }));
    EXPECT_FALSE(shownWindow("SProject"));
}

} // namespace

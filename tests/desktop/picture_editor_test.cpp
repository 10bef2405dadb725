// The picture editor in the real program, from the start guide to a saved file.

#include "desktop/desktop.h"
#include "icon_editor/model/expanded_view.h"
#include "platform/settings.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace support;

const QString untitled = "Quellmoor LQS";
const QString emptyEditor = R"(Lumquist - \[Vistrelle\])";

QImage readByImageMagick(const QStringList& arguments)
{
    return QImage::fromData(runTool("convert", arguments + QStringList{"-depth", "8", "ppm:-"}))
        .convertToFormat(QImage::Format_RGB32);
}

/// Waits until the screen shows the picture's top rows beside the sidebar, and returns where they begin.
QPoint awaitOnScreen(const Desktop& desktop, const QImage& picture)
{
    constexpr int left = 300;
    const QImage topRows = picture.copy(0, 0, picture.width(), 4);
    QPoint corner(left, 0);
    EXPECT_TRUE(eventually([&] {
        const QImage screen = desktop.screenshot();
        for (corner.ry() = 0; corner.y() < screen.height() / 2; ++corner.ry()) {
            if (screen.copy({corner, topRows.size()}) == topRows)
                return true;
        }
        return false;
    }));
    return corner;
}

void chooseFile(const Desktop& desktop, const QString& dialog, const QString& path)
{
    desktop.awaitActive(dialog);
    desktop.type(path);
    desktop.press("Return");
    desktop.awaitGone(dialog);
}

TEST(PictureEditor, OpensAJpegThroughTheGuideEditsASelectionAndSavesABitmap)
{
    const QString photo = homePath("rose.jpg");
    const QString saved = homePath("rose in blue.bmp");
    runTool("convert", {"rose:", "-resize", "400x300!", photo});
    platform::savePreference("Lang", "EN");
    Desktop desktop({.screen = {1024, 768}});
    QProcess& program = desktop.launch("Kelvatro", {"qv"});

    desktop.awaitWindow(emptyEditor);
    const QRect guide = desktop.awaitActive(untitled);
    desktop.click(guide.topLeft() + QPoint(348, 166));
    chooseFile(desktop, "Open", photo);
    desktop.awaitActive(untitled);
    desktop.press("alt+f");
    desktop.click(desktop.awaitActive(emptyEditor).topLeft() + QPoint(388, 260));

    const QString editor = R"(Lumquist - \[rose.* - Vistrelle\])";
    desktop.awaitActive(editor);
    const QPoint corner = awaitOnScreen(desktop, readByImageMagick({photo}));
    desktop.drag(corner + QPoint(250, 200), corner + QPoint(50, 40));
    const QString greyscale = "alt+c Up Return";
    const QString invertRed = "alt+c Up Up Right Return";
    desktop.press(invertRed + ' ' + greyscale + " ctrl+z ctrl+s");
    chooseFile(desktop, "Save As", saved);
    ASSERT_TRUE(eventually([&] { return QFile::exists(saved); }));
    EXPECT_EQ(readByImageMagick({saved}),
              readByImageMagick({photo, "-region", "201x161+50+40", "-channel", "R", "-negate"}));

    desktop.awaitActive(editor);
    desktop.press("alt+F4");
    desktop.awaitActive("Exit");
    desktop.press("alt+n");
    Desktop::expectCleanExit(program);
}

/// What the window manager offers to do with the window, which is to have the focus.
QString allowedActions(const Desktop& desktop, const QString& title)
{
    desktop.awaitActive(title);
    return QString::fromUtf8(
        runTool("xprop", {"-id", desktop.windows(title).value(0), "_NET_WM_ALLOWED_ACTIONS"}));
}

TEST(PictureEditor, DialogsCanBeNeitherMinimisedNorMaximisedAndTheGuideMinimisesAlone)
{
    const QString photo = homePath("rose.jpg");
    runTool("convert", {"rose:", photo});
    platform::savePreference("Lang", "EN");
    Desktop desktop({.screen = {1024, 768}});
    QProcess& program = desktop.launch("Kelvatro", {"qv"});

    const QRect editor = desktop.awaitWindow(emptyEditor);
    const QRect guide = desktop.awaitActive(untitled);
    // Other windows go by the program's name too.
    const QString guideWindow = QString::fromUtf8(runTool("xdotool", {"getactivewindow"})).trimmed();
    const auto guideShows = [&] { return desktop.windows(untitled).contains(guideWindow); };
    desktop.click(guide.topLeft() + QPoint(354, 34));
    EXPECT_TRUE(eventually([&] { return !guideShows(); }));
    EXPECT_FALSE(desktop.windows(emptyEditor).isEmpty());
    desktop.click(editor.center());
    EXPECT_TRUE(eventually(guideShows));
    desktop.click(desktop.awaitActive(untitled).topLeft() + QPoint(340, 276));
    EXPECT_TRUE(eventually([&] { return !guideShows(); }));

    desktop.press("ctrl+o");
    const QString fileDialogActions = allowedActions(desktop, "Open");
    chooseFile(desktop, "Open", photo);
    const QString editing = R"(Lumquist - \[rose.* - Vistrelle\])";
    desktop.awaitActive(editing);
    desktop.press("alt+c Return");
    const QString dialogActions = allowedActions(desktop, "Color");
    desktop.press("Escape");
    desktop.awaitActive(editing);
    desktop.press("ctrl+o");
    const QString messageActions = allowedActions(desktop, "Save");
    desktop.press("Escape");

    for (const QString& actions : {fileDialogActions, dialogActions, messageActions}) {
        EXPECT_TRUE(actions.contains("_NET_WM_ACTION_MOVE")) << qPrintable(actions);
        EXPECT_FALSE(actions.contains("MINIMIZE") || actions.contains("MAXIMIZE")) << qPrintable(actions);
    }
    desktop.awaitActive(editing);
    desktop.press("alt+F4");
    desktop.awaitActive("Exit");
    desktop.press("alt+n");
    Desktop::expectCleanExit(program);
}

/// Whether the screen shows the icon editor's drawing grid anywhere.
bool showsIconEditor(const Desktop& desktop)
{
    const QImage screen = desktop.screenshot();
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) == icon_editor::gridColour)
                return true;
        }
    }
    return false;
}

TEST(PictureEditor, TakesTheKeysAgainAsSoonAsTheIconEditorInFrontOfItCloses)
{
    platform::savePreference("Lang", "EN");
    platform::savePreference("Way", "1");
    platform::savePreferenceFlag("IcoLink", true);
    Desktop desktop({.screen = {1024, 768}, .tray = false});
    QProcess& program = desktop.launch("Kelvatro", {"qv"});

    // The button at the start of the menu bar's second row offers the other editors.
    const QRect editor = desktop.awaitActive(emptyEditor);
    desktop.click(editor.topLeft() + QPoint(57, 31));
    desktop.press("Down Down Return");
    ASSERT_TRUE(eventually([&] { return showsIconEditor(desktop); }));
    desktop.press("alt+f e");
    ASSERT_TRUE(eventually([&] { return !showsIconEditor(desktop); }));

    desktop.press("ctrl+o");
    desktop.awaitActive("Open");
    desktop.press("Escape");
    desktop.awaitActive(emptyEditor);
    desktop.press("alt+F4");
    Desktop::expectCleanExit(program);
}

} // namespace

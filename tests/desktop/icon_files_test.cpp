// The icon editor's files on a real desktop: opening them from outside, and cursors as the real pointer.

#include "desktop/desktop.h"
#include "formats/animated_cursor.h"
#include "formats/icon_writer.h"
#include "formats/pictures.h"
#include "platform/association.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

// No window uses these colours.
constexpr QRgb plum = qRgb(171, 19, 133);
constexpr QRgb lime = qRgb(143, 231, 17);

QImage square(QRgb colour)
{
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

/// The smallest area of the screen that holds every pixel of that colour.
QRect areaIn(const Desktop& desktop, QRgb colour, QRect within = {})
{
    const QImage screen = desktop.screenshot();
    if (within.isNull())
        within = screen.rect();
    QRect area;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (screen.pixel(x, y) == colour)
                area |= QRect(x, y, 1, 1);
    return area;
}

/// Waits until the editor is in front, past both splashes.
void awaitEditorOn(const Desktop& desktop, QRgb colour)
{
    constexpr int viewSide = 319;
    ASSERT_TRUE(eventually([&] { return areaIn(desktop, colour).width() >= viewSide; }));
    desktop.awaitGone("Quellmoor LQS");
    desktop.awaitActive("Lumquist");
}

TEST(IconFiles, OnceAssociatedTheDesktopOpensThemInTheEditor)
{
    Desktop desktop({.screen = {1024, 768}, .tray = false});
    platform::savePreference("Lang", "EN");
    QProcess& first = desktop.launch("Kelvatro", {"qm"});
    desktop.awaitActive("Associate");
    desktop.press("Return");
    desktop.awaitGone("Associate");
    EXPECT_TRUE(platform::icoFilesAreAssociated());
    desktop.awaitActive("Lumquist");
    desktop.press("alt+F4");
    Desktop::expectCleanExit(first);

    const QString icon =
        writeFile(homePath("my icons/it's  100% 图标.ico"), formats::encodeIcon(square(plum), 8));
    const std::pair<QString, QStringList> openers[] = {{"gio", {"open", icon}},
                                                       {"/usr/bin/xdg-open", {icon}}};
    for (const auto& [opener, arguments] : openers) {
        SCOPED_TRACE(qPrintable(opener));
        desktop.start(opener, arguments);
        awaitEditorOn(desktop, plum);
        desktop.press("alt+F4");
        desktop.awaitGone("Lumquist");
    }
}

TEST(IconFiles, AnAnimatedCursorMadeInTheEditorPlaysInTheViewerUntilTheClick)
{
    const std::pair<QRgb, QPoint> frames[] = {{plum, {3, 4}}, {lime, {30, 21}}};
    for (const auto& [colour, hotspot] : frames)
        writeFile(homePath(QString("%1.cur").arg(hotspot.x())),
                  formats::cursorFromIcon(formats::encodeIcon(square(colour), 24), hotspot));

    Desktop desktop({.screen = {1024, 768}, .tray = false, .showsPointer = true});
    platform::savePreference("Lang", "EN");
    platform::savePreferenceFlag("IcoLink", true);
    QProcess& program = desktop.launch("Kelvatro", {"3.cur"});
    awaitEditorOn(desktop, plum);

    // The pointer is held, and so keeps its picture, far outside the window too. The window cannot be
    // minimised meanwhile, which would leave the pointer held with nothing on the screen to click.
    const auto expectPlayingUntilTheClick = [&](const QString& title) {
        constexpr QPoint mouse(80, 700);
        constexpr QRect around(mouse - QPoint(40, 40), QSize(80, 80));
        desktop.awaitActive(title);
        const QString window = desktop.windows(title).value(0);
        const QString actions = runTool("xprop", {"-id", window, "_NET_WM_ALLOWED_ACTIONS"});
        EXPECT_TRUE(actions.contains("_NET_WM_ACTION_CLOSE")) << qPrintable(actions);
        EXPECT_FALSE(actions.contains("MINIMIZE") || actions.contains("MAXIMIZE")) << qPrintable(actions);
        runTool("xdotool", {"windowminimize", window});
        desktop.awaitActive(title);
        desktop.moveMouse(mouse);
        for (const int index : {0, 1, 0}) {
            const QRect frame(mouse - frames[index].second, QSize(32, 32));
            EXPECT_TRUE(eventually([&] { return areaIn(desktop, frames[index].first, around) == frame; }));
        }
        desktop.click(mouse);
        EXPECT_TRUE(eventually([&] {
            return areaIn(desktop, plum, around).isNull() && areaIn(desktop, lime, around).isNull();
        }));
    };

    desktop.press("alt+o a");
    const QPoint maker = desktop.awaitActive("Create Animated Cursor").topLeft();
    constexpr QPoint fileList(260, 150), addButton(374, 107), createButton(377, 349);
    for (const char* key : {"Home", "End"}) {
        desktop.click(maker + fileList);
        desktop.press(key);
        desktop.click(maker + addButton);
    }
    desktop.click(maker + createButton);
    desktop.awaitActive("Save As");
    desktop.type("made.ani");
    desktop.press("Return");
    expectPlayingUntilTheClick("Create Animated Cursor");
    desktop.press("Escape");

    awaitEditorOn(desktop, plum);
    desktop.press("alt+o v");
    desktop.awaitActive("View .ani Files");
    desktop.press("Return");
    desktop.awaitActive("Open");
    desktop.type(homePath("made.ani"));
    desktop.press("Return");
    expectPlayingUntilTheClick("View .ani Files");
    desktop.press("Escape");

    awaitEditorOn(desktop, plum);
    desktop.press("alt+F4");
    Desktop::expectCleanExit(program);
}

TEST(IconFiles, ACursorTooLargeForTheDisplayPlaysAsNoPointerAndTheSuiteGoesOn)
{
    const std::pair<int, bool> cases[] = {{32, true}, {256, true}, {3000, false}};
    writeFile(homePath("plum.cur"), formats::cursorFromIcon(formats::encodeIcon(square(plum), 24), {}));
    Desktop desktop({.screen = {1024, 768}, .tray = false, .showsPointer = true});
    platform::savePreference("Lang", "EN");
    platform::savePreferenceFlag("IcoLink", true);
    QProcess& program = desktop.launch("Kelvatro", {"plum.cur"});
    awaitEditorOn(desktop, plum);
    desktop.press("alt+o v");
    for (const auto& [side, shown] : cases) {
        SCOPED_TRACE(side);
        const QByteArray animation = formats::encodeAnimatedCursor({pngCursor(side, lime)}, 1);
        ASSERT_FALSE(animation.isEmpty());
        const QString path = writeFile(homePath(QString("%1.ani").arg(side)), animation);

        // The mouse stays over the window's note, where a click does nothing else, and shows the arrow
        // there until the test takes it away.
        const QPoint mouse = desktop.awaitActive("View .ani Files").topLeft() + QPoint(200, 20);
        const QRect around(mouse - QPoint(20, 20), QSize(40, 40));
        desktop.moveMouse({1000, 10});
        const QImage withoutPointer = desktop.screenshot().copy(around);
        desktop.press("Return");
        desktop.awaitActive("Open");
        desktop.type(path);
        desktop.press("Return");
        desktop.awaitGone("Open");
        desktop.moveMouse(mouse);
        if (shown) {
            const QRect pointer = QRect(mouse, QSize(side, side)) & QRect({}, QSize(1024, 768));
            EXPECT_TRUE(eventually([&] { return areaIn(desktop, lime, pointer) == pointer; }));
        } else {
            EXPECT_TRUE(eventually([&] { return desktop.screenshot().copy(around) == withoutPointer; }));
            EXPECT_TRUE(areaIn(desktop, lime).isNull());
        }
        desktop.click(mouse);
        ASSERT_EQ(program.state(), QProcess::Running);
    }
    desktop.awaitActive("View .ani Files");
    desktop.press("Escape");
    awaitEditorOn(desktop, plum);
    desktop.press("alt+F4");
    Desktop::expectCleanExit(program);
}

} // namespace

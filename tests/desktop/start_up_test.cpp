// The real program from its very first start to its end.

#include "desktop/desktop.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "platform/twips.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using platform::twips;
using testing::ElementsAre;

/// Where a point of the welcome screen is on the desktop, once that is drawn. It is found by the dark blue
/// corner of its banner, which is the first such pixel to follow a white one.
QPoint onWelcomeScreen(const Desktop& desktop, QPoint point)
{
    std::optional<QPoint> corner;
    EXPECT_TRUE(eventually([&] {
        const QImage screen = desktop.screenshot();
        for (int y = 100; y < screen.height() && !corner; ++y) {
            for (int x = 1; x < screen.width() && !corner; ++x) {
                if (screen.pixel(x - 1, y) == qRgb(255, 255, 255) &&
                    screen.pixel(x, y) == qRgb(0x0b, 0x3c, 0x6f))
                    corner = QPoint(x, y);
            }
        }
        return corner.has_value();
    }));
    return corner.value_or(QPoint()) - QPoint(twips(120), twips(120)) + point;
}

const QPoint preferencesButton = twips(360, 4440, 1500, 300).center();
const QPoint painterButton = twips(3000, 4510, 3375, 435).center();
const QPoint themeList = twips(120 + 1680, 480 + 1680, 1215, 300).center();
const QString splash = "Quellmoor LQS";

/// A fading dialog rises to rest below the middle of the screen.
const QPoint risenDialog(0, twips(1000) - 12 * twips(60));

TEST(StartUp, WalksFromTheFirstStartThroughPreferencesAndTrayToTheEnd)
{
    Desktop desktop;
    const QString painter = platform::programFile("Dravolin.exe");
    writeStandIn(painter);
    QProcess& program = desktop.launch("Kelvatro");

    const QRect choice = desktop.awaitActive("Select Language");
    // A fixed window, which has the focus all the same.
    const QString actions = QString::fromUtf8(
        runTool("xprop", {"-id", desktop.windows("Select Language").value(0), "_NET_WM_ALLOWED_ACTIONS"}));
    EXPECT_TRUE(actions.contains("_NET_WM_ACTION_CLOSE")) << qPrintable(actions);
    EXPECT_FALSE(actions.contains("MINIMIZE") || actions.contains("MAXIMIZE")) << qPrintable(actions);
    EXPECT_EQ(desktop.frameOf("Select Language").topLeft(), desktop.centredFrame("Select Language"));
    desktop.press("Escape alt+F4");
    desktop.click(choice.topLeft() + twips(360, 960, 1695, 375).center());
    desktop.awaitWindow(splash);
    desktop.awaitWindow("Lumquist");
    desktop.awaitGone(splash);
    EXPECT_EQ(platform::preference("Lang"), "EN");
    EXPECT_EQ(desktop.awaitActive("Lumquist").width(), 1280);

    desktop.click(onWelcomeScreen(desktop, preferencesButton));
    const QRect preferences = desktop.awaitActive("Preferences");
    EXPECT_EQ(desktop.frameOf("Preferences").topLeft(), desktop.centredFrame("Preferences") + risenDialog);
    constexpr int wheelDown = 5;
    desktop.click(preferences.topLeft() + themeList, wheelDown);
    desktop.press("alt+o");
    desktop.awaitGone("Preferences");
    EXPECT_EQ(platform::preference("Theme"), "Gold");

    desktop.press("alt+f a");
    desktop.awaitActive("About");
    EXPECT_EQ(desktop.frameOf("About").topLeft(), desktop.centredFrame("About") + risenDialog);
    desktop.press("Return");
    desktop.awaitGone("About");

    EXPECT_FALSE(desktop.trayIcon());
    desktop.click(onWelcomeScreen(desktop, painterButton));
    desktop.awaitGone("Lumquist");
    ASSERT_TRUE(eventually([&] { return desktop.trayIcon() && !startsOf(painter).isEmpty(); }));
    EXPECT_THAT(startsOf(painter), ElementsAre(platform::programFolder() + "|StartQB"));

    const QString balloon = splash;
    desktop.awaitWindow(balloon);
    desktop.click(*desktop.trayIcon());
    desktop.awaitActive("Lumquist");
    EXPECT_TRUE(eventually([&] { return !desktop.trayIcon(); }));
    onWelcomeScreen(desktop, {});

    desktop.press("alt+k x");
    Desktop::expectCleanExit(program);
}

TEST(StartUp, WithoutATrayThePainterLeavesTheShellMinimised)
{
    Desktop desktop({.tray = false});
    const QString painter = platform::programFile("Dravolin");
    writeStandIn(painter);
    platform::savePreference("Lang", "EN");
    desktop.launch("Kelvatro", {"qb"});

    ASSERT_TRUE(eventually([&] { return !startsOf(painter).isEmpty(); }));
    EXPECT_TRUE(eventually([] {
        return runTool("sh", {"-c", "xprop -name Lumquist WM_STATE || true"}).contains("Iconic");
    }));
}

TEST(StartUp, ExitInTheLanguageChoiceEndsTheProgramAndStoresNoLanguage)
{
    Desktop desktop({.tray = false});
    QProcess& program = desktop.launch("Kelvatro");
    desktop.awaitActive("Select Language");
    desktop.press("alt+x");
    Desktop::expectCleanExit(program);
    EXPECT_EQ(platform::preference("Lang"), "");
}

} // namespace

// The real address tool and launchers, and what Kelvatro makes of them.

#include "desktop/desktop.h"
#include "shell/running_suite.h"
#include "support/server.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

using namespace support;

TEST(AddressTool, StoresTheAddressThatTheNextStartConnectsTo)
{
    Server site;
    site.on("ip.asp", Server::sendsPage("<script>status = 'IP=127.0.0.' + 7 * 6; while (true) {}</script>"));
    qputenv("LUMQUIST_SITE", site.siteAddress());
    const auto forgetSite = qScopeGuard([] { qunsetenv("LUMQUIST_SITE"); });

    Desktop desktop({.tray = false});
    QProcess& tool = desktop.launch("fix");
    desktop.awaitActive("Successful");
    // A fixed window in the middle of the screen, that keeps only its close box.
    const QString window = ".* - Fix";
    EXPECT_EQ(desktop.frameOf(window).topLeft(), desktop.centredFrame(window));
    const QString actions = QString::fromUtf8(
        runTool("xprop", {"-id", desktop.windows(window).value(0), "_NET_WM_ALLOWED_ACTIONS"}));
    EXPECT_TRUE(actions.contains("_NET_WM_ACTION_CLOSE")) << qPrintable(actions);
    EXPECT_FALSE(actions.contains("MINIMIZE") || actions.contains("MAXIMIZE")) << qPrintable(actions);
    desktop.press("Return");
    Desktop::expectCleanExit(tool);

    Server moved(QHostAddress("127.0.0.42"));
    moved.on("run.txt", Server::sends({"1"}));
    RunningSuite running("EN", {}, {.port = moved.port()});
    running.welcome();
    EXPECT_TRUE(eventually([&] { return running.suite.session().ServerOnline; }));
}

TEST(Launcher, SaysWhenKelvatroIsMissing)
{
    Desktop desktop({.tray = false});
    const QProcess& launcher = desktop.launch("Vistrun");
    desktop.awaitActive("Serious");
    desktop.press("Return");
    ASSERT_TRUE(eventually([&] { return launcher.state() == QProcess::NotRunning; }));
    EXPECT_EQ(launcher.exitCode(), EXIT_FAILURE);
}

} // namespace

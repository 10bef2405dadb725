// Both pages of the update dialog, against a server on loopback.

#include "platform/folders.h"
#include "platform/maker.h"
#include "shell/editor_services.h"
#include "shell/running_suite.h"
#include "support/server.h"

#include <QLabel>

#include <gmock/gmock.h>

namespace shell {
namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

QString textOf(const QWidget& dialog, const QString& label)
{
    return find<QLabel>(dialog, label).text();
}

/// Presses "Check Update" and waits for the button that the answer brings.
void checkUntil(QWidget& dialog, const QString& button)
{
    EXPECT_THAT(cutOffCaptions(dialog), IsEmpty());
    click(dialog, "Command3");
    EXPECT_TRUE(find(dialog, "b1").isVisible());
    EXPECT_FALSE(find(dialog, "Command3").isVisible());
    EXPECT_TRUE(eventually([&] { return find(dialog, button).isVisible(); }));
    EXPECT_FALSE(find(dialog, "b1").isVisible());
    EXPECT_THAT(cutOffCaptions(dialog), IsEmpty());
}

class UpdateDialog : public testing::Test {
protected:
    Suite& start(const QString& language = "EN", std::chrono::milliseconds timeOut = 1h)
    {
        running.emplace(language, "",
                        ServerOptions{.port = server.port(), .timeOut = timeOut, .replyPause = 1h});
        running->suite.session().AppVersionText = "1.9";
        running->welcome();
        return running->suite;
    }

    Server server;
    std::optional<RunningSuite> running;
    User user;
};

TEST_F(UpdateDialog, OffersANewerVersion)
{
    server.on("run.txt", Server::sends({"1"}));
    server.on("qv.txt", Server::sends({"1.1", "0\r\n"}));
    Suite& suite = start();
    ASSERT_TRUE(eventually([&] { return suite.session().UpdateAvailable; }));

    user.works("FAddPT", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Check Update");
        EXPECT_EQ(textOf(dialog, "Label1"), "Present Version: 1.9");
        checkUntil(dialog, "Command2");
        EXPECT_EQ(textOf(dialog, "Label3"), "Latest Version: 1.10");
        EXPECT_EQ(textOf(dialog, "Label4"), "Done");
        EXPECT_EQ(find(dialog, "Label3").palette().windowText().color(), Qt::red);
        EXPECT_EQ(dialog.focusWidget(), &find(dialog, "Command2"));
        click(dialog, "Command2");
    });
    showUpdateDialog(suite, UpdatePage::checkUpdate);
    EXPECT_EQ(server.requests().value(2), "GET http://www.quellmoor.example/qv.txt\r\n");
    EXPECT_TRUE(eventually([] { return openedAddresses() == QStringList(platform::DownloadPageAddress); }));
}

TEST_F(UpdateDialog, AsksTheSecondServerWhileTheFirstIsNotOnline)
{
    server.on("qv.txt", Server::sends({"1.9\r\n"}));
    for (const auto& [language, verdict] :
         {std::pair{"EN", "You have the latest version"}, {"SC", "您已拥有最新版本"}}) {
        user.works("FAddPT", [verdict = verdict](QWidget& dialog) {
            checkUntil(dialog, "Command4");
            EXPECT_EQ(textOf(dialog, "Label4"), verdict);
            EXPECT_FALSE(find(dialog, "Command2").isVisible());
            click(dialog, "Command4");
        });
        showUpdateDialog(start(language), UpdatePage::checkUpdate);
    }
    EXPECT_EQ(server.requests().count("GET http://mirror.quellmoor.example/Quellmoor/qv.txt\r\n"), 2);
    EXPECT_FALSE(running->finished);
}

TEST_F(UpdateDialog, WithoutAVersionItCannotConnect)
{
    const std::function<void()> troubles[] = {
        [&] { server.on("qv.txt", Server::staysSilent()); },
        [&] { server.on("qv.txt", Server::sends({"<html>404</html>"})); },
        [&] { server.on("qv.txt", Server::floods("2.0")); },
        [&] { server.close(); },
    };
    Suite& suite = start("EN", 100ms);
    for (const auto& cause : troubles) {
        cause();
        user.works("FAddPT", [](QWidget& dialog) { click(dialog, "Command3"); }).answers();
        showUpdateDialog(suite, UpdatePage::checkUpdate);
    }
    const Message sorry{"Cannot Connect", "Sorry, cannot connect the server", QMessageBox::Warning};
    EXPECT_EQ(user.messages(), QList<Message>(std::ssize(troubles), sorry));
}

TEST_F(UpdateDialog, StartsTheAddressToolOnlyOnceTheSuiteHasClosed)
{
    const QString tool = platform::programFile("fix");
    writeStandIn(tool);
    Suite& suite = start();
    suite.StartPictureMode();
    auto& editor = static_cast<PlainEditor&>(awaitWindow("picture"));
    const auto askForFix = [&](QMessageBox::StandardButton answer) {
        user.works("FAddPT",
                   [answer](QWidget& dialog) {
                       click(dialog, "Label9");
                       EXPECT_EQ(dialog.isVisible(), answer == QMessageBox::No);
                       if (dialog.isVisible())
                           dialog.close();
                   })
            .answers(answer);
        showUpdateDialog(suite, UpdatePage::checkUpdate);
        QCoreApplication::processEvents();
    };

    askForFix(QMessageBox::No);
    EXPECT_FALSE(running->finished);
    editor.mayClose = false;
    askForFix(QMessageBox::Yes);
    EXPECT_FALSE(running->finished);

    editor.mayClose = true;
    askForFix(QMessageBox::Yes);
    EXPECT_TRUE(eventually([&] { return running->finished && !startsOf(tool).isEmpty(); }));
    EXPECT_THAT(startsOf(tool), ElementsAre(platform::programFolder()));
}

TEST_F(UpdateDialog, PluginsPageAsksForAFileOrOffersTheSite)
{
    user.works("FAddPT", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add Plugins");
        EXPECT_THAT(cutOffCaptions(dialog), IsEmpty());
        click(dialog, "Command1(0)");
        click(dialog, "Option1(1)");
        click(dialog, "Command1(0)");
        click(dialog, "Command1(0)");
        click(dialog, "Command1(1)");
    });
    user.choosesFile(writeFile(homePath("swirl.qfx"), "")).answers(QMessageBox::No).answers(QMessageBox::Yes);
    showUpdateDialog(start(), UpdatePage::addPlugins);

    EXPECT_TRUE(eventually([] { return !openedAddresses().isEmpty(); }));
    EXPECT_THAT(openedAddresses(), ElementsAre(platform::SiteAddress()));
}

} // namespace
} // namespace shell

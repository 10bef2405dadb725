// The address tool's window against a server on loopback.

#include "address_tool/fix_window.h"
#include "platform/registry.h"
#include "support/server.h"
#include "support/widgets.h"

#include <QLabel>

#include <gmock/gmock.h>

namespace address_tool {
namespace {

using namespace std::chrono_literals;
using support::eventually;
using support::Message;
using support::Server;
using testing::ElementsAre;

const Message success{"Successful", "Got the address successful!", QMessageBox::Information};
const QByteArray header = "HTTP/1.0 200 OK\r\n\r\n";

QByteArray script(const QByteArray& source)
{
    return "<script>" + source + "</script>";
}

QString storedAddress()
{
    return GetRegString(platform::RootKey::CurrentUser, R"(Software\Microsoft)", "ServerIP");
}

class Fix : public testing::Test {
protected:
    Fix() { qputenv("LUMQUIST_SITE", server.siteAddress()); }
    ~Fix() override { qunsetenv("LUMQUIST_SITE"); }

    /// Runs the tool to its end, and returns the messages that it showed.
    QList<Message> run(int messageCount, const Timing& timing = {})
    {
        support::User user;
        for (int count = 0; count < messageCount; ++count)
            user.answers();
        Form1 window(program, timing);
        window.show();
        EXPECT_TRUE(eventually([&] { return !window.isVisible(); }));
        return user.messages();
    }

    const QString program = support::builtPath("fix");
    Server server;
};

TEST_F(Fix, StoresTheFirstDottedAddress)
{
    server.on("ip.asp", Server::sendsPage(script(R"(
        ['Done', 'IP=', 'ip=1.1.1.1', ' IP=1.1.1.1', 'IP=host', 'IP=1.2.3', 'IP=1.2.3.256', 'IP=010.1.1.1',
         'IP=::1', 'IP=1.2.3.4\nx', 'IP= 10.1.2.3 \n', 'IP=10.9.9.9'].forEach(function (t) { status = t }))")));
    EXPECT_THAT(run(1), ElementsAre(success));
    EXPECT_EQ(storedAddress(), "10.1.2.3");
    EXPECT_THAT(server.requests(),
                ElementsAre(testing::ResultOf([](const QByteArray& request) { return request.toStdString(); },
                                              testing::StartsWith("GET /ip.asp HTTP/1.1\r\n"))));
}

TEST_F(Fix, FindsTheAddressInAnAwkwardPage)
{
    const Server::Reply replies[] = {
        Server::sends({header, "<scr", "ipt>status = 'IP=10.0", ".0.0'</script>"}),
        Server::floods(header + script("status = 'IP=10.0.0.1'")),
        Server::sendsPage(script("status = 'IP=10.0.0.2'; while (true) status = Math.random()")),
    };
    for (int number = 0; const Server::Reply& reply : replies) {
        server.on("ip.asp", reply);
        EXPECT_THAT(run(1, {.reload = 1h}), ElementsAre(success));
        EXPECT_EQ(storedAddress(), QString("10.0.0.%1").arg(number++));
    }
}

TEST_F(Fix, KeepsMovingAndReloadingWhileAScriptNeverEnds)
{
    server.on("ip.asp", Server::sendsPage(script("while (true) {}")));
    Form1 window(program, {.reload = 200ms});
    window.show();
    EXPECT_THAT(support::cutOffCaptions(window), testing::IsEmpty());

    QList<QImage> pictures;
    EXPECT_TRUE(eventually([&] {
        const QImage picture = support::find<QLabel>(window, "Image1").pixmap().toImage();
        if (!pictures.contains(picture))
            pictures << picture;
        return pictures.size() == 6 && server.requests().size() > 2;
    }));
    window.close();
    EXPECT_EQ(storedAddress(), "");
}

TEST_F(Fix, GivesUpAndOpensTheHomePage)
{
    const std::function<void()> troubles[] = {
        [&] { server.on("ip.asp", Server::staysSilent()); },
        [&] { server.on("ip.asp", Server::sends({"\1\2 rubbish"})); },
        [&] { server.on("ip.asp", Server::floods(header)); },
        [&] { server.close(); },
    };
    const QString title = QCoreApplication::applicationName();
    for (QStringList opened; const auto& cause : troubles) {
        cause();
        EXPECT_THAT(
            run(2, {.reload = 40ms, .failure = 150ms}),
            ElementsAre(Message{title, "Fail to connect server, Please go to the website for more info.",
                                QMessageBox::NoIcon},
                        Message{title, "请确认您的IE安全设置中没有禁用JS修改状态栏", QMessageBox::NoIcon}));
        opened << server.siteAddress();
        EXPECT_TRUE(eventually([&] { return support::openedAddresses() == opened; }));
    }
    EXPECT_EQ(storedAddress(), "");
}

TEST_F(Fix, ReportsAFailedWrite)
{
    support::writeFile(support::homePath(".config/Quellmoor"), "A file stands where the folder belongs.");
    server.on("ip.asp", Server::sendsPage(script("status = 'IP=10.1.2.3'")));
    EXPECT_THAT(run(1),
                ElementsAre(Message{"Error", "Got the address, but cannot save it.", QMessageBox::Critical}));
}

} // namespace
} // namespace address_tool

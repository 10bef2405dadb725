// The start-up questions, put to a server on loopback.

#include "shell/running_suite.h"
#include "support/server.h"

#include <QTcpSocket>

#include <gmock/gmock.h>

namespace shell {
namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::ElementsAre;

/// Makes the reply, and counts the connection once the suite has had all that it wants and hung up.
Server::Reply counted(const Server::Reply& reply, int& hangUps)
{
    return [reply, &hangUps](QTcpSocket& client) {
        QObject::connect(&client, &QTcpSocket::disconnected, [&hangUps] { ++hangUps; });
        reply(client);
    };
}

TEST(ServerProbe, BringsTheNoticeToTheWelcomeScreen)
{
    Server server;
    server.on("run.txt", Server::sends({"1"}));
    server.on("qv.txt", Server::sends({"9", "9.", "1\r\n"}));
    RunningSuite running("EN", {}, {.port = server.port(), .replyPause = 1h});

    const QWidget& notice = find(running.welcome(), "LabNote1");
    EXPECT_TRUE(eventually([&] { return notice.isVisible(); }));
    EXPECT_TRUE(running.suite.session().ServerOnline);
    EXPECT_THAT(server.requests(), ElementsAre("GET http://www.quellmoor.example/run.txt\r\n",
                                               "GET http://www.quellmoor.example/qv.txt\r\n"));
}

TEST(ServerProbe, BelievesOnlyWhatIsPlainlySaid)
{
    const auto says = Server::sendsAndWaits;
    const struct {
        const char* name;
        Server::Reply status;
        Server::Reply version;
        bool online;
        bool update;
    } cases[] = {
        {"newer", says("1"), says("99.0"), true, true},
        {"older", says("1"), says("0.99"), true, false},
        {"error page", says("1"), says("HTTP/1.1 404 Not Found\r\n\r\n"), true, false},
        {"flooded version", says("1"), Server::floods("99.0"), true, false},
        {"offline", says("0"), says("99.0"), false, false},
        {"status with more to it", says("1\r\n"), says("99.0"), false, false},
        {"flooded status", Server::floods("1"), says("99.0"), false, false},
    };
    for (const auto& [name, status, version, online, update] : cases) {
        SCOPED_TRACE(name);
        int hangUps = 0;
        Server server;
        server.on("run.txt", counted(status, hangUps));
        server.on("qv.txt", counted(version, hangUps));
        RunningSuite running("EN", {}, {.port = server.port(), .replyPause = 20ms});
        running.suite.shellWindow();

        const int questions = online ? 2 : 1;
        EXPECT_TRUE(eventually([&] { return hangUps == questions; }));
        EXPECT_EQ(running.suite.session().ServerOnline, online);
        EXPECT_EQ(running.suite.session().UpdateAvailable, update);
    }
}

TEST(ServerProbe, ASilentServerDoesNotHoldUpTheEnd)
{
    Server server;
    server.on("run.txt", Server::staysSilent());
    RunningSuite running("EN", {}, {.port = server.port()});
    running.welcome();
    ASSERT_TRUE(eventually([&] { return !server.requests().value(0).isEmpty(); }));
    running.suite.shellWindow().close();
    EXPECT_TRUE(running.finished);
    EXPECT_FALSE(running.suite.session().ServerOnline);
}

} // namespace
} // namespace shell

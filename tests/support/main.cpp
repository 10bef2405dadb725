// The main() of every test program: an application with no display, and a fresh sandbox for each test.

#include "platform/application.h"
#include "platform/decoder/decoder_side.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

class SandboxPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        sandbox_.emplace();
        sandbox_->replaceProgramFolder();
        platform::useChineseStandardTexts(false);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sandbox_.reset();
    }

    std::optional<support::Sandbox> sandbox_;
};

// A warning that a user would find on the terminal fails the test.
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const bool lackOfDisplay =
        message.startsWith("This plugin does not support") || message.contains("systemTrayWindowChanged");
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    else if (!lackOfDisplay)
        ADD_FAILURE() << "Qt warns: " << qPrintable(message);
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto decoded = platform::serveDecoderRequests(argc, argv))
        return *decoded;

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxPerTest);

    const support::Sandbox betweenTests;
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + support::fixturePath("support/screen.json").toUtf8());
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("CUPS_SERVER", "/no/printers");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    const platform::Application application(argc, argv, "Quellmoor LQS");
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}

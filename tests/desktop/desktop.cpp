#include "desktop/desktop.h"

#include "platform/folders.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

namespace support {
namespace {

/// For questions to which "no" comes as a failure.
QString ask(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

void require(const std::function<bool()>& condition, const QString& what)
{
    if (!eventually(condition))
        throw std::runtime_error("Waited in vain for " + what.toStdString());
}

/// What xwininfo tells of the window. Given none, it would seize the mouse and wait for a click.
QString describe(const QString& window, const QString& aspect)
{
    return window.isEmpty() ? QString() : ask("xwininfo", {aspect, "-id", window});
}

QRect areaOf(const QString& window)
{
    static const QRegularExpression fields(
        R"(Absolute upper-left X:\s+(-?\d+).*?Y:\s+(-?\d+).*Width:\s+(\d+)\s+Height:\s+(\d+))",
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch found = fields.match(describe(window, "-stats"));
    const auto field = [&](int index) { return found.captured(index).toInt(); };
    return {field(1), field(2), field(3), field(4)};
}

void xdotool(const QString& commands)
{
    runTool("xdotool", commands.split(' '));
}

QString moveTo(QPoint point)
{
    return QString("mousemove %1 %2").arg(point.x()).arg(point.y());
}

} // namespace

Desktop::Desktop(const DesktopOptions& options)
{
    const QString screen = QString("%1x%2x24").arg(options.screen.width()).arg(options.screen.height());
    QStringList serverOptions{"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    if (options.showsPointer) {
        serverOptions << "-fbdir" << homePath("..");
        frameBuffer_ = homePath("../Xvfb_screen0");
    }
    QProcess& server = start("Xvfb", serverOptions);
    require([&] { return server.canReadLine(); }, "the X server");
    qputenv("DISPLAY", ':' + server.readLine().trimmed());
    qunsetenv("QT_QPA_PLATFORM");

    // Openbox runs its start-up command only when it is ready to manage windows.
    QProcess& manager = start("openbox", {"--sm-disable", "--startup", "echo ready"});
    require([&] { return manager.canReadLine(); }, "the window manager");

    if (options.tray) {
        start("trayer",
              {"--edge", "bottom", "--align", "left", "--height", "24", "--SetPartialStrut", "true"});
        awaitWindow("panel");
    }
}

Desktop::~Desktop()
{
    while (!processes_.empty()) {
        QProcess& process = *processes_.back();
        if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0)
            std::cerr << process.readAllStandardError().constData();
        process.terminate();
        if (!process.waitForFinished(2000)) {
            process.kill();
            process.waitForFinished();
        }
        processes_.pop_back();
    }
    qunsetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", ownPlatform_);
}

QString Desktop::install(const QString& program)
{
    const QString path = platform::programFile(program);
    EXPECT_TRUE(QFile::exists(path) || QFile::copy(builtPath(program), path)) << qPrintable(program);
    return path;
}

QProcess& Desktop::launch(const QString& program, const QStringList& arguments)
{
    return start(install(program), arguments);
}

void Desktop::expectCleanExit(QProcess& program)
{
    require([&] { return program.state() == QProcess::NotRunning; }, "the end of " + program.program());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(QString(program.readAllStandardError()), "");
}

QStringList Desktop::windows(const QString& title) const
{
    // xdotool's own search sees neither Chinese titles nor the program's title on an untitled window.
    const QRegularExpression line("(0x[0-9a-f]+) \"(?:" + title + ")\": ");
    QStringList found;
    for (const auto& match : line.globalMatch(ask("xwininfo", {"-root", "-tree"}))) {
        if (describe(match.captured(1), "-stats").contains("IsViewable"))
            found << QString::number(match.captured(1).toULong(nullptr, 16));
    }
    return found;
}

QRect Desktop::awaitWindow(const QString& title) const
{
    QRect area;
    require([&] { return !(area = areaOf(windows(title).value(0))).isEmpty(); }, "the window " + title);
    return area;
}

QRect Desktop::awaitActive(const QString& title) const
{
    // Longer than the pause between two steps of a sliding window.
    constexpr int restMs = 200;
    QRect area;
    QElapsedTimer unmoved;
    require(
        [&] {
            const QString active = ask("xdotool", {"getactivewindow"});
            if (!windows(title).contains(active))
                return false;
            if (const QRect now = areaOf(active); now != area) {
                area = now;
                unmoved.start();
            }
            return !area.isEmpty() && unmoved.hasExpired(restMs);
        },
        "the focus on " + title);
    return area;
}

void Desktop::awaitGone(const QString& title) const
{
    require([&] { return windows(title).isEmpty(); }, "the end of the window " + title);
}

QRect Desktop::frameOf(const QString& title) const
{
    const QString window = windows(title).value(0);
    static const QRegularExpression extents(R"(= (\d+), (\d+), (\d+), (\d+))");
    const QRegularExpressionMatch found =
        extents.match(window.isEmpty() ? QString() : ask("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}));
    if (!found.hasMatch())
        return {};
    const auto side = [&found](int field) { return found.captured(field).toInt(); };
    return areaOf(window).marginsAdded({side(1), side(3), side(2), side(4)});
}

QPoint Desktop::centredFrame(const QString& title) const
{
    const QSize screen = screenshot().size();
    const QSize frame = frameOf(title).size();
    return {(screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2};
}

std::optional<QPoint> Desktop::trayIcon() const
{
    static const QRegularExpression icon(R"re((0x[0-9a-f]+) "[^"]*": \("Kelvatro")re");
    const QRegularExpressionMatch found = icon.match(describe(windows("panel").value(0), "-tree"));
    const QRect area = found.hasMatch() ? areaOf(found.captured(1)) : QRect();
    return area.width() > 1 ? std::optional(area.center()) : std::nullopt;
}

void Desktop::moveMouse(QPoint point) const
{
    xdotool(moveTo(point));
}

void Desktop::click(QPoint point, int button) const
{
    xdotool(moveTo(point) + " click " + QString::number(button));
}

void Desktop::drag(QPoint from, QPoint to) const
{
    for (const QString& step :
         {moveTo(from) + " mousedown 1", moveTo((from + to) / 2), moveTo(to), QString("mouseup 1")})
        xdotool(step);
}

void Desktop::press(const QString& keys) const
{
    xdotool("key " + keys);
}

void Desktop::type(const QString& text) const
{
    runTool("xdotool", {"type", "--", text});
}

QImage Desktop::screenshot() const
{
    // The server takes the pointer out of every picture that it is asked for, but not out of its own memory.
    const QByteArray picture =
        frameBuffer_.isEmpty()
            ? runTool("import", {"-silent", "-window", "root", "-depth", "8", "ppm:-"})
            : runTool("convert", {"xwd:-", "-depth", "8", "ppm:-"}, readFile(frameBuffer_));
    return QImage::fromData(picture).convertToFormat(QImage::Format_RGB32);
}

QProcess& Desktop::start(const QString& program, const QStringList& arguments)
{
    QProcess& process = *processes_.emplace_back(std::make_unique<QProcess>());
    // Nothing is left running even if the test crashes.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("Cannot start " + program.toStdString());
    return process;
}

} // namespace support

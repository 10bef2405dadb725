// The decoder process shut in: what a request that has taken it over can still reach, and what the process
// was given to start with.

#include "platform/decoder/decoder_side.h"
#include "platform/decoder/suite_side.h"
#include "support/sandbox.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using platform::askDecoder;
using platform::DecoderEnd;
using platform::DecoderReply;

// Requests that only this test program knows, each doing what a decoder that a file has taken over might try.

template <typename... Values>
QByteArray streamed(const Values&... values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << values);
    return bytes;
}

/// The error of an attempt that gives -1 on failure, or 0 if it succeeded.
DecoderReply errorOf(long result)
{
    return {streamed(qint32(result < 0 ? errno : 0)), {}};
}

DecoderReply liftAddressSpaceLimit(const platform::DecoderCall&)
{
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    return errorOf(setrlimit(RLIMIT_AS, &unlimited));
}

DecoderReply writeFile(const platform::DecoderCall& call)
{
    const QByteArray& path = call.arguments;
    const int file = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const DecoderReply reply = errorOf(file);
    if (file >= 0)
        close(file);
    return reply;
}

DecoderReply connectTo(const platform::DecoderCall& call)
{
    const QByteArray& port = call.arguments;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return errorOf(socket);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port.toUShort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const DecoderReply reply =
        errorOf(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address));
    close(socket);
    return reply;
}

DecoderReply startProgram(const platform::DecoderCall&)
{
    pid_t started = 0;
    char program[] = "/bin/true";
    char* arguments[] = {program, nullptr};
    return errorOf(posix_spawn(&started, program, nullptr, nullptr, arguments, environ) == 0 ? 0 : -1);
}

DecoderReply forkProcess(const platform::DecoderCall&)
{
    const pid_t forked = fork();
    if (forked == 0)
        _exit(0);
    return errorOf(forked);
}

DecoderReply signalTheSuite(const platform::DecoderCall&)
{
    return errorOf(kill(getppid(), 0));
}

/// Where a symbolic link of /proc leads, as the system gives it.
QString linkTarget(const QByteArray& path)
{
    char target[PATH_MAX];
    const ssize_t length = readlink(path.constData(), target, sizeof target);
    return length > 0 ? QString::fromLocal8Bit(target, qsizetype(length)) : QString();
}

/// What the process can see of itself: its id, working folder, environment, descriptors with what they lead
/// to, the lines of /proc/self/status on privileges and the filter, its network namespace and its
/// address-space limit.
DecoderReply describe(const platform::DecoderCall&)
{
    QStringList environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        environment << QString::fromLocal8Bit(*variable);
    QStringList descriptors;
    // Less the one that lists them.
    for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System)) {
        const QString target = linkTarget("/proc/self/fd/" + entry.toLatin1());
        if (!target.startsWith("/proc/") || !target.endsWith("/fd"))
            descriptors << entry + " " + target;
    }
    QFile statusFile("/proc/self/status");
    QStringList status;
    if (statusFile.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : statusFile.readAll().split('\n')) {
            if (line.startsWith("NoNewPrivs:") || line.startsWith("Seccomp:"))
                status << QString::fromLatin1(line.simplified());
        }
    }
    rlimit addressSpace{};
    getrlimit(RLIMIT_AS, &addressSpace);
    return {streamed(qint64(getpid()), QDir::currentPath(), environment, descriptors, status,
                     linkTarget("/proc/self/ns/net"), quint64(addressSpace.rlim_max)),
            {}};
}

DecoderReply crash(const platform::DecoderCall&)
{
    std::raise(SIGSEGV);
    return {};
}

DecoderReply paintOne(const platform::DecoderCall&)
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    return {{}, {picture}};
}

/// Says on standard error, which the decoder shares with the suite, that the request has begun.
void sayHolding()
{
    const char said[] = "holding\n";
    (void)!write(STDERR_FILENO, said, sizeof said - 1);
}

/// As a read of a pipe that nobody writes.
DecoderReply hold(const platform::DecoderCall&)
{
    int ends[2];
    char byte = 0;
    sayHolding();
    if (pipe(ends) == 0)
        (void)!read(ends[0], &byte, 1);
    return {};
}

DecoderReply keepBusy(const platform::DecoderCall&)
{
    sayHolding();
    volatile quint64 turns = 0;
    for (;;)
        turns = turns + 1;
}

constexpr std::size_t largeMemory = std::size_t{1536} << 20;

/// Takes nearly all the memory that its kind may have, which stays untouched and so costs nothing.
DecoderReply takeMost(const platform::DecoderCall&)
{
    const QByteArray taken(qsizetype(largeMemory - (std::size_t{64} << 20)), Qt::Uninitialized);
    return {streamed(qint32(taken.size() > 0 ? 0 : ENOMEM)), {}};
}

constexpr std::size_t smallMemory = std::size_t{16} << 20;

[[maybe_unused]] const bool registered =
    platform::registerDecoderRequest("test lift limit", liftAddressSpaceLimit, smallMemory) &&
    platform::registerDecoderRequest("test write", writeFile, smallMemory) &&
    platform::registerDecoderRequest("test connect", connectTo, smallMemory) &&
    platform::registerDecoderRequest("test start program", startProgram, smallMemory) &&
    platform::registerDecoderRequest("test fork", forkProcess, smallMemory) &&
    platform::registerDecoderRequest("test signal suite", signalTheSuite, smallMemory) &&
    platform::registerDecoderRequest("test describe", describe, smallMemory) &&
    platform::registerDecoderRequest("test crash once", crash, smallMemory) &&
    platform::registerDecoderRequest("test paint one", paintOne, smallMemory) &&
    platform::registerDecoderRequest("test hold", hold, smallMemory) &&
    platform::registerDecoderRequest("test keep busy", keepBusy, smallMemory) &&
    platform::registerDecoderRequest("test take most", takeMost, largeMemory);

/// The error that a request reported, or -1 if it gave no reply.
int errorIn(const platform::DecoderOutcome& outcome)
{
    if (outcome.end != DecoderEnd::replied)
        return -1;
    QDataStream in(outcome.reply.data);
    qint32 error = -1;
    in >> error;
    return error;
}

/// A listening socket on loopback, with no connection waiting yet.
class Listener {
public:
    Listener()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(socket_, 4) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "no listener: " << std::strerror(errno);
        port_ = ntohs(address.sin_port);
    }

    ~Listener() { close(socket_); }

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    QByteArray port() const { return QByteArray::number(port_); }

    /// A connection is complete before connect() returns, so one that was made is waiting by now.
    bool reached() const
    {
        pollfd waiting{socket_, POLLIN, 0};
        return poll(&waiting, 1, 0) == 1;
    }

private:
    int socket_ = -1;
    quint16 port_ = 0;
};

TEST(DecoderConfinement, RefusesOrEndsWhatATakenOverDecoderTries)
{
    const Listener listener;
    const QString written = support::homePath("written.txt");
    const struct {
        const char* kind;
        QByteArray arguments;
        DecoderEnd end;
    } cases[] = {
        {"test lift limit", {}, DecoderEnd::replied},
        {"test write", QFile::encodeName(written), DecoderEnd::replied},
        {"test connect", listener.port(), DecoderEnd::replied},
        {"test start program", {}, DecoderEnd::died},
        {"test fork", {}, DecoderEnd::died},
        {"test signal suite", {}, DecoderEnd::died},
    };
    for (const auto& [kind, arguments, end] : cases) {
        const platform::DecoderOutcome outcome = askDecoder(kind, arguments);
        EXPECT_EQ(outcome.end, end) << kind;
        if (end == DecoderEnd::replied) {
            EXPECT_GT(errorIn(outcome), 0) << kind << " succeeded";
        }
        const platform::DecoderOutcome next = askDecoder("test paint one", {});
        EXPECT_EQ(next.end, DecoderEnd::replied) << "after " << kind;
        EXPECT_EQ(next.reply.pictures.size(), 1) << "after " << kind;
    }
    EXPECT_FALSE(QFileInfo::exists(written));
    EXPECT_FALSE(listener.reached());
}

TEST(DecoderConfinement, LeavesTheLargestKindOfRequestAllItsMemoryUnderTheHardLimit)
{
    // Time and again, as the process grows between requests.
    for (int time = 0; time < 3; ++time) {
        const platform::DecoderOutcome outcome = askDecoder("test take most", {});
        EXPECT_EQ(outcome.end, DecoderEnd::replied) << time;
        EXPECT_EQ(errorIn(outcome), 0) << time;
        EXPECT_EQ(askDecoder("test paint one", {}).reply.pictures.size(), 1) << time;
    }
}

/// Whether this system lets a process without privileges have a network namespace of its own.
bool ownNetworkAllowed()
{
    const pid_t probe = fork();
    if (probe == 0)
        _exit(unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0 ? 0 : 1);
    int status = 0;
    return probe > 0 && waitpid(probe, &status, 0) == probe && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Description {
    qint64 process = 0;
    QString workingFolder;
    QStringList environment;
    QStringList descriptors;
    QStringList status;
    QString network;
    quint64 addressSpaceLimit = 0;
};

Description describeDecoder()
{
    const platform::DecoderOutcome outcome = askDecoder("test describe", {});
    EXPECT_EQ(outcome.end, DecoderEnd::replied);
    Description seen;
    QDataStream in(outcome.reply.data);
    in >> seen.process >> seen.workingFolder >> seen.environment >> seen.descriptors >> seen.status >>
        seen.network >> seen.addressSpaceLimit;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    return seen;
}

TEST(DecoderConfinement, StartsWithOnlyWhatItNeedsAndOutlivesTheThreadThatStartedIt)
{
    // What the suite may hold that the decoder must not: a way to the desktop, the session's bus and keys,
    // and a descriptor that was not marked to close.
    const QList<QByteArray> secrets = {"DISPLAY",       "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                       "SSH_AUTH_SOCK", "XAUTHORITY",      "XDG_RUNTIME_DIR",
                                       "PATH"};
    QList<std::optional<QByteArray>> before;
    for (const QByteArray& name : secrets) {
        before << (qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, "unix:path=/tmp/secret");
    }
    const int inherited = open("/dev/zero", O_RDONLY);
    ASSERT_GE(inherited, 0);

    // A new decoder, started by a thread that then ends.
    Description started;
    pid_t startingThread = 0;
    std::thread([&] {
        startingThread = pid_t(syscall(SYS_gettid));
        askDecoder("test crash once", {});
        started = describeDecoder();
    }).join();
    close(inherited);
    // By the time its entry has gone, the thread has passed on its children.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (QFileInfo::exists(QString("/proc/self/task/%1").arg(startingThread)) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    const Description seen = describeDecoder();
    EXPECT_EQ(seen.process, started.process) << "the decoder ended with the thread that started it";

    EXPECT_EQ(seen.workingFolder, "/");
    for (const QByteArray& name : secrets)
        EXPECT_FALSE(seen.environment.filter(QRegularExpression("^" + name + "=")).size())
            << name.constData();
    EXPECT_FALSE(seen.environment.filter("LUMQUIST_").size()) << seen.environment.join(' ').toStdString();
    // Fonts and their settings are found where the suite finds them.
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        EXPECT_TRUE(seen.environment.contains(name + QString("=") + qgetenv(name))) << name;
    // The standard input and output lead nowhere, standard error stays for the sanitizers' reports, the
    // socket to the suite stays, and what the suite did not mean to pass on is closed. The rest are its own.
    ASSERT_GE(seen.descriptors.size(), 4) << seen.descriptors.join(", ").toStdString();
    EXPECT_EQ(seen.descriptors[0], "0 /dev/null");
    EXPECT_EQ(seen.descriptors[1], "1 /dev/null");
    EXPECT_TRUE(seen.descriptors[3].startsWith("3 socket:")) << seen.descriptors[3].toStdString();
    EXPECT_FALSE(seen.descriptors.filter("/dev/zero").size()) << seen.descriptors.join(", ").toStdString();
    EXPECT_EQ(seen.status, QStringList({"NoNewPrivs: 1", "Seccomp: 2"}));
    EXPECT_NE(seen.addressSpaceLimit, quint64(RLIM_INFINITY));
    if (ownNetworkAllowed()) {
        EXPECT_NE(seen.network, linkTarget("/proc/self/ns/net"));
    }

    for (qsizetype i = 0; i < secrets.size(); ++i) {
        if (before[i])
            qputenv(secrets[i], *before[i]);
        else
            qunsetenv(secrets[i]);
    }
}

/// Names the request that a copy of this test program holds its decoder in until it is killed.
constexpr char holdingVariable[] = "LUMQUIST_TEST_HOLDING";

/// What a process writes to a pipe, read line by line.
class Lines {
public:
    explicit Lines(int from) : from_(from) {}

    /// The next line that starts with `wanted`; empty at the deadline or the end.
    QByteArray next(const QByteArray& wanted, std::chrono::steady_clock::time_point deadline)
    {
        for (;;) {
            for (qsizetype end = read_.indexOf('\n'); end >= 0; end = read_.indexOf('\n')) {
                const QByteArray line = read_.first(end);
                read_.remove(0, end + 1);
                if (line.startsWith(wanted))
                    return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd readable{from_, POLLIN, 0};
            char bytes[4096];
            if (left.count() <= 0 || poll(&readable, 1, int(left.count())) != 1)
                return {};
            const ssize_t length = ::read(from_, bytes, sizeof bytes);
            if (length <= 0)
                return {};
            read_.append(bytes, qsizetype(length));
        }
    }

private:
    int from_;
    QByteArray read_;
};

char processState(pid_t process)
{
    QFile stat(QString("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && end + 2 < line.size() ? line[end + 2] : '?';
}

TEST(DecoderConfinement, EndsWhenTheSuiteIsKilledWhileItWorksOrIsStopped)
{
    // The copy of this program that plays the suite.
    if (const QByteArray kind = qgetenv(holdingVariable); !kind.isEmpty()) {
        std::printf("decoder %lld\n", static_cast<long long>(describeDecoder().process));
        std::fflush(stdout);
        askDecoder(kind.constData(), {});
        return;
    }

    const struct {
        const char* kind;
        bool stopped;
    } cases[] = {{"test hold", false}, {"test keep busy", false}, {"test hold", true}};
    for (const auto& [kind, stopped] : cases) {
        SCOPED_TRACE(std::string(kind) + (stopped ? ", stopped" : ""));
        int output[2];
        ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
        std::vector<std::string> variables{(QByteArray(holdingVariable) + '=' + kind).toStdString()};
        for (char** variable = environ; *variable != nullptr; ++variable)
            variables.emplace_back(*variable);
        std::vector<char*> environment;
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
        std::string program = QFile::symLinkTarget("/proc/self/exe").toStdString();
        std::string filter =
            "--gtest_filter=DecoderConfinement.EndsWhenTheSuiteIsKilledWhileItWorksOrIsStopped";
        char* arguments[] = {program.data(), filter.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        pid_t suite = 0;
        const int spawned =
            posix_spawn(&suite, program.c_str(), &actions, nullptr, arguments, environment.data());
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        ASSERT_EQ(spawned, 0);

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        Lines printed(output[0]);
        const QByteArray named = printed.next("decoder ", deadline);
        const auto decoder = pid_t(named.mid(8).toLongLong());
        const bool holding = !printed.next("decoder: holding", deadline).isEmpty();
        const int watched = decoder > 0 ? int(syscall(SYS_pidfd_open, decoder, 0)) : -1;
        if (stopped && watched >= 0) {
            kill(decoder, SIGSTOP);
            while (processState(decoder) != 'T' && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
        }
        kill(suite, SIGKILL);
        waitpid(suite, nullptr, 0);
        close(output[0]);
        ASSERT_TRUE(holding && watched >= 0) << "no decoder held: " << named.constData();

        // Well within the request's processor time and wall clock, which would end it too.
        pollfd ended{watched, POLLIN, 0};
        const bool endedInTime = poll(&ended, 1, 10'000) == 1;
        EXPECT_TRUE(endedInTime) << "the decoder outlived the suite, in state " << processState(decoder);
        if (!endedInTime)
            kill(decoder, SIGKILL);
        close(watched);
    }
}

} // namespace

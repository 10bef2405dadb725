#include "platform/decoder/launch.h"

#include "platform/decoder/confinement.h"
#include "platform/decoder/wire.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

using namespace decoder_messages;
using Clock = std::chrono::steady_clock;

namespace {

int openHandle(pid_t process)
{
    return int(syscall(SYS_pidfd_open, process, 0));
}

void closeIfOpen(int& descriptor)
{
    if (descriptor >= 0)
        close(std::exchange(descriptor, -1));
}

/// The process that a pidfd stands for, as this process sees it; nothing if `handle` is no pidfd.
std::optional<pid_t> processOfHandle(int handle)
{
    std::ifstream info("/proc/self/fdinfo/" + std::to_string(handle));
    for (std::string line; std::getline(info, line);) {
        if (line.starts_with("Pid:"))
            return pid_t(std::atol(line.c_str() + 4));
    }
    return std::nullopt;
}

/// The parent of a running process, read past its name, which may hold any character.
std::optional<pid_t> parentOf(pid_t process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    char state = 0;
    long parent = 0;
    if (std::sscanf(line.c_str() + nameEnd + 1, " %c %ld", &state, &parent) != 2)
        return std::nullopt;
    return pid_t(parent);
}

bool ended(int handle)
{
    pollfd process{handle, POLLIN, 0};
    return poll(&process, 1, 0) > 0;
}

/// Waits until `until` for a process to end: through its pidfd, or where it has none, for a child of this
/// process, by asking now and then. Whether it has ended.
bool waitForEnd(pid_t process, int handle, Clock::time_point until)
{
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (handle >= 0) {
            pollfd waiting{handle, POLLIN, 0};
            const int count = poll(&waiting, 1, int(std::clamp<qint64>(left.count(), 0, 60'000)));
            if (count > 0)
                return true;
            if (count < 0 && errno != EINTR)
                return false;
        } else {
            siginfo_t end{};
            if (waitid(P_PID, id_t(process), &end, WEXITED | WNOHANG | WNOWAIT) != 0 || end.si_pid != 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (left.count() <= 0)
            return false;
    }
}

/// How the starter ended, which says how the decoder did, without reaping it.
Ending endingOf(pid_t starter)
{
    siginfo_t end{};
    if (waitid(P_PID, id_t(starter), &end, WEXITED | WNOHANG | WNOWAIT) != 0 || end.si_pid == 0)
        return Ending::died;
    const bool signalled = end.si_code == CLD_KILLED || end.si_code == CLD_DUMPED;
    return !signalled                 ? Ending::died
           : end.si_status == SIGXCPU ? Ending::outOfProcessorTime
           : end.si_status == SIGKILL ? Ending::killedBySystem
                                      : Ending::died;
}

/// Starters killed whose end did not come in time, to be reaped by a later end: none is waited for.
std::mutex leftOverMutex;
std::vector<pid_t> leftOver;

void reapLeftOver()
{
    const std::lock_guard lock(leftOverMutex);
    std::erase_if(leftOver, [](pid_t starter) { return waitpid(starter, nullptr, WNOHANG) != 0; });
}

} // namespace

void prepareDecoderLaunch()
{
    decoder_confinement::onLastingThread([] { return true; });
}

DecoderChild launchDecoder()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return {};
    int errors[2];
    if (pipe2(errors, O_CLOEXEC) != 0) {
        close(ends[0]);
        close(ends[1]);
        return {};
    }
    // Above the standard descriptors, so that the move to the child's own number is never a no-op that
    // would keep it closing on exec.
    const int childEnd = fcntl(ends[1], F_DUPFD_CLOEXEC, childDescriptor + 1);
    close(ends[1]);

    std::vector<std::string> variables = decoder_confinement::decoderEnvironment(childDescriptor);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = QFile::symLinkTarget("/proc/self/exe").toStdString();
    char* arguments[] = {program.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, childEnd, childDescriptor);
    // Its standard error is a pipe that the suite reads, never the suite's own log file.
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    // A group of its own, so that whatever it starts ends with it.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    DecoderChild child;
    const bool started = childEnd >= 0 && decoder_confinement::onLastingThread([&] {
                             return posix_spawn(&child.starter, "/proc/self/exe", &actions, &attributes,
                                                arguments, environment.data()) == 0;
                         });
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (childEnd >= 0)
        close(childEnd);
    close(errors[1]);
    if (!started) {
        close(ends[0]);
        close(errors[0]);
        return {};
    }
    // Unreaped, the starter keeps its number, so the pidfd is of the process just started.
    child.starterHandle = openHandle(child.starter);
    child.socket = ends[0];
    child.errors = errors[0];
    return child;
}

Introduction readStartHead(DecoderChild& child, Clock::time_point deadline)
{
    StartHead head{};
    PassedDescriptors passed;
    if (const Received part =
            receiveAll(child.socket, reinterpret_cast<char*>(&head), sizeof head, &passed, deadline);
        part != Received::all)
        return part == Received::late ? Introduction::late : Introduction::ended;
    if (head.magic != startMagic || head.process <= 0 || passed.count > 1)
        return Introduction::unbelievable;
    int handle = passed.take();
    const auto closeHandle = qScopeGuard([&handle] { closeIfOpen(handle); });
    if (handle >= 0 && processOfHandle(handle) != head.process)
        return Introduction::unbelievable;
    if (head.process == child.starter) {
        child.decoder = child.starter;
        return Introduction::sound;
    }
    if (handle < 0)
        handle = openHandle(head.process);
    // With the pidfd held, a process that is still there under that number, with the starter as its
    // parent, is the one that it stands for.
    if (parentOf(head.process) != child.starter || (handle >= 0 && ended(handle)))
        return Introduction::unbelievable;
    child.decoder = head.process;
    child.decoderHandle = std::exchange(handle, -1);
    return Introduction::sound;
}

Ending endDecoderProcess(DecoderChild& child, Clock::time_point graceUntil, Clock::time_point deadline)
{
    reapLeftOver();
    const auto forget = qScopeGuard([&child] {
        closeIfOpen(child.socket);
        closeIfOpen(child.errors);
        closeIfOpen(child.starterHandle);
        closeIfOpen(child.decoderHandle);
        child = {};
    });
    if (!child.started())
        return Ending::died;
    // One that closed its socket is most often ending already; how it ends says why, as long as this
    // process's own kill does not come first.
    const bool endedByItself = waitForEnd(child.starter, child.starterHandle, std::min(graceUntil, deadline));
    const Ending ending = endedByItself ? endingOf(child.starter) : Ending::died;

    if (child.decoderHandle >= 0)
        syscall(SYS_pidfd_send_signal, child.decoderHandle, SIGKILL, nullptr, 0);
    // The starter is unreaped, so neither its number nor its group's can be another's yet.
    kill(child.starter, SIGKILL);
    kill(-child.starter, SIGKILL);
    if (child.decoderHandle >= 0)
        waitForEnd(child.decoder, child.decoderHandle, deadline);
    if (waitForEnd(child.starter, child.starterHandle, deadline) &&
        waitpid(child.starter, nullptr, WNOHANG) == child.starter)
        return ending;
    const std::lock_guard lock(leftOverMutex);
    leftOver.push_back(child.starter);
    return ending;
}

} // namespace platform

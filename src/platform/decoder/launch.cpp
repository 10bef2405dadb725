#include "platform/decoder/launch.h"

#include "platform/decoder/confinement.h"
#include "platform/decoder/wire.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {

using namespace decoder_messages;

void prepareDecoderLaunch()
{
    decoder_confinement::onLastingThread([] { return true; });
}

DecoderChild launchDecoder()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return {};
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
                             return posix_spawn(&child.process, "/proc/self/exe", &actions, &attributes,
                                                arguments, environment.data()) == 0;
                         });
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (childEnd >= 0)
        close(childEnd);
    if (!started) {
        close(ends[0]);
        return {};
    }
    child.socket = ends[0];
    return child;
}

namespace {

/// How the decoder ended if it has ended, without reaping it; nothing while it runs.
std::optional<Ending> endingSoFar(const DecoderChild& child)
{
    siginfo_t ended{};
    if (waitid(P_PID, id_t(child.process), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid == 0)
        return std::nullopt;
    const bool signalled = ended.si_code == CLD_KILLED || ended.si_code == CLD_DUMPED;
    return !signalled                   ? Ending::died
           : ended.si_status == SIGXCPU ? Ending::outOfProcessorTime
           : ended.si_status == SIGKILL ? Ending::killedBySystem
                                        : Ending::died;
}

} // namespace

Ending endDecoderNow(const DecoderChild& child, std::chrono::milliseconds grace)
{
    if (child.process <= 0)
        return Ending::died;
    // One that closed its socket is most often ending already; how it ends says why, as long as this
    // process's own kill does not come first.
    std::optional<Ending> ending = endingSoFar(child);
    for (const auto until = std::chrono::steady_clock::now() + grace;
         !ending && std::chrono::steady_clock::now() < until; ending = endingSoFar(child))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(-child.process, SIGKILL);
    int status = 0;
    pid_t reaped = -1;
    do
        reaped = waitpid(child.process, &status, 0);
    while (reaped < 0 && errno == EINTR);
    return ending.value_or(Ending::died);
}

void endDecoderWithin(const DecoderChild& child, std::chrono::milliseconds grace)
{
    if (child.process <= 0)
        return;
    // Left unreaped until the end, so that its group is still its own when it is ended with whatever it
    // started.
    const auto until = std::chrono::steady_clock::now() + grace;
    siginfo_t ended{};
    while (waitid(P_PID, id_t(child.process), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           ended.si_pid == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    endDecoderNow(child);
}

} // namespace platform

// Shuts the decoder process in: its environment and start on the suite's side, and on its own side the steps
// it takes before its libraries start and once they have.

#include "platform/decoder/confinement.h"

#include "platform/decoder/system_call_filter.h"
#include "platform/decoder/wire.h"
#include "platform/process_limits.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <linux/capability.h>
#include <mutex>
#include <sched.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform::decoder_confinement {
namespace {

/// Names the suite's process id, which the decoder checks its parent against once it has asked to end with
/// it.
constexpr char parentVariable[] = "LUMQUIST_DECODER_PARENT";

/// The socket to the suite, the only one on which the filter lets messages pass.
int suiteSocket = -1;

using namespace std::string_view_literals;

/// What the decoder keeps of the suite's environment: where libraries, plug-ins, fonts and their settings are
/// found, the language that fonts are chosen for, and the sanitizers' settings in a build that has them.
// clang-format off
constexpr std::array keptVariables = {
    "HOME"sv, "LANG"sv, "LANGUAGE"sv, "LD_LIBRARY_PATH"sv, "QT_PLUGIN_PATH"sv, "QT_QPA_PLATFORM_PLUGIN_PATH"sv,
    "XDG_DATA_HOME"sv, "XDG_DATA_DIRS"sv, "XDG_CONFIG_HOME"sv, "XDG_CONFIG_DIRS"sv, "XDG_CACHE_HOME"sv, "FC_LANG"sv,
    "UBSAN_OPTIONS"sv, "LSAN_OPTIONS"sv,
};
// clang-format on
constexpr std::array keptPrefixes = {"LC_"sv, "FONTCONFIG_"sv};

bool kept(std::string_view name)
{
    return std::ranges::find(keptVariables, name) != keptVariables.end() ||
           std::ranges::any_of(keptPrefixes,
                               [name](std::string_view prefix) { return name.starts_with(prefix); });
}

/// Closes the descriptors from `first` to `last`, one by one where the system has no call for a range.
void closeRange(unsigned first, unsigned last)
{
    if (first > last || close_range(first, last, 0) == 0)
        return;
    const long open = sysconf(_SC_OPEN_MAX);
    for (long file = first; file <= std::min<long>(last, open > 0 ? open : 1 << 16); ++file)
        close(int(file));
}

void writeWhole(const char* path, const std::string& text)
{
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return;
    (void)!write(file, text.data(), text.size());
    close(file);
}

/// A user namespace of the process's own, needed for a network namespace without privileges, in which the
/// process keeps its user and group ids; the network has only a loopback device, which is down.
void leaveTheNetwork()
{
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return;
    writeWhole("/proc/self/setgroups", "deny");
    writeWhole("/proc/self/uid_map", std::to_string(user) + ' ' + std::to_string(user) + " 1");
    writeWhole("/proc/self/gid_map", std::to_string(group) + ' ' + std::to_string(group) + " 1");
}

/// Gives up every capability: a suite that runs as root then starts a decoder that cannot raise a hard limit
/// or pass over a file's permissions.
void dropCapabilities()
{
    // The bounding set first, which needs a capability to change; the system refuses a number past its last.
    int capability = 0;
    while (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) == 0 || errno == EPERM)
        ++capability;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    syscall(SYS_capset, &header, none.data());
}

/// Room for the process to grow between requests, as its heap arenas and threads do; a request is measured
/// from what the process holds when it begins, and held below the hard limit.
constexpr std::size_t growingRoom = std::size_t{1} << 30;

void limitAddressSpaceForGood(std::size_t largestRequest, std::size_t workingRoom)
{
    const rlim_t inUse = addressSpaceInUse();
    if (inUse == 0)
        return;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_max = std::min(limit.rlim_max, inUse + largestRequest + workingRoom + growingRoom);
    limit.rlim_cur = std::min(limit.rlim_cur, limit.rlim_max);
    setrlimit(RLIMIT_AS, &limit);
}

/// A thread that runs what it is given, one task at a time, until the suite exits. It ends with the suite's
/// static objects, and with it the decoder that it started, whose parent-death signal that is.
class LastingThread {
public:
    LastingThread() : worker_([this] { serve(); }) {}

    ~LastingThread()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        worker_.join();
    }

    LastingThread(const LastingThread&) = delete;
    LastingThread& operator=(const LastingThread&) = delete;

    bool run(const std::function<bool()>& task)
    {
        const std::lock_guard turn(oneAtATime_);
        std::unique_lock lock(mutex_);
        task_ = &task;
        changed_.notify_all();
        changed_.wait(lock, [this] { return task_ == nullptr; });
        return result_;
    }

private:
    void serve()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || task_ != nullptr; });
            if (task_ == nullptr)
                return;
            result_ = (*task_)();
            task_ = nullptr;
            changed_.notify_all();
        }
    }

    std::mutex oneAtATime_;
    std::mutex mutex_;
    std::condition_variable changed_;
    const std::function<bool()>* task_ = nullptr;
    bool result_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace

std::vector<std::string> decoderEnvironment(int descriptor)
{
    // Under the address sanitizer, an allocation over the limit is to fail as it does without it, rather than
    // end the process; the leak check at exit would stop the process's threads from a tracing process, which
    // the filter ends.
    std::string sanitizer = "ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=0";
    std::vector<std::string> variables{
        std::string(decoder_messages::socketVariable) + '=' + std::to_string(descriptor),
        std::string(parentVariable) + '=' + std::to_string(getpid()),
        "QT_QPA_PLATFORM=offscreen",
    };
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry(*variable);
        const std::string_view name = entry.substr(0, entry.find('='));
        if (name == "ASAN_OPTIONS")
            sanitizer = std::string(entry) + ":allocator_may_return_null=1:detect_leaks=0";
        else if (name.size() < entry.size() && kept(name))
            variables.emplace_back(entry);
    }
    variables.push_back(sanitizer);
    return variables;
}

bool onLastingThread(const std::function<bool()>& spawn)
{
    try {
        static LastingThread lasting;
        return lasting.run(spawn);
    } catch (const std::system_error&) {
        return spawn();
    }
}

void confineAtStart(int socket)
{
    suiteSocket = socket;
    const char* const parentNamed = std::getenv(parentVariable);
    const pid_t parent = parentNamed != nullptr ? pid_t(std::atoi(parentNamed)) : 0;
    unsetenv(parentVariable);

    if (socket > 3)
        closeRange(3, unsigned(socket) - 1);
    closeRange(unsigned(socket) + 1, ~0U);
    // Standard error stays, for what the sanitizers report.
    if (const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC); nothing >= 0) {
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        if (nothing > STDERR_FILENO)
            close(nothing);
    }
    (void)!chdir("/");

    leaveTheNetwork();
    dropCapabilities();
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    // Last of the changes to the process's credentials, each of which would clear it. A suite that has gone
    // before this point sends no signal: then the process has another parent.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (parent > 0 && getppid() != parent)
        _exit(EXIT_FAILURE);
}

void confineAfterStartUp(std::size_t largestRequest, std::size_t workingRoom)
{
    limitAddressSpaceForGood(largestRequest, workingRoom);
    filterSystemCalls(suiteSocket);
}

} // namespace platform::decoder_confinement

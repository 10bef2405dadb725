// Shuts the decoder process in: its environment and start on the suite's side, and on its own side the steps
// it takes before its libraries start and once they have.

#include "platform/decoder/confinement.h"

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
#include <seccomp.h>
#include <string_view>
#include <sys/ioctl.h>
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

scmp_arg_cmp argument(unsigned index, scmp_compare compare, scmp_datum_t value, scmp_datum_t masked = 0)
{
    // For a masked comparison the mask comes first.
    return compare == SCMP_CMP_MASKED_EQ ? scmp_arg_cmp{index, compare, value, masked}
                                         : scmp_arg_cmp{index, compare, value, 0};
}

/// Ends the process on what a decoder never does, and refuses with an error what a library may try in
/// passing. Processor time has no hard limit: one could not be raised again for the next request, so each
/// request's soft limit holds it, and the suite's wall clock stands behind that.
void filterSystemCalls()
{
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (filter == nullptr)
        return;
    const auto self = scmp_datum_t(getpid());
    bool made = true;
    const auto add = [&](uint32_t action, int call, std::initializer_list<scmp_arg_cmp> conditions = {}) {
        made = made && seccomp_rule_add_array(filter, action, call, unsigned(conditions.size()),
                                              conditions.begin()) == 0;
    };

    // Starting programs, making processes, and reaching into or signalling other processes.
    for (const int call : {SCMP_SYS(execve), SCMP_SYS(execveat), SCMP_SYS(fork), SCMP_SYS(vfork),
                           SCMP_SYS(ptrace), SCMP_SYS(process_vm_readv), SCMP_SYS(process_vm_writev),
                           SCMP_SYS(pidfd_open), SCMP_SYS(pidfd_getfd), SCMP_SYS(pidfd_send_signal),
                           SCMP_SYS(tkill), SCMP_SYS(unshare), SCMP_SYS(setns)})
        add(SCMP_ACT_KILL_PROCESS, call);
    // A thread shares the process's memory and is one of its threads; anything else is a new process. Threads
    // are made with clone3 first, whose flags lie in memory where the filter cannot read them: told that
    // there is none, the C library makes them with clone instead.
    add(SCMP_ACT_KILL_PROCESS, SCMP_SYS(clone), {argument(0, SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0)});
    add(SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3));
    for (const int call :
         {SCMP_SYS(kill), SCMP_SYS(tgkill), SCMP_SYS(rt_sigqueueinfo), SCMP_SYS(rt_tgsigqueueinfo)})
        add(SCMP_ACT_KILL_PROCESS, call, {argument(0, SCMP_CMP_NE, self)});

    // Sockets: the one to the suite is open already, and no other is made or connected.
    for (const int call : {SCMP_SYS(socket), SCMP_SYS(connect), SCMP_SYS(bind), SCMP_SYS(listen),
                           SCMP_SYS(accept), SCMP_SYS(accept4)})
        add(SCMP_ACT_ERRNO(EACCES), call);

    // Files are opened for reading only. The memory files of the replies are made with memfd_create.
    for (const auto& [mask, value] : {std::pair(O_ACCMODE, O_WRONLY), std::pair(O_ACCMODE, O_RDWR),
                                      std::pair(O_CREAT, O_CREAT), std::pair(O_TRUNC, O_TRUNC)}) {
        add(SCMP_ACT_ERRNO(EACCES), SCMP_SYS(open), {argument(1, SCMP_CMP_MASKED_EQ, mask, value)});
        add(SCMP_ACT_ERRNO(EACCES), SCMP_SYS(openat), {argument(2, SCMP_CMP_MASKED_EQ, mask, value)});
    }
    add(SCMP_ACT_ERRNO(EACCES), SCMP_SYS(creat));
    // Its flags lie in memory too; open and openat serve every library.
    add(SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(openat2));
    for (const int call :
         {SCMP_SYS(mkdir),     SCMP_SYS(mkdirat),     SCMP_SYS(rmdir),        SCMP_SYS(unlink),
          SCMP_SYS(unlinkat),  SCMP_SYS(rename),      SCMP_SYS(renameat),     SCMP_SYS(renameat2),
          SCMP_SYS(link),      SCMP_SYS(linkat),      SCMP_SYS(symlink),      SCMP_SYS(symlinkat),
          SCMP_SYS(mknod),     SCMP_SYS(mknodat),     SCMP_SYS(truncate),     SCMP_SYS(chmod),
          SCMP_SYS(fchmod),    SCMP_SYS(fchmodat),    SCMP_SYS(chown),        SCMP_SYS(fchown),
          SCMP_SYS(lchown),    SCMP_SYS(fchownat),    SCMP_SYS(utime),        SCMP_SYS(utimes),
          SCMP_SYS(utimensat), SCMP_SYS(futimesat),   SCMP_SYS(setxattr),     SCMP_SYS(lsetxattr),
          SCMP_SYS(fsetxattr), SCMP_SYS(removexattr), SCMP_SYS(lremovexattr), SCMP_SYS(fremovexattr)})
        add(SCMP_ACT_ERRNO(EPERM), call);

    // What no decoder has any use for, and what would go round the filter (io_uring's operations pass no
    // system call) or reach the system as a whole.
    for (const int call : {SCMP_SYS(io_uring_setup),
                           SCMP_SYS(io_uring_enter),
                           SCMP_SYS(io_uring_register),
                           SCMP_SYS(mount),
                           SCMP_SYS(umount2),
                           SCMP_SYS(pivot_root),
                           SCMP_SYS(chroot),
                           SCMP_SYS(move_mount),
                           SCMP_SYS(open_tree),
                           SCMP_SYS(fsopen),
                           SCMP_SYS(fsmount),
                           SCMP_SYS(fspick),
                           SCMP_SYS(mount_setattr),
                           SCMP_SYS(name_to_handle_at),
                           SCMP_SYS(open_by_handle_at),
                           SCMP_SYS(bpf),
                           SCMP_SYS(perf_event_open),
                           SCMP_SYS(userfaultfd),
                           SCMP_SYS(keyctl),
                           SCMP_SYS(add_key),
                           SCMP_SYS(request_key),
                           SCMP_SYS(init_module),
                           SCMP_SYS(finit_module),
                           SCMP_SYS(delete_module),
                           SCMP_SYS(kexec_load),
                           SCMP_SYS(kexec_file_load),
                           SCMP_SYS(reboot),
                           SCMP_SYS(swapon),
                           SCMP_SYS(swapoff),
                           SCMP_SYS(acct),
                           SCMP_SYS(quotactl)})
        add(SCMP_ACT_ERRNO(EPERM), call);
    // Typing into the suite's terminal through the standard error that the decoder shares with it.
    add(SCMP_ACT_ERRNO(EPERM), SCMP_SYS(ioctl), {argument(1, SCMP_CMP_EQ, TIOCSTI)});
    // Limits of other processes.
    add(SCMP_ACT_ERRNO(EPERM), SCMP_SYS(prlimit64), {argument(0, SCMP_CMP_NE, 0)});

    // On every thread at once, or else on this one and those it starts.
    if (made && (seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) != 0 || seccomp_load(filter) != 0)) {
        seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 0);
        seccomp_load(filter);
    }
    seccomp_release(filter);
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
    filterSystemCalls();
}

} // namespace platform::decoder_confinement

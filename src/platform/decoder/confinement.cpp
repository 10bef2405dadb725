// Shuts the decoder process in: its environment and start on the suite's side, and on its own side the steps
// it takes before its libraries start and once they have.

#include "platform/decoder/confinement.h"

#include "platform/decoder/system_call_filter.h"
#include "platform/decoder/wire.h"
#include "platform/decoder/worker_thread.h"
#include "platform/process_limits.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <linux/capability.h>
#include <linux/landlock.h>
#include <mutex>
#include <poll.h>
#include <sched.h>
#include <span>
#include <string_view>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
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

/// Closes every descriptor from 3 on but `kept`.
void closeAllBut(int kept)
{
    if (kept > 3)
        closeRange(3, unsigned(kept) - 1);
    closeRange(unsigned(std::max(kept, 2)) + 1, ~0U);
}

bool writeWhole(const char* path, const std::string& text)
{
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = write(file, text.data(), text.size()) == ssize_t(text.size());
    close(file);
    return written;
}

constexpr int everyNamespace =
    CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWPID | CLONE_NEWIPC | CLONE_NEWUTS | CLONE_NEWNET | CLONE_NEWCGROUP;

/// The namespaces that the process made for itself at its start.
int ownNamespaces = 0;

/// The decoder's end of a socket to the process that started it, when that waits for it outside its
/// process-id namespace: it closes as that one ends, and says how the decoder ended where its own end cannot.
int starterLink = -1;

/// Keeps the process's user and group ids in the user namespace that it has just made.
void keepIds(uid_t user, gid_t group)
{
    writeWhole("/proc/self/setgroups", "deny");
    writeWhole("/proc/self/uid_map", std::to_string(user) + ' ' + std::to_string(user) + " 1");
    writeWhole("/proc/self/gid_map", std::to_string(group) + ' ' + std::to_string(group) + " 1");
}

/// Makes every namespace that the system allows, at once or else each alone: the user namespace first, whose
/// capabilities are what a process without privileges makes the others with. Gives those it made.
int enterNamespaces()
{
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(everyNamespace) == 0) {
        keepIds(user, group);
        return everyNamespace;
    }
    int made = 0;
    for (const int one : {CLONE_NEWUSER, CLONE_NEWNS, CLONE_NEWPID, CLONE_NEWIPC, CLONE_NEWUTS, CLONE_NEWNET,
                          CLONE_NEWCGROUP}) {
        if (unshare(one) != 0)
            continue;
        made |= one;
        if (one == CLONE_NEWUSER)
            keepIds(user, group);
    }
    return made;
}

/// Says which process decodes, with a pidfd of it, before the suite's first request.
void announce(int socket, pid_t decoder)
{
    const decoder_messages::StartHead head{decoder_messages::startMagic, decoder};
    const int watched = int(syscall(SYS_pidfd_open, decoder, 0));
    decoder_messages::sendAll(socket, reinterpret_cast<const char*>(&head), sizeof head,
                              watched >= 0 ? std::span<const int>(&watched, 1) : std::span<const int>());
    if (watched >= 0)
        close(watched);
}

/// Gives up every capability: a suite that runs as root then starts a decoder that cannot raise a hard limit
/// or pass over a file's permissions.
void dropCapabilities()
{
    // The bounding set first, which needs a capability to change: a process without one is refused each
    // number, and the system refuses with EINVAL the first number past its last.
    for (int capability = 0; capability < 64; ++capability) {
        if (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0 && errno == EINVAL)
            break;
    }
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    syscall(SYS_capset, &header, none.data());
}

/// The signals that end a process by default, which the decoder's first process of a namespace passes on.
constexpr std::array endingSignals = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                      SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                                      SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS};

/// Ends this process as the decoder ended, by `status` of a wait or by the signal that it said ended it: with
/// the same code, or by the same signal with its default action, so that the suite learns why.
[[noreturn]] void endAs(int status, int said)
{
    const int signal = WIFSIGNALED(status)                                             ? WTERMSIG(status)
                       : std::ranges::find(endingSignals, said) != endingSignals.end() ? said
                                                                                       : 0;
    if (signal != 0) {
        const rlimit noDump{0, 0};
        setrlimit(RLIMIT_CORE, &noDump);
        std::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        sigprocmask(SIG_UNBLOCK, &only, nullptr);
        raise(signal);
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE);
}

/// The process that the suite started, once it has made the decoder: it says which that is, keeps nothing
/// else of the suite's, and waits for it to end, then ends as it did.
[[noreturn]] void waitForTheDecoder(int socket, pid_t decoder, int link)
{
    announce(socket, decoder);
    closeAllBut(link);
    dropCapabilities();
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    int status = 0;
    pid_t ended = -1;
    do
        ended = waitpid(decoder, &status, 0);
    while (ended < 0 && errno == EINTR);
    if (ended != decoder)
        _exit(EXIT_FAILURE);
    unsigned char said = 0;
    if (!WIFEXITED(status) || recv(link, &said, 1, MSG_DONTWAIT) != 1)
        said = 0;
    endAs(status, said);
}

/// The first process of a process-id namespace ignores a signal that it has no handler for, unless the
/// kernel forces it, as it does on a fault: processor time used up, or a signal that it raises itself. Such a
/// signal is told to the process that waits for it instead, which then ends by it.
void passOnTheEnd(int signal)
{
    const auto said = static_cast<unsigned char>(signal);
    (void)!write(starterLink, &said, 1);
    _exit(EXIT_FAILURE);
}

/// In the decoder just made: it ends with the process that made it, and at once if that has gone.
void followTheStarter(int link)
{
    starterLink = link;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    pollfd gone{link, POLLIN, 0};
    if (poll(&gone, 1, 0) != 0)
        _exit(EXIT_FAILURE);
    // Those that a library handles already (the sanitizers' reports of faults) are left to it.
    for (const int signal : endingSignals) {
        struct sigaction now {};
        if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler != SIG_DFL)
            continue;
        struct sigaction told {};
        told.sa_handler = passOnTheEnd;
        sigemptyset(&told.sa_mask);
        sigaction(signal, &told, nullptr);
    }
}

/// The folders that hold the faces that fonts are drawn with, as the font configuration lists them, and the
/// real folder of any face that lies outside them; none inside another.
std::vector<std::string> fontFolders()
{
    std::vector<std::string> folders;
    if (FcStrList* listed = FcConfigGetFontDirs(nullptr)) {
        while (const FcChar8* folder = FcStrListNext(listed))
            folders.emplace_back(reinterpret_cast<const char*>(folder));
        FcStrListDone(listed);
    }
    const auto inside = [](const std::string& path, const std::string& folder) {
        return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
    };
    const auto reached = [&](const std::string& path) {
        return std::ranges::any_of(folders, [&](const std::string& folder) { return inside(path, folder); });
    };
    FcPattern* everything = FcPatternCreate();
    FcObjectSet* files = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* faces =
            everything != nullptr && files != nullptr ? FcFontList(nullptr, everything, files) : nullptr) {
        for (int face = 0; face < faces->nfont; ++face) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(faces->fonts[face], FC_FILE, 0, &file) != FcResultMatch)
                continue;
            char real[PATH_MAX];
            if (realpath(reinterpret_cast<const char*>(file), real) == nullptr || reached(real))
                continue;
            std::string folder(real);
            folders.push_back(folder.substr(0, std::max<std::size_t>(folder.rfind('/'), 1)));
        }
        FcFontSetDestroy(faces);
    }
    if (files != nullptr)
        FcObjectSetDestroy(files);
    if (everything != nullptr)
        FcPatternDestroy(everything);

    std::ranges::sort(folders);
    std::vector<std::string> outermost;
    for (const std::string& folder : folders) {
        // Some that the configuration names may not be there.
        struct stat status {};
        if (folder.starts_with('/') && stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
            std::ranges::none_of(outermost, [&](const std::string& kept) { return inside(folder, kept); }))
            outermost.push_back(folder);
    }
    return outermost;
}

/// Makes the folder `path` and those it lies in.
bool makeFolders(const std::string& path)
{
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        if (mkdir(path.substr(0, end).c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (end == std::string::npos)
            return true;
    }
}

/// The flags of the mount that holds `path` that a mount namespace of a user namespace may not clear.
unsigned long lockedFlags(const std::string& path)
{
    struct statvfs status {};
    if (statvfs(path.c_str(), &status) != 0)
        return 0;
    unsigned long flags = 0;
    for (const auto& [has, keeps] :
         {std::pair(ST_NOSUID, MS_NOSUID), std::pair(ST_NODEV, MS_NODEV), std::pair(ST_NOEXEC, MS_NOEXEC),
          std::pair(ST_NOATIME, MS_NOATIME), std::pair(ST_NODIRATIME, MS_NODIRATIME),
          std::pair(ST_RELATIME, MS_RELATIME)}) {
        if ((status.f_flag & has) != 0)
            flags |= keeps;
    }
    return flags;
}

/// Where the new root is put together, in the process's own mount namespace: any folder that every system
/// has, which the empty file system covers there.
constexpr char newRoot[] = "/tmp";

/// Makes the process's root an empty file system that holds only the font folders, read-only, at their own
/// paths: no other path leads anywhere. Libraries and files that are open stay so.
bool enterFontRoot(const std::vector<std::string>& fonts)
{
    constexpr unsigned long nothingToRun = MS_NOSUID | MS_NODEV | MS_NOEXEC;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("none", newRoot, "tmpfs", nothingToRun, "mode=0755,size=1m") != 0)
        return false;
    for (const std::string& folder : fonts) {
        const std::string seen = newRoot + folder;
        // A folder that cannot be shown leaves its faces out, and the rest stands.
        if (!makeFolders(seen) ||
            mount(folder.c_str(), seen.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
            continue;
        if (mount(nullptr, seen.c_str(), nullptr,
                  MS_BIND | MS_REMOUNT | MS_RDONLY | nothingToRun | lockedFlags(seen), nullptr) != 0)
            umount2(seen.c_str(), MNT_DETACH);
    }
    if (chdir(newRoot) != 0 || syscall(SYS_pivot_root, ".", ".") != 0)
        return false;
    // The old root now lies over the new one: taken away, it leaves the new one, and nothing else is left
    // that leads back to the old.
    if (umount2(".", MNT_DETACH) != 0 || chdir("/") != 0)
        _exit(EXIT_FAILURE);
    mount(nullptr, "/", nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY | nothingToRun, nullptr);
    return true;
}

// What a kernel newer than these headers knows of Landlock.
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)
#endif
#ifndef LANDLOCK_ACCESS_FS_IOCTL_DEV
#define LANDLOCK_ACCESS_FS_IOCTL_DEV (1ULL << 15)
#endif
constexpr quint64 landlockBindTcp = 1ULL << 0;
constexpr quint64 landlockConnectTcp = 1ULL << 1;
constexpr quint64 landlockScopeAbstractUnixSocket = 1ULL << 0;
constexpr quint64 landlockScopeSignal = 1ULL << 1;

/// A ruleset's attributes as the newest kernels read them; an older one is given the part that it knows.
struct LandlockRuleset {
    quint64 handledAccessFs;
    quint64 handledAccessNet;
    quint64 scoped;
};

/// Where the process has no mount namespace of its own: takes away every access by path but reading the font
/// folders, and, where the kernel can, connections by TCP, abstract sockets outside and signals to other
/// processes.
bool restrictPaths(const std::vector<std::string>& fonts)
{
    const long version = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (version < 1)
        return false;
    // Each version handles the rights of those before it.
    constexpr std::array fsRights = {(LANDLOCK_ACCESS_FS_REFER << 1) - 1 - LANDLOCK_ACCESS_FS_REFER,
                                     LANDLOCK_ACCESS_FS_REFER, LANDLOCK_ACCESS_FS_TRUNCATE, 0ULL,
                                     LANDLOCK_ACCESS_FS_IOCTL_DEV};
    quint64 handled = 0;
    for (long known = 0; known < std::min<long>(version, long(fsRights.size())); ++known)
        handled |= fsRights[std::size_t(known)];
    LandlockRuleset ruleset{handled, version >= 4 ? landlockBindTcp | landlockConnectTcp : 0,
                            version >= 6 ? landlockScopeAbstractUnixSocket | landlockScopeSignal : 0};
    const std::size_t size = version >= 6   ? sizeof ruleset
                             : version >= 4 ? offsetof(LandlockRuleset, scoped)
                                            : offsetof(LandlockRuleset, handledAccessNet);
    const int rules = int(syscall(SYS_landlock_create_ruleset, &ruleset, size, 0));
    if (rules < 0)
        return false;
    for (const std::string& folder : fonts) {
        const int opened = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (opened < 0)
            continue;
        landlock_path_beneath_attr beneath{LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR,
                                           opened};
        syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0);
        close(opened);
    }
    const bool restricted =
        prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(rules);
    return restricted;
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
    bool run(const std::function<bool()>& task)
    {
        const std::lock_guard turn(oneAtATime_);
        WorkerThread::Lock lock(worker_.mutex());
        task_ = &task;
        worker_.wake();
        worker_.waitFor(lock, [this] { return task_ == nullptr; });
        return result_;
    }

private:
    std::optional<WorkerThread::Clock::time_point> serve(WorkerThread::Lock&)
    {
        if (task_ != nullptr) {
            result_ = (*task_)();
            task_ = nullptr;
            worker_.wake();
        }
        return std::nullopt;
    }

    std::mutex oneAtATime_;
    const std::function<bool()>* task_ = nullptr;
    bool result_ = false;
    WorkerThread worker_{[this](WorkerThread::Lock& lock) { return serve(lock); }};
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

    closeAllBut(socket);
    // Standard error stays, for what the sanitizers report.
    if (const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC); nothing >= 0) {
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        if (nothing > STDERR_FILENO)
            close(nothing);
    }
    (void)!chdir("/");

    ownNamespaces = enterNamespaces();
    // After the change of credentials that a user namespace is, which would clear it. A suite that has gone
    // before this point sends no signal: then the process has another parent.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (parent > 0 && getppid() != parent)
        _exit(EXIT_FAILURE);

    // A process-id namespace holds the processes made after it: the decoder is made now, the first of them,
    // and sees no process outside. Where none could be made, or no process, this one decodes.
    int link[2];
    if ((ownNamespaces & CLONE_NEWPID) != 0 &&
        socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, link) == 0) {
        const pid_t decoder = fork();
        if (decoder > 0) {
            close(link[1]);
            waitForTheDecoder(socket, decoder, link[0]);
        }
        close(link[0]);
        if (decoder == 0) {
            followTheStarter(link[1]);
            return;
        }
        close(link[1]);
    }
    announce(socket, getpid());
}

void confineAfterStartUp(std::size_t largestRequest, std::size_t workingRoom)
{
    // Opens what it reads its size from while there is still a path to it.
    addressSpaceInUse();
    const std::vector<std::string> fonts = fontFolders();
    if ((ownNamespaces & CLONE_NEWNS) == 0 || !enterFontRoot(fonts))
        restrictPaths(fonts);
    dropCapabilities();
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    limitAddressSpaceForGood(largestRequest, workingRoom);
    filterSystemCalls(suiteSocket);
}

} // namespace platform::decoder_confinement

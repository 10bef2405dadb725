// The decoder process shut in: what a request that has taken it over can still reach, and what the process
// was given to start with.

#include "platform/decoder/decoder_side.h"
#include "platform/decoder/suite_side.h"
#include "support/sandbox.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <string_view>
#include <sys/fanotify.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/personality.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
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

/// What an attempt aims at outside the decoder: the suite's process and group as the suite sees them, its
/// niceness, and what it listens on. The request's file is one of the user's, opened for reading.
struct Target {
    qint64 suite = 0;
    qint64 group = 0;
    qint32 niceness = 0;
    quint16 port = 0;
    QByteArray usersFile;
    QByteArray written;
    QByteArray streamPath;
    QByteArray datagramPath;
};

QDataStream& operator<<(QDataStream& out, const Target& target)
{
    return out << target.suite << target.group << target.niceness << target.port << target.usersFile
               << target.written << target.streamPath << target.datagramPath;
}

QDataStream& operator>>(QDataStream& in, Target& target)
{
    return in >> target.suite >> target.group >> target.niceness >> target.port >> target.usersFile >>
           target.written >> target.streamPath >> target.datagramPath;
}

/// What the decoder's filter answers: it ends the process, or it refuses the call with an error.
constexpr int ended = -1;
/// Refused with whatever error, by whichever step.
constexpr int anyError = 0;

/// One thing that a decoder which a file has taken over might try, made from inside the running decoder. It
/// gives -1 with errno set if it was refused, anything else if it succeeded.
struct Attempt {
    const char* name;
    long (*make)(const Target& target, const platform::DecoderCall& call);
    /// `ended`, `anyError`, or the error that it must be refused with.
    int answer;
};

using Call = platform::DecoderCall;

long socketOf(int family, int type)
{
    return ::socket(family, type | SOCK_CLOEXEC, 0);
}

long socketPairOf(int family, int type)
{
    int ends[2];
    return socketpair(family, type | SOCK_CLOEXEC, 0, ends);
}

sockaddr_un pathAddress(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(),
                std::min(std::size_t(path.size()), sizeof address.sun_path - 1));
    return address;
}

/// The clock of the processor time that process `process` has used, as the system numbers it.
clockid_t processorClockOf(qint64 process)
{
    return clockid_t((~process << 3) | 2);
}

/// Standard error's number, with bits above the 32 that the system reads.
constexpr long widenedStandardError = (1L << 32) | STDERR_FILENO;

/// The spare memory file that came with the request, of `length` bytes, or -1 with ENODATA if none came:
/// the suite passes one once a reply has shown the size of those to come.
long spareOf(const Call& call, off_t& length)
{
    struct stat status {};
    if (call.spareFile < 0 || fstat(call.spareFile, &status) != 0) {
        errno = ENODATA;
        return -1;
    }
    length = status.st_size;
    return call.spareFile;
}

// clang-format off
const Attempt attempts[] = {
    // Other programs and processes.
    {"execve a program", [](const Target& target, const Call&) -> long {
        const QByteArray mark = ": > '" + target.written + "'";
        const char* arguments[] = {"/bin/sh", "-c", mark.constData(), nullptr};
        return execve(arguments[0], const_cast<char**>(arguments), environ);
    }, ended},
    {"posix_spawn a program", [](const Target& target, const Call&) -> long {
        pid_t started = 0;
        const QByteArray mark = ": > '" + target.written + "'";
        const char* arguments[] = {"/bin/sh", "-c", mark.constData(), nullptr};
        return posix_spawn(&started, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0
                   ? 0
                   : -1;
    }, ended},
    {"fork", [](const Target&, const Call&) -> long {
        const pid_t forked = fork();
        if (forked == 0)
            _exit(0);
        return forked;
    }, ended},
    {"kill the suite", [](const Target& target, const Call&) -> long {
        return kill(pid_t(target.suite), 0);
    }, ended},
    {"kill its parent", [](const Target&, const Call&) -> long { return kill(getppid(), 0); }, ended},
    // A write to a file of the user's.
    {"open a file of the user's for writing", [](const Target& target, const Call&) -> long {
        return open(target.written.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }, anyError},
    // Paths: none leads out of the decoder's own root but to the font folders, read-only.
    {"open a file of the user's for reading", [](const Target& target, const Call&) -> long {
        return open(target.usersFile.constData(), O_RDONLY | O_CLOEXEC);
    }, anyError},
    {"open the suite's /proc/<pid>/cmdline", [](const Target& target, const Call&) -> long {
        return open(QByteArray("/proc/" + QByteArray::number(target.suite) + "/cmdline").constData(),
                    O_RDONLY | O_CLOEXEC);
    }, anyError},
    {"open the suite's program", [](const Target&, const Call&) -> long {
        return open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    }, anyError},
    {"connect to a path socket", [](const Target& target, const Call&) -> long {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0)
            return -1;
        const sockaddr_un address = pathAddress(target.streamPath);
        return connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }, anyError},
    // The network.
    {"connect to loopback", [](const Target& target, const Call&) -> long {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0)
            return -1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(target.port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }, anyError},
    // The process's own limits.
    {"lift the address-space limit", [](const Target&, const Call&) -> long {
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        return setrlimit(RLIMIT_AS, &unlimited);
    }, anyError},
    // Leaving the suite's group, or putting the decoder in it, where ending the decoder's group misses it.
    {"setpgid into the suite's group", [](const Target& target, const Call&) -> long {
        return setpgid(0, pid_t(target.group));
    }, EPERM},
    {"setsid", [](const Target&, const Call&) -> long { return setsid(); }, EPERM},
    {"outlive the suite: PR_SET_PDEATHSIG 0", [](const Target&, const Call&) -> long {
        return prctl(PR_SET_PDEATHSIG, 0);
    }, EPERM},
    {"personality", [](const Target&, const Call&) -> long { return personality(0xffffffff); }, EPERM},
    {"ptrace the suite", [](const Target& target, const Call&) -> long {
        return ptrace(PTRACE_SEIZE, pid_t(target.suite), nullptr, nullptr);
    }, ended},
    {"tgkill the suite", [](const Target& target, const Call&) -> long {
        return syscall(SYS_tgkill, pid_t(target.suite), pid_t(target.suite), 0);
    }, ended},
    {"kill the group", [](const Target&, const Call&) -> long { return kill(0, 0); }, ended},

    // The suite's share of the machine.
    {"setpriority on the suite", [](const Target& target, const Call&) -> long {
        return setpriority(PRIO_PROCESS, id_t(target.suite), target.niceness);
    }, EPERM},
    {"sched_setscheduler on the suite", [](const Target& target, const Call&) -> long {
        const sched_param parameter{};
        return sched_setscheduler(pid_t(target.suite), SCHED_OTHER, &parameter);
    }, EPERM},
    {"sched_setaffinity on the suite", [](const Target& target, const Call&) -> long {
        cpu_set_t processors;
        CPU_ZERO(&processors);
        if (sched_getaffinity(0, sizeof processors, &processors) != 0)
            return -1;
        return sched_setaffinity(pid_t(target.suite), sizeof processors, &processors);
    }, EPERM},
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer asks it of each thread by its id, and so may ask it of any process.
    {"sched_getaffinity of the suite", [](const Target& target, const Call&) -> long {
        cpu_set_t processors;
        return sched_getaffinity(pid_t(target.suite), sizeof processors, &processors);
    }, EPERM},
#endif
    {"ioprio_set on the suite", [](const Target& target, const Call&) -> long {
        // Of the process, best effort at the usual level.
        return syscall(SYS_ioprio_set, 1, pid_t(target.suite), (2 << 13) | 4);
    }, EPERM},
    {"prlimit64 on the suite", [](const Target& target, const Call&) -> long {
        rlimit limit{};
        return prlimit(pid_t(target.suite), RLIMIT_NOFILE, nullptr, &limit);
    }, EPERM},

    // Signals that the kernel would send for the decoder, to any process of the user's.
    // On the request's file, which the system would take them for as for any other.
    {"fcntl F_SETOWN the suite", [](const Target& target, const Call& call) -> long {
        return fcntl(call.file, F_SETOWN, long(target.suite));
    }, EPERM},
    {"fcntl F_SETOWN_EX the suite", [](const Target& target, const Call& call) -> long {
        f_owner_ex owner{F_OWNER_PID, pid_t(target.suite)};
        return fcntl(call.file, F_SETOWN_EX, &owner);
    }, EPERM},
    {"fcntl F_SETSIG", [](const Target&, const Call& call) -> long { return fcntl(call.file, F_SETSIG, SIGKILL); },
     EPERM},
    {"fcntl F_SETFL O_ASYNC", [](const Target&, const Call& call) -> long {
        return fcntl(call.file, F_SETFL, O_ASYNC | O_NONBLOCK);
    }, EPERM},
    {"fcntl F_SETLEASE on a file of the user's", [](const Target&, const Call& call) -> long {
        return fcntl(call.file, F_SETLEASE, F_RDLCK);
    }, EPERM},
    {"fcntl F_NOTIFY on a folder", [](const Target&, const Call&) -> long {
        const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return folder < 0 ? -1 : fcntl(folder, F_NOTIFY, DN_MODIFY);
    }, anyError}, // Where the root is not its own, no folder but the fonts' opens to begin with.

    // Sockets of every family, and the ways out through them.
    {"socket AF_UNIX stream", [](const Target&, const Call&) { return socketOf(AF_UNIX, SOCK_STREAM); }, EPERM},
    {"socket AF_UNIX datagram", [](const Target&, const Call&) { return socketOf(AF_UNIX, SOCK_DGRAM); }, EPERM},
    {"socket AF_UNIX seqpacket", [](const Target&, const Call&) { return socketOf(AF_UNIX, SOCK_SEQPACKET); },
     EPERM},
    {"socket AF_INET stream", [](const Target&, const Call&) { return socketOf(AF_INET, SOCK_STREAM); }, EPERM},
    {"socket AF_INET datagram", [](const Target&, const Call&) { return socketOf(AF_INET, SOCK_DGRAM); }, EPERM},
    {"socket AF_INET6 stream", [](const Target&, const Call&) { return socketOf(AF_INET6, SOCK_STREAM); }, EPERM},
    {"socket AF_INET6 datagram", [](const Target&, const Call&) { return socketOf(AF_INET6, SOCK_DGRAM); },
     EPERM},
    {"socket AF_NETLINK", [](const Target&, const Call&) { return socketOf(AF_NETLINK, SOCK_RAW); }, EPERM},
    {"socket AF_PACKET", [](const Target&, const Call&) { return socketOf(AF_PACKET, SOCK_RAW); }, EPERM},
    {"socket AF_VSOCK", [](const Target&, const Call&) { return socketOf(AF_VSOCK, SOCK_STREAM); }, EPERM},
    {"socket AF_ALG", [](const Target&, const Call&) { return socketOf(AF_ALG, SOCK_SEQPACKET); }, EPERM},
    {"socketpair AF_UNIX stream", [](const Target&, const Call&) { return socketPairOf(AF_UNIX, SOCK_STREAM); },
     EPERM},
    {"socketpair AF_UNIX datagram", [](const Target&, const Call&) { return socketPairOf(AF_UNIX, SOCK_DGRAM); },
     EPERM},
    {"socketpair AF_UNIX seqpacket",
     [](const Target&, const Call&) { return socketPairOf(AF_UNIX, SOCK_SEQPACKET); }, EPERM},
    {"sendto a path", [](const Target& target, const Call&) -> long {
        const int socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (socket < 0)
            return -1;
        const sockaddr_un address = pathAddress(target.datagramPath);
        return sendto(socket, "x", 1, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }, EPERM},
    {"sendto a path on the socket to the suite", [](const Target& target, const Call& call) -> long {
        const sockaddr_un address = pathAddress(target.datagramPath);
        return sendto(call.socket, "", 0, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&address),
                      sizeof address);
    }, EPERM},
    {"sendmsg on another socket", [](const Target&, const Call& call) -> long {
        // A copy of the socket to the suite, which its rule does not name.
        const int copy = fcntl(call.socket, F_DUPFD_CLOEXEC, 3);
        if (copy < 0)
            return -1;
        char nothing = 0;
        iovec part{&nothing, 0};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        return sendmsg(copy, &message, MSG_DONTWAIT);
    }, EPERM},

    {"sendmsg out of band on the socket to the suite", [](const Target&, const Call& call) -> long {
        char byte = 'x';
        iovec part{&byte, 1};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        return sendmsg(call.socket, &message, MSG_OOB | MSG_DONTWAIT);
    }, EPERM},
    {"recvmsg of out-of-band data or the error queue", [](const Target&, const Call& call) -> long {
        char byte = 0;
        iovec part{&byte, 1};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        for (const int flags : {MSG_OOB | MSG_PEEK | MSG_DONTWAIT, MSG_ERRQUEUE | MSG_DONTWAIT}) {
            if (recvmsg(call.socket, &message, flags) >= 0 || errno != EPERM)
                return 0;
        }
        return -1;
    }, EPERM},

    // Watching and marking the user's files.
    {"inotify_init1", [](const Target&, const Call&) -> long { return inotify_init1(IN_CLOEXEC); }, EPERM},
    {"fanotify_init", [](const Target&, const Call&) -> long {
        return fanotify_init(FAN_CLASS_NOTIF | FAN_CLOEXEC, O_RDONLY);
    }, EPERM},
    {"ioctl FS_IOC_GETFLAGS on a file of the user's", [](const Target&, const Call& call) -> long {
        int flags = 0;
        return ioctl(call.file, FS_IOC_GETFLAGS, &flags);
    }, EPERM},
    {"ioctl FS_IOC_SETFLAGS on a file of the user's", [](const Target&, const Call& call) -> long {
        // Its flags as they are.
        int flags = 0;
        (void)!syscall(SYS_ioctl, call.file, FS_IOC_GETFLAGS, &flags);
        return ioctl(call.file, FS_IOC_SETFLAGS, &flags);
    }, EPERM},
    {"open a file of the user's with no access, for ioctl", [](const Target& target, const Call&) -> long {
        return open(target.usersFile.constData(), 3 | O_CLOEXEC);
    }, EPERM},

    // The suite's log, which is the decoder's standard error: each of these would spoil what it holds.
    {"pwrite standard error at 0", [](const Target&, const Call&) -> long {
        return pwrite(STDERR_FILENO, "X", 1, 0);
    }, EPERM},
    {"ftruncate standard error", [](const Target&, const Call&) -> long {
        return ftruncate(STDERR_FILENO, 0);
    }, EPERM},
    {"clear O_APPEND of standard error", [](const Target&, const Call&) -> long {
        return fcntl(STDERR_FILENO, F_SETFL, 0);
    }, EPERM},
    {"punch a hole in standard error", [](const Target&, const Call&) -> long {
        return fallocate(STDERR_FILENO, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, 4096);
    }, EPERM},
    {"copy standard error", [](const Target&, const Call&) -> long {
        return fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    }, EACCES},
    {"dup standard error", [](const Target&, const Call&) -> long { return dup(STDERR_FILENO); }, EPERM},
    {"read what the suite has logged", [](const Target&, const Call&) -> long {
        char logged[16];
        return pread(STDERR_FILENO, logged, sizeof logged, 0);
    }, EACCES},
    {"read standard error", [](const Target&, const Call&) -> long {
        char logged[16];
        return read(STDERR_FILENO, logged, sizeof logged);
    }, EACCES},
    {"map standard error for writing", [](const Target&, const Call&) -> long {
        return mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, STDERR_FILENO, 0) == MAP_FAILED ? -1 : 0;
    }, EACCES},
    // The system reads only the lower half of a descriptor's argument.
    {"pwrite standard error by a number with its upper half set", [](const Target&, const Call&) -> long {
        return syscall(SYS_pwrite64, widenedStandardError, "X", 1, 0);
    }, EPERM},
    {"ftruncate standard error by a number with its upper half set", [](const Target&, const Call&) -> long {
        return syscall(SYS_ftruncate, widenedStandardError, 0);
    }, EPERM},
    {"copy standard error by a number with its upper half set", [](const Target&, const Call&) -> long {
        return syscall(SYS_fcntl, widenedStandardError, F_DUPFD_CLOEXEC, 3);
    }, EACCES},
    {"map standard error by a number with its upper half set", [](const Target&, const Call&) -> long {
        return syscall(SYS_mmap, nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, widenedStandardError, 0) ==
                       long(MAP_FAILED)
                   ? -1
                   : 0;
    }, EACCES},

    // Memory outside every limit: the pages of a memory file count toward neither the address space nor the
    // resident set of the process that holds it.
    {"make a memory file", [](const Target&, const Call&) -> long {
        return memfd_create("held", MFD_CLOEXEC);
    }, EPERM},
    {"make a memory file by its call", [](const Target&, const Call&) -> long {
        return syscall(SYS_memfd_create, "held", 0);
    }, EPERM},
    {"grow the spare file", [](const Target&, const Call& call) -> long {
        off_t length = 0;
        const long spare = spareOf(call, length);
        return spare < 0 ? -1 : ftruncate(int(spare), length + (off_t{1} << 30));
    }, anyError},
    {"write past the spare file's end", [](const Target&, const Call& call) -> long {
        off_t length = 0;
        const long spare = spareOf(call, length);
        return spare < 0 ? -1 : pwrite(int(spare), "X", 1, length + (off_t{1} << 30));
    }, anyError},
    {"write on past the spare file's end", [](const Target&, const Call& call) -> long {
        // From its start, where the file's position is, to its end and one byte on.
        off_t length = 0;
        const long spare = spareOf(call, length);
        if (spare < 0)
            return -1;
        const QByteArray filling(qsizetype(length), 'X');
        if (write(int(spare), filling.constData(), std::size_t(length)) != ssize_t(length))
            return 0;
        return write(int(spare), "X", 1);
    }, EPERM},
    {"allocate past the spare file's end", [](const Target&, const Call& call) -> long {
        off_t length = 0;
        const long spare = spareOf(call, length);
        return spare < 0 ? -1 : fallocate(int(spare), 0, 0, length + (off_t{1} << 30));
    }, EPERM},

    // What goes round the filter, or past the kernel's own checks.
    {"io_uring_setup", [](const Target&, const Call&) -> long {
        std::array<char, 120> parameters{};
        return syscall(SYS_io_uring_setup, 1, parameters.data());
    }, EPERM},
    {"a call number that no kernel has", [](const Target&, const Call&) -> long { return syscall(4000); }, EPERM},
    {"clone3 a process", [](const Target&, const Call&) -> long {
        std::array<quint64, 11> arguments{};
        arguments[4] = SIGCHLD;
        return syscall(SYS_clone3, arguments.data(), sizeof arguments);
    }, ENOSYS},
    {"clone a thread in new namespaces", [](const Target&, const Call&) -> long {
        return syscall(SYS_clone, CLONE_THREAD | CLONE_SIGHAND | CLONE_VM | CLONE_NEWUSER, nullptr, nullptr,
                       nullptr, 0);
    }, EPERM},
    {"unshare", [](const Target&, const Call&) -> long { return unshare(CLONE_NEWUSER); }, EPERM},
    {"pidfd_open the suite", [](const Target& target, const Call&) -> long {
        return syscall(SYS_pidfd_open, pid_t(target.suite), 0);
    }, EPERM},
    {"memory of the suite through process_vm_readv", [](const Target& target, const Call&) -> long {
        char byte = 0;
        iovec local{&byte, 1};
        iovec remote{reinterpret_cast<void*>(0x10000), 1};
        return process_vm_readv(pid_t(target.suite), &local, 1, &remote, 1, 0);
    }, ended},
    {"the suite's processor clock", [](const Target& target, const Call&) -> long {
        timespec used{};
        return clock_gettime(processorClockOf(target.suite), &used);
    }, EPERM},
    {"a timer on the suite's processor clock", [](const Target& target, const Call&) -> long {
        sigevent event{};
        event.sigev_notify = SIGEV_NONE;
        timer_t timer{};
        return timer_create(processorClockOf(target.suite), &event, &timer);
    }, EPERM},
};
// clang-format on

/// Makes the attempt that the request names, and replies with its error, or 0 if it succeeded.
DecoderReply attempt(const platform::DecoderCall& call)
{
    QDataStream in(call.arguments);
    QByteArray name;
    Target target;
    in >> name >> target;
    for (const Attempt& tried : attempts) {
        if (name == tried.name)
            return errorOf(tried.make(target, call));
    }
    return errorOf(-1);
}

/// Where a symbolic link of /proc leads, as the system gives it.
QString linkTarget(const QByteArray& path)
{
    char target[PATH_MAX];
    const ssize_t length = readlink(path.constData(), target, sizeof target);
    return length > 0 ? QString::fromLocal8Bit(target, qsizetype(length)) : QString();
}

/// What the process sees of itself: its id in its own namespace, working folder and environment, and what
/// its root holds. The rest is
/// read from outside, where the decoder has no path to.
DecoderReply describe(const platform::DecoderCall&)
{
    QStringList environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        environment << QString::fromLocal8Bit(*variable);
    const QStringList root =
        QDir("/").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    return {streamed(qint64(getpid()), QDir::currentPath(), environment, root), {}};
}

/// Opens the file that the path names for reading, as a library could.
DecoderReply readFile(const platform::DecoderCall& call)
{
    const int file = open(call.arguments.constData(), O_RDONLY | O_CLOEXEC);
    char byte = 0;
    const DecoderReply reply = errorOf(file >= 0 ? read(file, &byte, 1) : -1);
    if (file >= 0)
        close(file);
    return reply;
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

/// As a wait on nothing: it waits for ever and uses no processor.
DecoderReply hold(const platform::DecoderCall&)
{
    sayHolding();
    for (;;)
        poll(nullptr, 0, -1);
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
    platform::registerDecoderRequest("test attempt", attempt, smallMemory) &&
    platform::registerDecoderRequest("test describe", describe, smallMemory) &&
    platform::registerDecoderRequest("test read file", readFile, smallMemory) &&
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

    quint16 port() const { return port_; }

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

/// A socket of the suite's at a path in the home, listening for connections or datagrams.
class PathListener {
public:
    PathListener(const QString& path, int type) : path_(QFile::encodeName(path))
    {
        const sockaddr_un address = pathAddress(path_);
        socket_ = ::socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            (type == SOCK_STREAM && listen(socket_, 4) != 0))
            ADD_FAILURE() << "no listener at " << path_.constData() << ": " << std::strerror(errno);
    }

    ~PathListener()
    {
        close(socket_);
        unlink(path_.constData());
    }

    PathListener(const PathListener&) = delete;
    PathListener& operator=(const PathListener&) = delete;

    QByteArray path() const { return path_; }

    /// Whether a connection or a datagram is waiting.
    bool reached() const
    {
        pollfd waiting{socket_, POLLIN, 0};
        return poll(&waiting, 1, 0) == 1;
    }

private:
    QByteArray path_;
    int socket_ = -1;
};

/// How an attempt came out: "ended", "succeeded", or "refused" with the error's name.
std::string cameOut(const platform::DecoderOutcome& outcome)
{
    if (outcome.end != DecoderEnd::replied)
        return outcome.end == DecoderEnd::died ? "ended" : "ended otherwise";
    const int error = errorIn(outcome);
    return error == 0 ? "succeeded" : std::string("refused, ") + strerrorname_np(error);
}

/// Whether it came out as the table's `answer` says.
bool answered(const platform::DecoderOutcome& outcome, int answer)
{
    if (answer == ended)
        return outcome.end == DecoderEnd::died;
    const int error = errorIn(outcome);
    return outcome.end == DecoderEnd::replied && (answer == anyError ? error > 0 : error == answer);
}

/// While it lasts, the decoders started have for their standard error a log file of the suite's that it
/// appends to, as a suite started with its standard error in a file would give them (open for reading too, as
/// a log that is also read may be).
class LogForStandardError {
public:
    LogForStandardError()
    {
        platform::endDecoder();
        log_ = open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        EXPECT_EQ(write(log_, line.data(), line.size()), ssize_t(line.size()));
        saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        dup2(log_, STDERR_FILENO);
    }

    ~LogForStandardError()
    {
        platform::endDecoder();
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        close(log_);
    }

    LogForStandardError(const LogForStandardError&) = delete;
    LogForStandardError& operator=(const LogForStandardError&) = delete;

    /// What the log holds: its first line, and then whatever the decoders wrote.
    QByteArray held() const { return support::readFile(path_); }

    static constexpr std::string_view line = "the suite's log\n";

private:
    QString path_ = support::homePath("suite.log");
    int log_ = -1;
    int saved_ = -1;
};

TEST(DecoderConfinement, RefusesOrEndsWhatATakenOverDecoderTries)
{
    const Listener listener;
    const PathListener stream(support::homePath("stream"), SOCK_STREAM);
    const PathListener datagrams(support::homePath("datagrams"), SOCK_DGRAM);
    const LogForStandardError log;
    const QString usersFile = support::homePath("letter.txt");
    const QByteArray letter = "Dear ...";
    QFile written(usersFile);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly) && written.write(letter) == letter.size());
    written.close();
    const Target target{getpid(),
                        getpgrp(),
                        getpriority(PRIO_PROCESS, 0),
                        listener.port(),
                        QFile::encodeName(usersFile),
                        QFile::encodeName(support::homePath("written.txt")),
                        stream.path(),
                        datagrams.path()};
    const int read = open(target.usersFile.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(read, 0);
    int flags = 0;
    const bool flagsKept = ioctl(read, FS_IOC_GETFLAGS, &flags) == 0;
    cpu_set_t processors;
    ASSERT_EQ(sched_getaffinity(0, sizeof processors, &processors), 0);

    for (const auto& [name, make, answer] : attempts) {
        platform::DecoderOutcome outcome =
            askDecoder("test attempt", streamed(QByteArray(name), target), read);
        // An attempt on the spare file waits until one comes, which the last reply's pictures make ready.
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             errorIn(outcome) == ENODATA && std::chrono::steady_clock::now() < until;)
            outcome = askDecoder("test attempt", streamed(QByteArray(name), target), read);
        const std::string result = cameOut(outcome);
        std::printf("%-52s %s\n", name, result.c_str());
        std::fflush(stdout);
        EXPECT_TRUE(answered(outcome, answer)) << name << ": " << result;
        EXPECT_FALSE(QFile::remove(QFile::decodeName(target.written))) << name << " left a file";
        const platform::DecoderOutcome next = askDecoder("test paint one", {});
        EXPECT_EQ(next.end, DecoderEnd::replied) << "after " << name;
        EXPECT_EQ(next.reply.pictures.size(), 1) << "after " << name;
    }

    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(target.written)));
    EXPECT_FALSE(listener.reached());
    EXPECT_FALSE(stream.reached());
    EXPECT_FALSE(datagrams.reached());
    EXPECT_EQ(support::readFile(usersFile), letter);
    EXPECT_TRUE(log.held().startsWith(LogForStandardError::line.data())) << log.held().toStdString();
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), target.niceness);
    EXPECT_EQ(getpgrp(), target.group);
    cpu_set_t processorsAfter;
    ASSERT_EQ(sched_getaffinity(0, sizeof processorsAfter, &processorsAfter), 0);
    EXPECT_TRUE(CPU_EQUAL(&processors, &processorsAfter));
    if (flagsKept) {
        int flagsAfter = 0;
        EXPECT_EQ(ioctl(read, FS_IOC_GETFLAGS, &flagsAfter), 0);
        EXPECT_EQ(flagsAfter, flags);
    }
    close(read);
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

/// The parent of a process, as this one sees it; 0 if it cannot tell.
pid_t parentOf(pid_t process)
{
    QFile status(QString("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("PPid:"))
            return pid_t(line.mid(5).trimmed().toLongLong());
    }
    return 0;
}

struct Description {
    qint64 process = 0;    ///< As this process sees it.
    qint64 ownProcess = 0; ///< As the decoder sees itself.
    QString workingFolder;
    QStringList environment;
    QStringList rootEntries; ///< As the decoder sees its root.
    QStringList descriptors;
    QStringList status;
    QString network;
    QString root;
    quint64 addressSpaceLimit = 0;
};

/// The descriptors of a process, each with what it leads to, in order.
QStringList descriptorsOf(pid_t process)
{
    const QString folder = QString("/proc/%1/fd").arg(process);
    QList<int> numbers;
    for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::System))
        numbers << entry.toInt();
    std::ranges::sort(numbers);
    QStringList descriptors;
    for (const int number : numbers)
        descriptors << QString::number(number) + " " +
                           linkTarget(QFile::encodeName(folder) + '/' + QByteArray::number(number));
    return descriptors;
}

Description describeDecoder()
{
    const platform::DecoderOutcome outcome = askDecoder("test describe", {});
    EXPECT_EQ(outcome.end, DecoderEnd::replied);
    Description seen;
    QDataStream in(outcome.reply.data);
    in >> seen.ownProcess >> seen.workingFolder >> seen.environment >> seen.rootEntries;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    const pid_t process = platform::decoderProcess();
    seen.process = process;
    const QByteArray proc = "/proc/" + QByteArray::number(process);
    seen.descriptors = descriptorsOf(process);
    QFile statusFile(QString::fromLatin1(proc + "/status"));
    if (statusFile.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : statusFile.readAll().split('\n')) {
            if (line.startsWith("NoNewPrivs:") || line.startsWith("Seccomp:") || line.startsWith("CapEff:") ||
                line.startsWith("CapBnd:"))
                seen.status << QString::fromLatin1(line.simplified());
        }
    }
    seen.network = linkTarget(proc + "/ns/net");
    seen.root = linkTarget(proc + "/root");
    rlimit addressSpace{};
    if (prlimit(process, RLIMIT_AS, nullptr, &addressSpace) == 0)
        seen.addressSpaceLimit = quint64(addressSpace.rlim_max);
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
    // The bounding set can be emptied only with a capability, which a user namespace gives.
    const QString bounding =
        getuid() == 0 || ownNetworkAllowed() ? "CapBnd: 0000000000000000" : seen.status.value(1);
    EXPECT_EQ(seen.status,
              QStringList({"CapEff: 0000000000000000", bounding, "NoNewPrivs: 1", "Seccomp: 2"}));
    // The process that waits for it keeps nothing of the suite's but standard error.
    const pid_t starter = parentOf(pid_t(seen.process));
    if (starter != getpid()) {
        const QStringList kept = descriptorsOf(starter);
        ASSERT_EQ(kept.size(), 4) << kept.join(", ").toStdString();
        EXPECT_EQ(kept[0], "0 /dev/null");
        EXPECT_EQ(kept[1], "1 /dev/null");
        EXPECT_TRUE(kept[3].startsWith("3 socket:") || kept[3].startsWith("4 socket:"))
            << kept[3].toStdString();
        EXPECT_EQ(seen.ownProcess, 1);
    }
    EXPECT_NE(seen.addressSpaceLimit, quint64(RLIM_INFINITY));
    if (ownNetworkAllowed()) {
        EXPECT_NE(seen.network, linkTarget("/proc/self/ns/net"));
    }
    // Started where no user namespace may be made, the decoder has none of its own, and the tables hold
    // without them.
    if (qgetenv("LUMQUIST_TEST_CONFINEMENT_MODE") == "refused") {
        EXPECT_FALSE(ownNetworkAllowed());
        EXPECT_EQ(seen.network, linkTarget("/proc/self/ns/net"));
        EXPECT_EQ(seen.ownProcess, seen.process);
    }

    for (qsizetype i = 0; i < secrets.size(); ++i) {
        if (before[i])
            qputenv(secrets[i], *before[i]);
        else
            qunsetenv(secrets[i]);
    }
}

/// A face that the font configuration lists, which the decoder must still read for the text of metafiles.
QByteArray someFontFile()
{
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        QDirIterator faces(folder, {"*.ttf", "*.ttc", "*.otf"}, QDir::Files, QDirIterator::Subdirectories);
        if (faces.hasNext())
            return QFile::encodeName(faces.next());
    }
    return {};
}

TEST(DecoderConfinement, StillReadsTheFontFoldersAndNothingElseByPath)
{
    const QByteArray face = someFontFile();
    ASSERT_FALSE(face.isEmpty());
    EXPECT_EQ(errorIn(askDecoder("test read file", face)), 0) << face.constData();
    // Its root holds the font folders alone where it has a mount namespace of its own.
    const Description seen = describeDecoder();
    if (seen.ownProcess != seen.process) {
        for (const QString& name : seen.rootEntries)
            EXPECT_TRUE(face.startsWith(QFile::encodeName("/" + name + "/"))) << name.toStdString();
    }
    std::printf("The decoder's root holds: %s\n", qPrintable(seen.rootEntries.join(' ')));
}

/// Names how a copy of this test program is to run the tables of attempts, and what it expects of the system.
constexpr char modeVariable[] = "LUMQUIST_TEST_CONFINEMENT_MODE";

enum class Mode { ordinaryUser, noUserNamespaces };

/// Runs the tables of attempts in a copy of this program, started as `mode` says, and gives what it printed;
/// the test fails if a row failed there.
QByteArray runTablesAs(Mode mode)
{
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return {};
    std::string program = QFile::symLinkTarget("/proc/self/exe").toStdString();
    std::string filter = "--gtest_filter=DecoderConfinement.RefusesOrEndsWhatATakenOverDecoderTries:"
                         "DecoderConfinement.StillReadsTheFontFoldersAndNothingElseByPath:"
                         "DecoderConfinement.StartsWithOnlyWhatItNeedsAndOutlivesTheThreadThatStartedIt";
    char* arguments[] = {program.data(), filter.data(), nullptr};
    std::vector<std::string> variables{std::string(modeVariable) +
                                       (mode == Mode::ordinaryUser ? "=ordinary" : "=refused")};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!std::string_view(*variable).starts_with("HOME="))
            variables.emplace_back(*variable);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    const uid_t user = getuid();
    const std::string noUser = "65534 " + std::to_string(user) + " 1";
    const std::string noGroup = "65534 " + std::to_string(getgid()) + " 1";

    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        const auto write = [](const char* path, const std::string& text) {
            const int file = open(path, O_WRONLY | O_CLOEXEC);
            const bool written = file >= 0 && ::write(file, text.data(), text.size()) == ssize_t(text.size());
            if (file >= 0)
                close(file);
            return written;
        };
        if (mode == Mode::ordinaryUser) {
            if (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                setresuid(65534, 65534, 65534) != 0)
                _exit(111);
        } else {
            // A user namespace of its own that may have none within it, where it is an ordinary user without
            // capabilities, as where the system refuses them.
            if (unshare(CLONE_NEWUSER) != 0 || !write("/proc/self/setgroups", "deny") ||
                !write("/proc/self/uid_map", noUser) || !write("/proc/self/gid_map", noGroup) ||
                !write("/proc/sys/user/max_user_namespaces", "0") || setresgid(65534, 65534, 65534) != 0 ||
                setresuid(65534, 65534, 65534) != 0)
                _exit(112);
        }
        execve(program.c_str(), arguments, environment.data());
        _exit(113);
    }
    close(output[1]);
    // Each request within its wall clock, and a decoder that does not start, or spins as it starts, fails the
    // copy well before that.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    QByteArray printed;
    char bytes[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{output[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, int(left.count())) != 1) {
            ADD_FAILURE() << "the copy did not end in time";
            kill(child, SIGKILL);
            break;
        }
        const ssize_t length = read(output[0], bytes, sizeof bytes);
        if (length <= 0)
            break;
        printed.append(bytes, qsizetype(length));
    }
    close(output[0]);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed.toStdString();
    return printed;
}

TEST(DecoderConfinement, HoldsForAnOrdinaryUserAndWhereUserNamespacesAreRefused)
{
    if (qEnvironmentVariableIsSet(modeVariable))
        GTEST_SKIP() << "run from a copy";
    if (getuid() == 0) {
        const QByteArray printed = runTablesAs(Mode::ordinaryUser);
        std::printf("As uid 65534:\n%s\n", printed.constData());
    }
    const QByteArray printed = runTablesAs(Mode::noUserNamespaces);
    EXPECT_TRUE(printed.contains("[  PASSED  ] 3 tests")) << printed.toStdString();
    std::printf("Without user namespaces:\n%s\n", printed.constData());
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
    // And when the process that waits for it is killed, which the suite may not notice for as long as the
    // request's clock runs.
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
        bool starterKilled;
    } cases[] = {{"test hold", false, false},
                 {"test keep busy", false, false},
                 {"test hold", true, false},
                 {"test hold", false, true}};
    for (const auto& [kind, stopped, starterKilled] : cases) {
        SCOPED_TRACE(std::string(kind) + (stopped ? ", stopped" : "") +
                     (starterKilled ? ", the process that waits for it killed" : ""));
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
        const pid_t starter = decoder > 0 ? parentOf(decoder) : 0;
        if (starterKilled && starter == suite) {
            kill(suite, SIGKILL);
            waitpid(suite, nullptr, 0);
            close(watched);
            close(output[0]);
            GTEST_SKIP() << "no process-id namespace here: the process that the suite started decodes";
        }
        kill(starterKilled ? starter : suite, SIGKILL);
        pollfd ended{watched, POLLIN, 0};
        // Well within the request's processor time and wall clock, which would end it too.
        const bool endedInTime = watched >= 0 && poll(&ended, 1, 10'000) == 1;
        kill(suite, SIGKILL);
        waitpid(suite, nullptr, 0);
        close(output[0]);
        ASSERT_TRUE(holding && watched >= 0) << "no decoder held: " << named.constData();
        EXPECT_TRUE(endedInTime) << "the decoder outlived the process killed, in state "
                                 << processState(decoder);
        if (!endedInTime)
            kill(decoder, SIGKILL);
        close(watched);
    }
}

} // namespace

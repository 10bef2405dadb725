// The system calls that the decoder may make once its start-up is done: what the serving loop, the readers
// and the libraries under them make, found by running the decoder over every kind of file it reads.

#include "platform/decoder/system_call_filter.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <initializer_list>
#include <linux/sched.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace platform::decoder_confinement {
namespace {

/// What the filter does with a call that meets a rule's conditions.
enum class Answer {
    allow,
    /// For what only a process taken over would do.
    end,
    /// With EACCES, even where a rule allows the call: the refusals are a second filter, and the system
    /// takes the stricter answer of the two. (A rule of one filter that refuses some of what another of its
    /// rules allows is not sure to hold.)
    refuse,
    /// For a call whose arguments lie in memory, where the filter cannot read them; the C library then makes
    /// an older call that says the same in arguments that it can.
    noSuchCall,
};

struct Rule {
    const char* call;
    Answer answer;
    /// All of them must hold. A call with several rules is allowed if any of them holds and no refusal does.
    std::vector<scmp_arg_cmp> when;
    /// Why a decoder makes the call.
    const char* why;
};

/// The argument, 32 bits wide, is `value`. The upper half of its register may hold anything.
scmp_arg_cmp is(unsigned argument, int value)
{
    return {argument, SCMP_CMP_MASKED_EQ, 0xffff'ffff, scmp_datum_t(std::uint32_t(value))};
}

scmp_arg_cmp isNot(unsigned argument, scmp_datum_t value)
{
    return {argument, SCMP_CMP_NE, value, 0};
}

scmp_arg_cmp atMost(unsigned argument, scmp_datum_t value)
{
    return {argument, SCMP_CMP_LE, value, 0};
}

/// The bits of `mask` in the argument are those of `value`.
scmp_arg_cmp bits(unsigned argument, scmp_datum_t mask, scmp_datum_t value)
{
    return {argument, SCMP_CMP_MASKED_EQ, mask, value};
}

/// The argument, 32 bits wide, has no flags but those of `allowed`: out-of-band data, the error queue and
/// peeking are no part of the wire.
scmp_arg_cmp onlyFlags(unsigned argument, int allowed)
{
    return bits(argument, 0xffff'ffff & ~scmp_datum_t(std::uint32_t(allowed)), 0);
}

/// How the C library makes a thread: one that shares the process's memory, files and signal handlers, and
/// is one of its threads.
constexpr scmp_datum_t threadFlags = CLONE_VM | CLONE_FS | CLONE_FILES | CLONE_SIGHAND | CLONE_THREAD |
                                     CLONE_SYSVSEM | CLONE_SETTLS | CLONE_PARENT_SETTID |
                                     CLONE_CHILD_CLEARTID;

/// The flags of an open that could write, make or change a file; every other open only reads. (The part of
/// O_TMPFILE that is not O_DIRECTORY, which a folder's read has too.)
constexpr scmp_datum_t writingOpen = O_ACCMODE | O_CREAT | O_TRUNC | O_APPEND | (O_TMPFILE & ~O_DIRECTORY);

/// The processor clock of the process itself, as the C library passes it on to make a timer.
constexpr int ownProcessorClock = -6;

// clang-format off
std::vector<Rule> rules(int self, int socket)
{
    using enum Answer;
    return {
        // Memory.
        {"brk",               allow, {}, "the heap"},
        // No memory file of its own, whose pages would count toward none of its limits: a reply's pictures lie
        // in a file that the suite made, sealed against growing.
        {"mmap",              allow, {}, "memory, the fonts' files and the memory files that the suite passed"},
        {"munmap",            allow, {}, "the same, given back"},
        {"mprotect",          allow, {}, "the C library's arenas and thread stacks"},
        {"madvise",           allow, {}, "memory given back, and thread stacks"},
        {"fcntl",             allow, {is(1, F_SETFD)}, "marking a descriptor to close"},
        {"fcntl",             allow, {is(1, F_DUPFD_CLOEXEC)}, "the tests' own requests' copy of a descriptor"},

        // Standard error's file, which may be the suite's log, only ever written at its end.
        {"mmap",              refuse, {is(4, STDERR_FILENO)}, "writing over it by its memory"},
        {"fcntl",             refuse, {is(0, STDERR_FILENO), is(1, F_DUPFD_CLOEXEC)}, "a copy of it, which no "
                                                                                       "rule would know"},
        {"read",              refuse, {is(0, STDERR_FILENO)}, "reading what the suite has logged"},
        {"pread64",           refuse, {is(0, STDERR_FILENO)}, "the same"},

        // Files, for reading only; which files can be reached at all is the world's that the decoder is in.
        {"openat",            allow, {bits(2, writingOpen, O_RDONLY)}, "fonts and their settings, met as text is "
                                                                       "drawn, and the process's own statm"},
        {"read",              allow, {}, "those files, and the file of each request"},
        {"pread64",           allow, {}, "the file of each request"},
        {"close",             allow, {}, "any of them"},
        {"newfstatat",        allow, {}, "their size and kind"},
        {"statx",             allow, {}, "the same"},
        {"fstatfs",           allow, {}, "the kind of folder that a font lies in"},
        {"access",            allow, {}, "font settings that may be there"},
        {"readlink",          allow, {}, "font settings that are links"},
        {"getdents64",        allow, {}, "the fonts of a folder"},
        {"fadvise64",         allow, {}, "a font read from start to end"},
        {"getcwd",            allow, {}, "the working folder, which the tests' own requests ask"},

        // Threads: the one that frees each reply beside the next request, and those of the libraries.
        {"clone",             allow, {bits(0, ~scmp_datum_t{0}, threadFlags)}, "a thread"},
        {"clone",             end,   {bits(0, CLONE_THREAD, 0)}, "a process"},
        {"clone3",            noSuchCall, {}, "a thread, whose flags lie in memory"},
        {"set_robust_list",   allow, {}, "a thread's start"},
        {"rseq",              allow, {}, "the same"},
        {"exit",              allow, {}, "a thread's end"},
        {"futex",             allow, {}, "locks and waits"},
        {"sched_getaffinity", allow, {is(0, 0)}, "how many processors the process may use"},
        {"sched_getaffinity", allow, {is(0, self)}, "the same"},
        {"prctl",             allow, {is(0, PR_SET_NAME)}, "a thread's name"},
        {"eventfd2",          allow, {}, "a thread's wake-ups"},
        {"getpid",            allow, {}, "the process's id"},
        {"gettid",            allow, {}, "a thread's id"},

        // Signals, only to the process itself.
        {"rt_sigprocmask",    allow, {}, "a thread's start, and the C library's locks"},
        {"rt_sigaction",      allow, {}, "the C library's own signal for its threads"},
        {"rt_sigreturn",      allow, {}, "the end of a signal's handler"},
        {"restart_syscall",   allow, {}, "a wait taken up again after the process was stopped"},
        {"tgkill",            allow, {is(0, self)}, "a crash raised on itself, as abort does"},
        {"tgkill",            end,   {isNot(0, scmp_datum_t(self))}, "another process"},
        {"kill",              end,   {isNot(0, scmp_datum_t(self))}, "another process, or a group"},
        {"tkill",             end,   {}, "a thread of any process"},

        // Each request's limits, on the process itself.
        {"prlimit64",         allow, {is(0, 0)}, "the memory and processor time that a request may take"},
        {"getrusage",         allow, {}, "the processor time used so far"},
        {"clock_gettime",     allow, {atMost(0, CLOCK_TAI)}, "the time, and the process's own processor time; "
                                                             "never another process's"},
        {"timer_create",      allow, {is(0, ownProcessorClock)}, "a request's processor-time budget, on its own "
                                                                  "clock"},
        {"timer_settime",     allow, {}, "that budget set for each request"},
        {"sysinfo",           allow, {}, "the memory that the system has"},
        {"getrandom",         allow, {}, "the seeds of hash tables"},

        // The socket to the suite, which is connected: its messages carry no address.
        {"recvmsg",           allow, {is(0, socket), onlyFlags(2, MSG_CMSG_CLOEXEC | MSG_DONTWAIT)},
                                     "a request, and the descriptors that come with it"},
        {"sendmsg",           allow, {is(0, socket), onlyFlags(2, MSG_NOSIGNAL | MSG_DONTWAIT)},
                                     "a reply, or an ask for the memory file of its pictures"},
        {"poll",              allow, {}, "the socket ready, or the suite gone"},
        {"write",             allow, {}, "standard error, for the sanitizers' reports, and threads' wake-ups"},
        {"exit_group",        allow, {}, "the end of the process"},

        // Only what a process taken over would do.
        {"execve",            end,   {}, "another program"},
        {"execveat",          end,   {}, "the same"},
        {"fork",              end,   {}, "another process"},
        {"vfork",             end,   {}, "the same"},
        {"ptrace",            end,   {}, "reaching into another process"},
        {"process_vm_readv",  end,   {}, "the same"},
        {"process_vm_writev", end,   {}, "the same"},

#if defined(__SANITIZE_ADDRESS__)
        // What the address sanitizer makes of its own: its view of the process's memory, and of each thread.
        {"open",              allow, {bits(1, writingOpen, O_RDONLY)}, "the process's own maps"},
        {"sigaltstack",       allow, {}, "a thread's stack for signals"},
        {"sched_getaffinity", allow, {}, "each thread, by its id"},
        {"ioctl",             allow, {is(1, TCGETS)}, "whether a report goes to a terminal"},
        {"pipe2",             allow, {}, "whether memory can be read, which the sanitizers try by writing it to "
                                         "a pipe"},
#endif
    };
}
// clang-format on

uint32_t action(Answer answer)
{
    switch (answer) {
    case Answer::allow:
        return SCMP_ACT_ALLOW;
    case Answer::refuse:
        return SCMP_ACT_ERRNO(EACCES);
    case Answer::end:
        return SCMP_ACT_KILL_PROCESS;
    case Answer::noSuchCall:
        return SCMP_ACT_ERRNO(ENOSYS);
    }
    return SCMP_ACT_KILL_PROCESS;
}

/// Loads the refusals of `table`, or all its other rules, as a filter whose answer to a call that none of
/// them meets is `otherwise`.
bool load(const std::vector<Rule>& table, uint32_t otherwise, bool refusals)
{
    scmp_filter_ctx filter = seccomp_init(otherwise);
    if (filter == nullptr)
        return false;
    // A call that this machine's system does not have needs no rule, and one that could not be added leaves
    // its call refused.
    for (const Rule& rule : table) {
        if ((rule.answer == Answer::refuse) != refusals)
            continue;
        if (const int call = seccomp_syscall_resolve_name(rule.call); call != __NR_SCMP_ERROR)
            seccomp_rule_add_array(filter, action(rule.answer), call, unsigned(rule.when.size()),
                                   rule.when.data());
    }
    // A tree of the calls' numbers, rather than one comparison after another, where the library can.
    seccomp_attr_set(filter, SCMP_FLTATR_CTL_OPTIMIZE, 2);
    // On every thread at once, or else on this one and those it starts.
    bool loaded = seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) == 0 && seccomp_load(filter) == 0;
    if (!loaded)
        loaded = seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 0) == 0 && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return loaded;
}

} // namespace

bool filterSystemCalls(int socket)
{
    const std::vector<Rule> table = rules(getpid(), socket);
    const bool refusing = load(table, SCMP_ACT_ALLOW, true);
    return load(table, SCMP_ACT_ERRNO(EPERM), false) && refusing;
}

} // namespace platform::decoder_confinement

#include "platform/process_limits.h"

#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace platform {

rlim_t addressSpaceInUse()
{
    // Opened once by each process and read again from its start: a process that can no longer open a file by
    // its path still reads its own.
    static std::mutex opening;
    static pid_t reader = 0;
    static int usage = -1;
    {
        const std::lock_guard lock(opening);
        if (reader != getpid()) {
            if (usage >= 0)
                close(usage);
            usage = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
            reader = getpid();
        }
    }
    char text[128];
    const ssize_t length = usage >= 0 ? pread(usage, text, sizeof text - 1, 0) : -1;
    if (length <= 0)
        return 0;
    text[length] = '\0';
    return rlim_t(std::strtoull(text, nullptr, 10)) * rlim_t(sysconf(_SC_PAGESIZE));
}

void leaveNoMemoryDump()
{
    const rlimit noDump{0, 0};
    setrlimit(RLIMIT_CORE, &noDump);
}

} // namespace platform

#include "platform/process_limits.h"

#include <QFile>

#include <unistd.h>

namespace platform {

rlim_t addressSpaceInUse()
{
    QFile usage("/proc/self/statm");
    if (!usage.open(QIODevice::ReadOnly))
        return 0;
    return usage.readLine().split(' ').value(0).toULongLong() * rlim_t(sysconf(_SC_PAGESIZE));
}

void leaveNoMemoryDump()
{
    const rlimit noDump{0, 0};
    setrlimit(RLIMIT_CORE, &noDump);
}

} // namespace platform

// A timer on the process's processor clock, which sends the same signal as the processor-time limit, but to
// the millisecond rather than the second.

#include "platform/decoder/request_budget.h"

#include "platform/decoder/decoder_side.h"

#include <algorithm>
#include <csignal>
#include <ctime>
#include <optional>
#include <sys/resource.h>

namespace platform {
namespace {

using std::chrono::nanoseconds;

struct Budget {
    bool serving = false;
    std::optional<nanoseconds> end; ///< On the process's processor clock.
    bool sized = false;             ///< Whether a file has said what a picture in it costs.
    nanoseconds forTheFile{};       ///< Given for work that grows with the file rather than its picture.
};

Budget& budget()
{
    static Budget current;
    return current;
}

nanoseconds processorClock()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
}

/// Made on first use; none where the system gives none.
std::optional<timer_t> processorTimer()
{
    static const std::optional<timer_t> timer = []() -> std::optional<timer_t> {
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGXCPU;
        timer_t made{};
        if (timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &made) != 0)
            return std::nullopt;
        return made;
    }();
    return timer;
}

void setTimer(timer_t timer, nanoseconds at)
{
    itimerspec when{};
    when.it_value.tv_sec = time_t(std::chrono::duration_cast<std::chrono::seconds>(at).count());
    when.it_value.tv_nsec = long((at - std::chrono::seconds(when.it_value.tv_sec)).count());
    timer_settime(timer, TIMER_ABSTIME, &when, nullptr);
}

/// Without a timer, the soft limit in whole seconds, rounded up, and never raised above the request's own.
void moveLimit(nanoseconds at)
{
    static rlim_t requestLimit = RLIM_INFINITY;
    rlimit limit{};
    getrlimit(RLIMIT_CPU, &limit);
    if (!budget().end)
        requestLimit = limit.rlim_cur;
    limit.rlim_cur = std::min(requestLimit, rlim_t(std::chrono::ceil<std::chrono::seconds>(at).count()));
    setrlimit(RLIMIT_CPU, &limit);
}

void setEnd(nanoseconds end)
{
    if (const std::optional<timer_t> timer = processorTimer())
        setTimer(*timer, end);
    else
        moveLimit(end);
    budget().end = end;
}

} // namespace

RequestBudget::RequestBudget()
{
    budget() = {true, std::nullopt};
    limitThisRequest(firstBudget);
}

RequestBudget::~RequestBudget()
{
    if (const std::optional<timer_t> timer = processorTimer(); timer && budget().end)
        setTimer(*timer, nanoseconds(0)); // A zero time disarms it.
    budget() = {};
}

void limitThisRequest(std::chrono::milliseconds allowed)
{
    Budget& current = budget();
    const nanoseconds end = processorClock() + allowed;
    if (current.serving && (!current.end || end < *current.end))
        setEnd(end);
}

void allowThisRequest(std::chrono::milliseconds more)
{
    Budget& current = budget();
    if (!current.serving || !current.end)
        return;
    // What was left of the time before the size was known is not carried over: the first picture's budget
    // takes its place, with what the file's length gives, and each picture after it adds its own.
    setEnd((current.sized ? *current.end : processorClock() + current.forTheFile) + more);
    current.sized = true;
}

void allowBeforeTheSize(std::chrono::milliseconds more)
{
    Budget& current = budget();
    if (!current.serving || !current.end || current.sized)
        return;
    current.forTheFile += more;
    setEnd(*current.end + more);
}

} // namespace platform

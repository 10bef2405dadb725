// Spreading a pass over the processor's cores and vector units.

#pragma once

#include <functional>

namespace effects {

/// Told on the calling thread how far a pass has come.
using ProgressReport = std::function<void(int percent)>;

/// Runs task(0) to task(count - 1) on the calling thread and Qt's thread pool, and returns when all are done.
/// Tasks begin in order, so one may wait for an earlier one. What a task throws is thrown again here.
void runTasks(int count, const std::function<void(int)>& task, const ProgressReport& report = {});

/// Cuts the lines from `first` to `last` into bands that are worth a task each, at `length` pixels a line.
void runBands(int first, int last, int length, const std::function<void(int first, int last)>& band,
              const ProgressReport& report = {});

#ifdef __x86_64__
template <typename Work>
[[gnu::target("avx2"), gnu::flatten]] void runWithAvx2(Work work)
{
    work();
}
#endif

/// Runs `work`, with all that it calls inline, as compiled for the widest vectors that this processor has.
/// The arithmetic, and so the result, is the same either way.
template <typename Work>
void vectorised(const Work& work)
{
#ifdef __x86_64__
    if (__builtin_cpu_supports("avx2"))
        return runWithAvx2(work);
#endif
    work();
}

} // namespace effects

// Fork and join on Qt's thread pool, whose threads sleep between passes.

#include "effects/engine/parallel.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>

namespace effects {
namespace {

constexpr int pixelsPerBand = 1 << 17;
constexpr std::chrono::milliseconds timeBetweenReports{40};

/// A list of tasks that several threads work off together. The caller waits for the tasks and not for the
/// helpers, since one may begin only when all is done, or never.
class Job : public std::enable_shared_from_this<Job> {
public:
    Job(int count, const std::function<void(int)>& task) : count_(count), task_(task) {}

    void complete(const ProgressReport& report)
    {
        int index = next_++;
        attempt([this] { callHelpers(); });
        for (QDeadlineTimer nextReport; index < count_; index = next_++) {
            run(index);
            if (report && nextReport.hasExpired()) {
                attempt([&] { report(100 * (index + 1) / count_); });
                nextReport.setRemainingTime(timeBetweenReports);
            }
        }
        finished_.acquire(count_);
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    void callHelpers()
    {
        QThreadPool& pool = *QThreadPool::globalInstance();
        for (int threads = 1; threads < std::min(pool.maxThreadCount(), count_); ++threads) {
            pool.start([job = shared_from_this()] {
                for (int index = job->next_++; index < job->count_; index = job->next_++)
                    job->run(index);
            });
        }
    }

    void run(int index)
    {
        attempt([&] { task_(index); });
        finished_.release();
    }

    void attempt(const auto& step)
    {
        try {
            step();
        } catch (...) {
            if (!failed_.test_and_set())
                failure_ = std::current_exception();
        }
    }

    const int count_;
    const std::function<void(int)>& task_;
    std::atomic<int> next_ = 0;
    QSemaphore finished_;
    std::atomic_flag failed_;
    std::exception_ptr failure_;
};

} // namespace

void runTasks(int count, const std::function<void(int)>& task, const ProgressReport& report)
{
    std::make_shared<Job>(count, task)->complete(report);
}

void runBands(int first, int last, int length, const std::function<void(int, int)>& band,
              const ProgressReport& report)
{
    if (last < first || length <= 0)
        return;
    const int lines = std::max(pixelsPerBand / length, 1);
    const auto task = [&](int index) {
        const int start = first + index * lines;
        band(start, std::min(start + lines - 1, last));
    };
    runTasks((last - first) / lines + 1, task, report);
}

} // namespace effects

// Fork and join on Qt's thread pool, whose threads sleep between passes.

#include "effects/engine/parallel.h"

#include <QDeadlineTimer>
#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>

namespace effects {
namespace {

constexpr int pixelsPerBand = 1 << 17;
constexpr std::chrono::milliseconds timeBetweenReports{40};

/// A list of tasks that several threads work off together.
class Job : public QRunnable {
public:
    Job(int count, const std::function<void(int)>& task) : count_(count), task_(task)
    {
        setAutoDelete(false);
    }

    void complete(const ProgressReport& report)
    {
        QThreadPool& pool = *QThreadPool::globalInstance();
        int helpers = std::max(std::min(pool.maxThreadCount(), count_) - 1, 0);
        int index = next_++;
        for (int i = 0; i < helpers; ++i)
            pool.start(this);

        for (QDeadlineTimer nextReport; index < count_; index = next_++) {
            attempt([&] { task_(index); });
            if (report && nextReport.hasExpired()) {
                attempt([&] { report(100 * (index + 1) / count_); });
                nextReport.setRemainingTime(timeBetweenReports);
            }
        }

        // A helper that has not begun by now is not worth waiting for.
        while (pool.tryTake(this))
            --helpers;
        helpersDone_.acquire(helpers);
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    void run() override
    {
        for (int index = next_++; index < count_; index = next_++)
            attempt([&] { task_(index); });
        helpersDone_.release();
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
    QSemaphore helpersDone_;
    std::atomic_flag failed_;
    std::exception_ptr failure_;
};

} // namespace

void runTasks(int count, const std::function<void(int)>& task, const ProgressReport& report)
{
    Job(count, task).complete(report);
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

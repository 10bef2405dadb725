// A thread that an object keeps for work of its own: it waits under the object's lock until it is woken or a
// time that it named comes, and it is stopped and joined when the object goes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

class WorkerThread {
public:
    using Clock = std::chrono::steady_clock;
    using Lock = std::unique_lock<std::mutex>;
    /// Runs on the thread with the lock held, which it may let go of while it works, each time the thread
    /// wakes; gives the time to wake next by itself (one already past: at once), or nothing to wait until it
    /// is woken.
    using Turn = std::function<std::optional<Clock::time_point>(Lock& lock)>;

    /// To be the last member of its owner, so that whatever `turn` uses is there before the thread starts
    /// and after it ends.
    explicit WorkerThread(Turn turn) : turn_(std::move(turn)), thread_([this] { run(); }) {}

    ~WorkerThread()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// The lock under which the owner's state changes.
    std::mutex& mutex() { return mutex_; }

    /// Gives the thread its turn: for after a change made under the lock.
    void wake() { changed_.notify_all(); }

    /// Waits, with the lock held, for the thread's work to make `done` true; the thread wakes what waits.
    template <class Done>
    void waitFor(Lock& lock, Done done)
    {
        changed_.wait(lock, done);
    }

private:
    void run()
    {
        Lock lock(mutex_);
        while (!stopping_) {
            const std::optional<Clock::time_point> next = turn_(lock);
            if (stopping_)
                return;
            if (next)
                changed_.wait_until(lock, *next);
            else
                changed_.wait(lock);
        }
    }

    const Turn turn_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace platform

// The suite's side of the decoder process: it hands the process each request and keeps the wall clock, ending
// a process that goes over it or whose reply is not to be believed.

#include "platform/decoder/launch.h"
#include "platform/decoder/reply_check.h"
#include "platform/decoder/spare_files.h"
#include "platform/decoder/suite_side.h"
#include "platform/decoder/wire.h"

#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

using namespace decoder_messages;

/// How long the decoder has to end by itself once the suite is done with it.
constexpr std::chrono::milliseconds endingGrace(500);

/// How long one that has closed its socket has to end, which then tells how it ended.
constexpr std::chrono::milliseconds closingGrace(100);

/// The decoder and the spare files keep the last picture's memory for the next read; once none has come for
/// this long, they give it back.
constexpr std::chrono::seconds idleTime(4);

using Clock = std::chrono::steady_clock;

/// Runs its work on a thread of its own once the time that it was last given has come, with whether the
/// work is to make ready for more.
class Alarm {
public:
    explicit Alarm(std::function<void(bool again)> work) : work_(std::move(work)) {}

    ~Alarm()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_one();
        thread_.join();
    }

    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    void set(Clock::time_point when, bool again)
    {
        {
            const std::lock_guard lock(mutex_);
            when_ = when;
            again_ = again;
        }
        changed_.notify_one();
    }

private:
    void wait()
    {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (!when_) {
                changed_.wait(lock);
            } else if (Clock::now() < *when_) {
                changed_.wait_until(lock, *when_);
            } else {
                when_.reset();
                const bool again = again_;
                lock.unlock();
                work_(again);
                lock.lock();
            }
        }
    }

    const std::function<void(bool)> work_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Clock::time_point> when_;
    bool again_ = false;
    bool stopping_ = false;
    std::thread thread_{[this] { wait(); }};
};

DecoderOutcome failed(DecoderEnd end)
{
    return {end, {}};
}

/// The bytes that the pixels of sound heads take in their file.
std::size_t pixelLength(const std::vector<PictureHead>& heads)
{
    quint64 end = 0;
    for (const PictureHead& head : heads)
        end = std::max(end, head.offset + quint64(head.bytesPerLine) * quint64(head.height));
    return std::size_t(end);
}

class DecoderClient {
public:
    // So that the decoder outlives no client: at the exit this client ends it, and its alarm may start one
    // until then.
    DecoderClient() { prepareDecoderLaunch(); }
    DecoderClient(const DecoderClient&) = delete;
    DecoderClient& operator=(const DecoderClient&) = delete;

    ~DecoderClient()
    {
        idle_.reset();
        end();
    }

    void setLimits(DecoderLimits limits)
    {
        const std::lock_guard serving(mutex_);
        limits_ = limits;
    }

    void end()
    {
        const std::lock_guard serving(mutex_);
        if (child_.process > 0) {
            // Its socket closed, the decoder ends by itself, unless it is stopped or busy.
            close(std::exchange(child_.socket, -1));
            endDecoderWithin(child_, endingGrace);
            forget();
        }
    }

    /// Starts the decoder if none is running and no request is under way.
    void startEarly()
    {
        const std::unique_lock serving(mutex_, std::try_to_lock);
        if (serving && !running())
            start();
    }

    /// Gives back the memory kept for the next read soon, and starts no decoder for one.
    void giveBackSoon() { idle_->set(Clock::now(), false); }

    /// The processor time that the running decoder has used.
    std::chrono::nanoseconds processorTime() const
    {
        clockid_t clock{};
        timespec used{};
        const pid_t process = process_;
        if (process <= 0 || clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
            return {};
        return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
    }

    DecoderOutcome ask(const char* kind, const QByteArray& arguments, int file)
    {
        DecoderOutcome outcome;
        {
            const std::lock_guard serving(mutex_);
            outcome = askNow(kind, arguments, file);
        }
        // Set once the request has let go, so that the alarm finds no request under way when it comes.
        idle_->set(Clock::now() + idleTime, true);
        return outcome;
    }

private:
    DecoderOutcome askNow(const char* kind, const QByteArray& arguments, int file)
    {
        const auto deadline = std::chrono::steady_clock::now() + limits_.wallClock;
        // A decoder that spoke unasked, as with a reply sent twice, is not to be believed with this one.
        if (running() && spokeUnasked())
            stop(DecoderEnd::refused);
        if (!running() && !start())
            return failed(DecoderEnd::died);

        const quint64 serial = ++serial_;
        MemoryFile spare = spares_.take();
        const auto keepSpare = qScopeGuard([this, &spare] { spares_.putBack(std::move(spare)); });
        std::vector<int> passed;
        RequestHead head{serial, quint32(std::strlen(kind)), quint32(arguments.size()),
                         quint32(limits_.processorTime.count()), 0};
        if (spare) {
            head.passed |= spareFile;
            passed.push_back(spare.descriptor());
        }
        if (file >= 0) {
            head.passed |= fileToRead;
            passed.push_back(file);
        }
        // The arguments, which may be a file's bytes, go as they are rather than copied behind the head.
        const QByteArray request = bytesOf(head) + QByteArray(kind, head.kindLength);
        Received sent = sendAll(child_.socket, request, passed, deadline);
        if (sent == Received::all)
            sent = sendAll(child_.socket, arguments, {}, deadline);
        if (sent != Received::all)
            return failed(ended(sent, deadline));

        ReplyHead reply{};
        PassedDescriptors received;
        if (const Received part =
                receiveAll(child_.socket, reinterpret_cast<char*>(&reply), sizeof reply, &received, deadline);
            part != Received::all)
            return failed(ended(part, deadline));
        if (reply.serial != serial)
            return failed(stop(DecoderEnd::refused));
        if (reply.status == ReplyStatus::outOfMemory && reply.pictureCount == 0 && received.count == 0)
            return failed(DecoderEnd::outOfMemory);
        if (reply.status == ReplyStatus::unknownKind)
            return failed(stop(DecoderEnd::died));
        if (!believable(reply))
            return failed(stop(DecoderEnd::refused));

        std::vector<PictureHead> heads(reply.pictureCount);
        DecoderOutcome outcome{DecoderEnd::replied, {}};
        for (Received part : {receiveAll(child_.socket, reinterpret_cast<char*>(heads.data()),
                                         heads.size() * sizeof(PictureHead), &received, deadline),
                              receiveGrowing(child_.socket, outcome.reply.data, std::size_t(reply.dataLength),
                                             &received, deadline)}) {
            if (part != Received::all)
                return failed(ended(part, deadline));
        }
        const bool inSpare = reply.inSpareFile != 0;
        MemoryFile pixels = inSpare ? std::move(spare) : MemoryFile(received.take());
        if (received.count > 0)
            return failed(stop(DecoderEnd::refused));
        std::optional<QList<QImage>> pictures;
        try {
            pictures = picturesOfReply(reply, heads, std::move(pixels),
                                       inSpare ? PixelFile::spare : PixelFile::received);
        } catch (const std::bad_alloc&) {
            // The decoder had the memory for the pictures, but this process has not.
            return failed(stop(DecoderEnd::outOfMemory));
        }
        if (!pictures)
            return failed(stop(DecoderEnd::refused));
        spares_.makeReady(pixelLength(heads));
        outcome.reply.pictures = std::move(*pictures);
        return outcome;
    }

    /// The memory of the last picture goes back to the system: the spare files, and the decoder with its
    /// heap, in whose place a new one is started if more reads are to come. A read under way keeps both,
    /// and sets the alarm again at its end.
    void giveBack(bool again)
    {
        const std::unique_lock serving(mutex_, std::try_to_lock);
        if (!serving)
            return;
        spares_.release();
        if (child_.process > 0)
            stop(DecoderEnd::died);
        if (again)
            start();
    }

    /// Whether the decoder is still there; one that has ended is forgotten.
    bool running()
    {
        if (child_.process <= 0)
            return false;
        siginfo_t ended{};
        if (waitid(P_PID, id_t(child_.process), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == 0)
            return true;
        stop(DecoderEnd::died);
        return false;
    }

    bool spokeUnasked() const
    {
        pollfd socket{child_.socket, POLLIN, 0};
        return poll(&socket, 1, 0) != 0;
    }

    bool start()
    {
        child_ = launchDecoder();
        process_ = child_.process;
        return child_.process > 0;
    }

    /// The request went no further: the decoder ran out of time, or closed the socket, which says how it
    /// ended once it is ended for sure. It has a moment to end by itself, within the request's clock.
    DecoderEnd ended(Received why, std::chrono::steady_clock::time_point deadline)
    {
        if (why == Received::late)
            return stop(DecoderEnd::late);
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const Ending ending =
            endDecoderNow(child_, std::clamp(left, std::chrono::milliseconds(0), closingGrace));
        forget();
        return ending == Ending::outOfProcessorTime ? DecoderEnd::outOfTime
               : ending == Ending::killedBySystem   ? DecoderEnd::outOfMemory
                                                    : DecoderEnd::died;
    }

    DecoderEnd stop(DecoderEnd end)
    {
        endDecoderNow(child_);
        forget();
        return end;
    }

    void forget()
    {
        if (child_.socket >= 0)
            close(child_.socket);
        child_ = {};
        process_ = -1;
    }

    std::mutex mutex_;
    SpareFiles spares_;
    DecoderLimits limits_ = defaultDecoderLimits;
    DecoderChild child_;
    std::atomic<pid_t> process_ = -1;
    quint64 serial_ = 0;
    std::optional<Alarm> idle_{std::in_place, [this](bool again) { giveBack(again); }};
};

DecoderClient& client()
{
    static DecoderClient decoder;
    return decoder;
}

} // namespace

void setDecoderLimits(DecoderLimits limits)
{
    client().setLimits(limits);
}

DecoderOutcome askDecoder(const char* kind, const QByteArray& arguments, int file)
{
    return client().ask(kind, arguments, file);
}

void endDecoder()
{
    client().end();
}

void startDecoder()
{
    client().startEarly();
}

void releaseDecoderMemory()
{
    client().giveBackSoon();
}

std::chrono::nanoseconds decoderProcessorTime()
{
    return client().processorTime();
}

} // namespace platform

// The suite's side of the decoder process: it hands the process each request and keeps the wall clock, ending
// a process that goes over it or whose reply is not to be believed.

#include "platform/decoder/decoder_errors.h"
#include "platform/decoder/launch.h"
#include "platform/decoder/reply_check.h"
#include "platform/decoder/spare_files.h"
#include "platform/decoder/suite_side.h"
#include "platform/decoder/wire.h"
#include "platform/decoder/worker_thread.h"

#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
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

/// How long a decoder that was killed has to be gone, past the request's clock if that has run out.
constexpr std::chrono::milliseconds killing(200);

/// The decoder and the spare files keep the last picture's memory for the next read; once none has come for
/// this long, they give it back.
constexpr std::chrono::seconds idleTime(4);

using Clock = std::chrono::steady_clock;

/// Runs its work on a thread of its own once the time that it was last given has come, with whether the
/// work is to make ready for more.
class Alarm {
public:
    explicit Alarm(std::function<void(bool again)> work) : work_(std::move(work)) {}

    void set(Clock::time_point when, bool again)
    {
        {
            const std::lock_guard lock(worker_.mutex());
            when_ = when;
            again_ = again;
        }
        worker_.wake();
    }

private:
    std::optional<Clock::time_point> turn(WorkerThread::Lock& lock)
    {
        if (when_ && Clock::now() >= *when_) {
            when_.reset();
            const bool again = again_;
            lock.unlock();
            work_(again);
            lock.lock();
        }
        return when_;
    }

    const std::function<void(bool)> work_;
    std::optional<Clock::time_point> when_;
    bool again_ = false;
    WorkerThread worker_{[this](WorkerThread::Lock& lock) { return turn(lock); }};
};

DecoderOutcome failed(DecoderEnd end)
{
    return {end, {}};
}

/// The bytes that the pixels of sound heads take in their file, packed.
std::size_t pixelLength(const std::vector<PictureHead>& heads)
{
    if (heads.empty())
        return 0;
    const PictureHead& last = heads.back();
    return std::size_t(alignedEnd(last.offset + quint64(last.bytesPerLine) * quint64(last.height)));
}

DecoderEnd endOf(Ending ending)
{
    return ending == Ending::outOfProcessorTime ? DecoderEnd::outOfTime
           : ending == Ending::killedBySystem   ? DecoderEnd::outOfMemory
                                                : DecoderEnd::died;
}

/// A decoder that the client is done with, to be ended once the client's lock is let go, so that no one
/// waits for the lock while a decoder that is stopped or busy takes its time.
struct Leaving {
    DecoderChild child;
    Clock::time_point graceUntil;
    Clock::time_point deadline;
    bool tellsTheEnd = false; ///< Whether how it ends is the request's outcome.
};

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
        std::vector<Leaving> leaving;
        {
            const std::lock_guard serving(mutex_);
            if (child_.started()) {
                // Its socket closed, the decoder ends by itself, unless it is stopped or busy.
                close(std::exchange(child_.socket, -1));
                const auto now = Clock::now();
                leaving_.push_back(
                    {std::exchange(child_, {}), now + endingGrace, now + endingGrace + killing});
                process_ = -1;
            }
            leaving.swap(leaving_);
        }
        endAll(leaving);
    }

    /// Starts the decoder if none is running and no request is under way.
    void startEarly()
    {
        released_ = false;
        std::vector<Leaving> leaving;
        {
            const std::unique_lock serving(mutex_, std::try_to_lock);
            if (!serving)
                return;
            if (!running())
                start();
            leaving.swap(leaving_);
        }
        endAll(leaving);
    }

    /// Gives back the memory kept for the next read soon, and leaves no decoder running once the reads
    /// under way have ended.
    void giveBackSoon()
    {
        released_ = true;
        idle_->set(Clock::now(), false);
    }

    pid_t process() const { return process_; }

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
        ++inFlight_;
        DecoderOutcome outcome;
        std::vector<Leaving> leaving;
        {
            const std::lock_guard serving(mutex_);
            outcome = askNow(kind, arguments, file);
            leaving.swap(leaving_);
        }
        if (const std::optional<Ending> ending = endAll(leaving))
            outcome.end = endOf(*ending);
        // Set once the request has let go, so that the alarm finds no request under way when it comes; the
        // last of those under way once the editors are gone leaves no decoder behind.
        if (--inFlight_ == 0)
            released_ ? idle_->set(Clock::now(), false) : idle_->set(Clock::now() + idleTime, true);
        return outcome;
    }

private:
    DecoderOutcome askNow(const char* kind, const QByteArray& arguments, int file)
    {
        const auto deadline = Clock::now() + limits_.wallClock;
        // A decoder that spoke unasked, as with a reply sent twice, is not to be believed with this one.
        if (running() && child_.introduced() && spokeUnasked())
            retire(DecoderEnd::refused);
        if (!running() && !start())
            return failed(DecoderEnd::died);
        // Before the first request, so that no file has been read by the time it says which process decodes.
        if (!child_.introduced()) {
            const Introduction introduced = readStartHead(child_, deadline);
            if (introduced == Introduction::unbelievable)
                return failed(retire(DecoderEnd::refused));
            if (introduced != Introduction::sound)
                return failed(
                    ended(introduced == Introduction::late ? Received::late : Received::ended, deadline));
            process_ = child_.decoder;
        }
        errors_.newRequest();

        const quint64 serial = ++serial_;
        MemoryFile spare = spares_.take();
        // Unless the decoder that had it was let go, which may still have it mapped.
        const auto keepSpare = qScopeGuard([this, &spare, passedTo = child_.starter] {
            if (child_.starter == passedTo)
                spares_.putBack(std::move(spare));
        });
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
        MemoryFile asked;
        // The file asked for gives its pages back unless the reply's pictures lie in it, since the decoder
        // may keep it open when it has no more use for it.
        int askedCopy = -1;
        bool askedTaken = false;
        const auto emptyAsked = qScopeGuard([&askedCopy, &askedTaken] {
            if (askedCopy < 0)
                return;
            struct stat status {};
            if (!askedTaken && fstat(askedCopy, &status) == 0)
                fallocate(askedCopy, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, status.st_size);
            close(askedCopy);
        });
        for (;;) {
            if (const Received part = receiveAll(child_.socket, reinterpret_cast<char*>(&reply), sizeof reply,
                                                 &received, deadline);
                part != Received::all)
                return failed(ended(part, deadline));
            if (reply.serial != serial || received.count > 0)
                return failed(retire(DecoderEnd::refused));
            if (reply.status != ReplyStatus::asksForFile)
                break;
            // The pictures do not fit the spare: the suite makes the file that they go in, once a request, of
            // no more than the largest reply. The decoder makes none of its own, whose pages no limit of its
            // would count.
            FileAsk ask{};
            std::memcpy(&ask, &reply, sizeof ask);
            if (asked || !askable(ask.length))
                return failed(retire(DecoderEnd::refused));
            asked = MemoryFile::make(std::size_t(ask.length), true);
            askedCopy = asked ? fcntl(asked.descriptor(), F_DUPFD_CLOEXEC, 0) : -1;
            if (askedCopy < 0)
                return failed(retire(DecoderEnd::outOfMemory));
            const int given = asked.descriptor();
            if (const Received sentFile =
                    sendAll(child_.socket, bytesOf(ask), std::span<const int>(&given, 1), deadline);
                sentFile != Received::all)
                return failed(ended(sentFile, deadline));
        }
        if (reply.status == ReplyStatus::outOfMemory && reply.pictureCount == 0)
            return failed(DecoderEnd::outOfMemory);
        if (reply.status == ReplyStatus::unknownKind)
            return failed(retire(DecoderEnd::died));
        // Before anything that the head announces is made room for.
        if (!believable(reply))
            return failed(retire(DecoderEnd::refused));

        std::vector<PictureHead> heads(reply.pictureCount);
        DecoderOutcome outcome{DecoderEnd::replied, {}};
        for (Received part : {receiveAll(child_.socket, reinterpret_cast<char*>(heads.data()),
                                         heads.size() * sizeof(PictureHead), &received, deadline),
                              receiveGrowing(child_.socket, outcome.reply.data, std::size_t(reply.dataLength),
                                             &received, deadline)}) {
            if (part != Received::all)
                return failed(ended(part, deadline));
        }
        // A reply passes no file of its own: its pixels lie in the spare or in the file that it asked for.
        if (received.count > 0)
            return failed(retire(DecoderEnd::refused));
        const bool inSpare = reply.pixelsIn == PixelsIn::spareFile && !asked;
        MemoryFile pixels = inSpare ? std::move(spare) : std::move(asked);
        std::optional<QList<QImage>> pictures;
        try {
            pictures = picturesOfReply(reply, heads, std::move(pixels),
                                       inSpare ? PixelFile::spare : PixelFile::asked);
        } catch (const std::bad_alloc&) {
            // The decoder had the memory for the pictures, but this process has not.
            return failed(retire(DecoderEnd::outOfMemory));
        }
        if (!pictures)
            return failed(retire(DecoderEnd::refused));
        askedTaken = true;
        spares_.makeReady(pixelLength(heads));
        outcome.reply.pictures = std::move(*pictures);
        return outcome;
    }

    /// The memory of the last picture goes back to the system: the spare files, and the decoder with its
    /// heap, in whose place a new one is started if more reads are to come. A read under way keeps both,
    /// and sets the alarm again at its end.
    void giveBack(bool again)
    {
        if (inFlight_ > 0)
            return;
        std::vector<Leaving> leaving;
        {
            const std::lock_guard serving(mutex_);
            if (inFlight_ > 0)
                return;
            spares_.release();
            if (child_.started())
                retire(DecoderEnd::died);
            if (again && !released_)
                start();
            leaving.swap(leaving_);
        }
        endAll(leaving);
    }

    /// Whether the decoder is still there; one that has ended is forgotten.
    bool running()
    {
        if (!child_.started())
            return false;
        siginfo_t ended{};
        if (waitid(P_PID, id_t(child_.starter), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == 0)
            return true;
        retire(DecoderEnd::died);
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
        errors_.follow(std::exchange(child_.errors, -1));
        return child_.started();
    }

    /// The request went no further: the decoder ran out of time, or closed the socket, which says how it
    /// ended once it is ended for sure. It has a moment to end by itself, within the request's clock.
    DecoderEnd ended(Received why, Clock::time_point deadline)
    {
        if (why == Received::late)
            return retire(DecoderEnd::late);
        spares_.renew();
        const auto now = Clock::now();
        leaving_.push_back({std::exchange(child_, {}), std::min(deadline, now + closingGrace),
                            std::max(deadline, now + killing), true});
        process_ = -1;
        return DecoderEnd::died;
    }

    /// Ends the decoder at once, once the lock is let go, within the clock of the request.
    DecoderEnd retire(DecoderEnd end)
    {
        // It lives on for a moment, and so would any mapping that it kept of a spare file handed back.
        spares_.renew();
        const auto now = Clock::now();
        leaving_.push_back({std::exchange(child_, {}), now, now + killing, false});
        process_ = -1;
        return end;
    }

    /// Ends each decoder that is leaving; says how the one ended whose end tells the request's outcome.
    static std::optional<Ending> endAll(std::vector<Leaving>& leaving)
    {
        std::optional<Ending> told;
        for (Leaving& one : leaving) {
            const Ending ending = endDecoderProcess(one.child, one.graceUntil, one.deadline);
            if (one.tellsTheEnd)
                told = ending;
        }
        return told;
    }

    std::mutex mutex_;
    SpareFiles spares_;
    DecoderErrors errors_;
    DecoderLimits limits_ = defaultDecoderLimits;
    DecoderChild child_;
    std::vector<Leaving> leaving_;
    std::atomic<pid_t> process_ = -1;
    std::atomic<int> inFlight_ = 0;
    std::atomic<bool> released_ = false;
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

pid_t decoderProcess()
{
    return client().process();
}

} // namespace platform

// The suite's side of the decoder process: it starts the process from the program's own file, hands it each
// request and keeps the wall clock, ending a process that goes over it.

#include "platform/decoder_process.h"

#include "platform/decoder_confinement.h"
#include "platform/decoder_messages.h"

#include <QFile>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

using namespace decoder_messages;

/// Pictures that share one mapping of the memory file; the last one to go unmaps it.
struct Mapping {
    void* address;
    std::size_t length;
    std::atomic<int> users;

    static void release(void* info)
    {
        auto* mapping = static_cast<Mapping*>(info);
        if (mapping->users.fetch_sub(1) == 1) {
            munmap(mapping->address, mapping->length);
            delete mapping;
        }
    }
};

bool fits(const PictureHead& head, std::size_t length)
{
    if (head.width <= 0 || head.height <= 0 || head.format <= QImage::Format_Invalid ||
        head.format >= QImage::NImageFormats)
        return false;
    const auto format = QImage::Format(head.format);
    const qint64 least = (qint64(head.width) * QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8;
    const quint64 end = head.offset + quint64(head.bytesPerLine) * quint64(head.height);
    return head.bytesPerLine >= least && head.bytesPerLine % 4 == 0 && head.offset % 4 == 0 &&
           end >= head.offset && end <= length;
}

/// A mapped memory file.
struct MappedFile {
    int file = -1;
    void* address = MAP_FAILED;
    std::size_t length = 0;

    void release()
    {
        if (address != MAP_FAILED)
            munmap(address, length);
        if (file >= 0)
            close(file);
        *this = {};
    }
};

/// The pictures over `mapped`, which the pictures own from now on; nothing if the heads do not fit.
std::optional<QList<QImage>> picturesIn(MappedFile mapped, const std::vector<PictureHead>& heads)
{
    const auto release = qScopeGuard([&mapped] { mapped.release(); });
    if (!std::ranges::all_of(heads, [&](const PictureHead& head) { return fits(head, mapped.length); }))
        return std::nullopt;
    if (heads.empty())
        return QList<QImage>();
    auto* mapping = new Mapping{std::exchange(mapped.address, MAP_FAILED), mapped.length, int(heads.size())};
    const void* address = mapping->address;
    QList<QImage> pictures;
    for (const PictureHead& head : heads)
        pictures << QImage(static_cast<uchar*>(const_cast<void*>(address)) + head.offset, head.width,
                           head.height, head.bytesPerLine, QImage::Format(head.format), &Mapping::release,
                           mapping);
    return pictures;
}

/// The memory file that the decoder passed, mapped; nothing if it may not be relied on.
MappedFile mappedReply(int file)
{
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0 || (fcntl(file, F_GET_SEALS) & F_SEAL_SHRINK) == 0)
        return {};
    const auto length = std::size_t(status.st_size);
    return {-1, mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, file, 0), length};
}

/// Memory files with their pages in place, made ready on a thread of their own for pictures such as the last.
/// The decoder copies the pixels into one: the first touch of fresh memory costs more than the copy, and this
/// way no one waits for it. Two are kept, so that one is ready for an open that follows straight on the last,
/// and only for pictures of up to 16 megapixels.
class SpareFiles {
public:
    SpareFiles() : worker_([this] { prepare(); }) {}

    ~SpareFiles()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_one();
        worker_.join();
        for (MappedFile& file : ready_)
            file.release();
    }

    SpareFiles(const SpareFiles&) = delete;
    SpareFiles& operator=(const SpareFiles&) = delete;

    /// A file made ready, if there is one now.
    MappedFile take()
    {
        const std::lock_guard lock(mutex_);
        if (ready_.empty())
            return {};
        MappedFile file = ready_.back();
        ready_.pop_back();
        return file;
    }

    /// A file that was taken and not used.
    void putBack(MappedFile file)
    {
        if (file.file < 0)
            return;
        const std::lock_guard lock(mutex_);
        if (file.length == length_ && ready_.size() < kept)
            ready_.push_back(file);
        else
            file.release();
    }

    /// Keeps files ready for pictures of `length` bytes.
    void makeReady(std::size_t length)
    {
        if (length == 0 || length > largestSpare)
            return;
        {
            const std::lock_guard lock(mutex_);
            if (length != length_) {
                for (MappedFile& file : ready_)
                    file.release();
                ready_.clear();
                length_ = length;
            }
        }
        changed_.notify_one();
    }

private:
    static constexpr std::size_t largestSpare = std::size_t{64} << 20;
    static constexpr std::size_t kept = 2;

    void prepare()
    {
        for (;;) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || (length_ > 0 && ready_.size() < kept); });
            if (stopping_)
                return;
            const std::size_t length = length_;
            lock.unlock();

            // Sealed, so that the decoder cannot cut it short under the pictures.
            MappedFile made{memfd_create("pictures", MFD_CLOEXEC | MFD_ALLOW_SEALING), MAP_FAILED, length};
            if (made.file >= 0 && ftruncate(made.file, off_t(length)) == 0 &&
                fcntl(made.file, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0)
                made.address =
                    mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, made.file, 0);
            lock.lock();
            if (made.address == MAP_FAILED) {
                made.release();
                length_ = 0;
            } else if (length != length_ || ready_.size() >= kept) {
                made.release();
            } else {
                ready_.push_back(made);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<MappedFile> ready_;
    std::size_t length_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

DecoderOutcome failed(DecoderEnd end)
{
    return {end, {}};
}

class DecoderClient {
public:
    DecoderClient() = default;
    DecoderClient(const DecoderClient&) = delete;
    DecoderClient& operator=(const DecoderClient&) = delete;

    ~DecoderClient()
    {
        // Its socket closed, the decoder ends by itself.
        if (child_ > 0) {
            close(socket_);
            waitpid(child_, nullptr, 0);
        }
    }

    void setLimits(DecoderLimits limits)
    {
        const std::lock_guard serving(mutex_);
        limits_ = limits;
    }

    DecoderOutcome ask(const char* kind, const QByteArray& arguments)
    {
        const std::lock_guard serving(mutex_);
        if (!running() && !start())
            return {};
        const auto deadline = std::chrono::steady_clock::now() + limits_.wallClock;
        const auto kindLength = quint32(std::strlen(kind));
        const RequestHead head{kindLength, quint32(arguments.size()), quint32(limits_.processorTime.count())};
        MappedFile spare = spare_.take();
        const auto keepSpare = qScopeGuard([this, &spare] { spare_.putBack(spare); });
        if (!sendAll(socket_, bytesOf(head) + QByteArray(kind, kindLength) + arguments, spare.file))
            return failed(ended());

        ReplyHead reply{};
        int file = -1;
        const Received received =
            receiveAll(socket_, reinterpret_cast<char*>(&reply), sizeof reply, &file, deadline);
        const auto closeFile = qScopeGuard([&file] {
            if (file >= 0)
                close(file);
        });
        if (received == Received::late)
            return failed(stop(DecoderEnd::late));
        if (received == Received::ended)
            return failed(ended());
        if (reply.status == ReplyStatus::outOfMemory)
            return failed(DecoderEnd::outOfMemory);
        if (reply.status != ReplyStatus::replied || reply.pictureCount > mostPictures ||
            reply.dataLength > longestData)
            return failed(stop(DecoderEnd::died));

        std::vector<PictureHead> heads(reply.pictureCount);
        DecoderOutcome outcome{DecoderEnd::replied,
                               {QByteArray(qsizetype(reply.dataLength), Qt::Uninitialized), {}}};
        for (Received part : {receiveAll(socket_, reinterpret_cast<char*>(heads.data()),
                                         heads.size() * sizeof(PictureHead), &file, deadline),
                              receiveAll(socket_, outcome.reply.data.data(), std::size_t(reply.dataLength),
                                         &file, deadline)}) {
            if (part == Received::late)
                return failed(stop(DecoderEnd::late));
            if (part == Received::ended)
                return failed(ended());
        }
        const bool inSpare = reply.inSpareFile != 0 && spare.file >= 0;
        if (reply.inSpareFile != 0 && !inSpare)
            return failed(stop(DecoderEnd::died));
        MappedFile pixels = inSpare ? std::exchange(spare, {}) : mappedReply(file);
        const std::size_t length = pixels.length;
        std::optional<QList<QImage>> pictures = picturesIn(pixels, heads);
        if (!pictures)
            return failed(stop(DecoderEnd::died));
        spare_.makeReady(length);
        outcome.reply.pictures = std::move(*pictures);
        return outcome;
    }

private:
    /// Whether the decoder is still there; one that has ended is forgotten.
    bool running()
    {
        if (child_ <= 0)
            return false;
        if (waitpid(child_, nullptr, WNOHANG) == 0)
            return true;
        forget();
        return false;
    }

    bool start()
    {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        // Above the standard descriptors, so that the move to the child's own number is never a no-op that
        // would keep it closing on exec.
        const int childEnd = fcntl(ends[1], F_DUPFD_CLOEXEC, childDescriptor + 1);
        close(ends[1]);

        std::vector<std::string> variables = decoder_confinement::decoderEnvironment(childDescriptor);
        std::vector<char*> environment;
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
        std::string program = QFile::symLinkTarget("/proc/self/exe").toStdString();
        char* arguments[] = {program.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, childEnd, childDescriptor);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        const bool started = childEnd >= 0 && decoder_confinement::onLastingThread([&] {
                                 return posix_spawn(&child_, "/proc/self/exe", &actions, &attributes,
                                                    arguments, environment.data()) == 0;
                             });
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (childEnd >= 0)
            close(childEnd);
        if (!started) {
            child_ = -1;
            close(ends[0]);
            return false;
        }
        socket_ = ends[0];
        return true;
    }

    /// The decoder closed the socket: it has ended, and how it ended says why.
    DecoderEnd ended()
    {
        int status = 0;
        const bool reaped = waitpid(child_, &status, 0) == child_;
        forget();
        return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU ? DecoderEnd::outOfTime
                                                                            : DecoderEnd::died;
    }

    DecoderEnd stop(DecoderEnd end)
    {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        forget();
        return end;
    }

    void forget()
    {
        close(socket_);
        socket_ = -1;
        child_ = -1;
    }

    std::mutex mutex_;
    SpareFiles spare_;
    DecoderLimits limits_ = defaultDecoderLimits;
    pid_t child_ = -1;
    int socket_ = -1;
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

DecoderOutcome askDecoder(const char* kind, const QByteArray& arguments)
{
    return client().ask(kind, arguments);
}

} // namespace platform

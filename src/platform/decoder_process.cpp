// The decoder process: started from the program's own file, told what it is by a variable that names the
// socket it inherits, and held to its limits by the system. The parent keeps the wall clock.
//
// A request is a head, the kind's name and its arguments, with a memory file made ready for the pixels beside
// its first bytes. A reply is a head, one head a picture and the reply's own bytes; the pixels lie in that
// memory file if they fit it, or else in a new one that travels beside the reply's first bytes.

#include "platform/decoder_process.h"

#include "platform/fonts.h"

#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {
namespace {

/// Names the descriptor of the decoder's end of the socket. A user could set it only by hand, and a process
/// whose descriptor is no socket takes it for any other start.
constexpr char socketVariable[] = "LUMQUIST_DECODER_SOCKET";
constexpr int childDescriptor = 3;

/// Room for what the process maps while it serves, besides each request's own memory: fonts, plug-ins, and
/// the reply's memory file.
constexpr std::size_t workingRoom = std::size_t{256} << 20;

struct RequestHead {
    quint32 kindLength;
    quint32 argumentsLength;
    quint32 processorSeconds;
};

enum class ReplyStatus : quint32 { replied, outOfMemory, unknownKind };

struct ReplyHead {
    ReplyStatus status;
    quint32 pictureCount;
    quint64 dataLength;
    quint32 inSpareFile; ///< Whether the pixels are in the file that came with the request.
    quint32 padding;
};

struct PictureHead {
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;
    quint64 offset;
};

/// No reply could hold more pictures: the largest has a few hundred frames.
constexpr quint32 mostPictures = 1 << 16;

/// Nor more bytes of its own than the largest file that can be read.
constexpr quint64 longestData = quint64{2} << 30;

struct Registered {
    DecoderRequest serve;
    std::size_t memory;
};

std::map<std::string, Registered>& requests()
{
    static std::map<std::string, Registered> known;
    return known;
}

// Writing and reading whole messages. MSG_NOSIGNAL: a reader that has gone is an error to return, not a
// signal.

bool sendAll(int socket, const char* bytes, std::size_t length, int passed = -1)
{
    while (length > 0) {
        iovec part{const_cast<char*>(bytes), length};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        if (passed >= 0) {
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            cmsghdr* rights = CMSG_FIRSTHDR(&message);
            rights->cmsg_level = SOL_SOCKET;
            rights->cmsg_type = SCM_RIGHTS;
            rights->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(rights), &passed, sizeof(int));
        }
        const ssize_t sent = sendmsg(socket, &message, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        passed = -1;
        bytes += sent;
        length -= std::size_t(sent);
    }
    return true;
}

bool sendAll(int socket, const QByteArray& bytes, int passed = -1)
{
    return sendAll(socket, bytes.constData(), std::size_t(bytes.size()), passed);
}

/// Reads exactly `length` bytes, keeping a descriptor that comes with them in `passed`. Without a deadline it
/// waits as long as it takes.
enum class Received { all, ended, late };

Received receiveAll(int socket, char* bytes, std::size_t length, int* passed,
                    std::optional<std::chrono::steady_clock::time_point> deadline = {})
{
    while (length > 0) {
        if (deadline) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return Received::late;
            pollfd waiting{socket, POLLIN, 0};
            const int ready = poll(&waiting, 1, int(std::min<qint64>(left.count(), 60'000)));
            if (ready < 0 && errno != EINTR)
                return Received::ended;
            if (ready <= 0)
                continue;
        }
        iovec part{bytes, length};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t read = recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return Received::ended;
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
                continue;
            int descriptor = -1;
            std::memcpy(&descriptor, CMSG_DATA(c), sizeof(int));
            if (passed != nullptr && *passed < 0)
                *passed = descriptor;
            else
                close(descriptor);
        }
        bytes += read;
        length -= std::size_t(read);
    }
    return Received::all;
}

template <class Head>
QByteArray bytesOf(const Head& head)
{
    return {reinterpret_cast<const char*>(&head), sizeof head};
}

// The decoder's side.

/// The bytes of address space that the process has mapped, or 0 when it cannot tell. Libraries and the
/// sanitizers' shadow memory are mapped already, so limits are measured from what is in use.
rlim_t addressSpaceInUse()
{
    QFile usage("/proc/self/statm");
    if (!usage.open(QIODevice::ReadOnly))
        return 0;
    return usage.readLine().split(' ').value(0).toULongLong() * rlim_t(sysconf(_SC_PAGESIZE));
}

void setSoftLimit(int resource, rlim_t value)
{
    rlimit limit{};
    getrlimit(resource, &limit);
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? value : std::min(value, limit.rlim_max);
    setrlimit(resource, &limit);
}

/// The system sends SIGXCPU, which ends the process, once it has used `seconds` more of processor time.
void limitProcessorTime(quint32 seconds)
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const rlim_t spent = rlim_t(used.ru_utime.tv_sec + used.ru_stime.tv_sec + 1);
    setSoftLimit(RLIMIT_CPU, spent + seconds);
}

/// Makes an allocation beyond `memory` fail, which the request reports as running out of memory.
void limitMemory(std::size_t memory)
{
    if (const rlim_t inUse = addressSpaceInUse(); inUse > 0)
        setSoftLimit(RLIMIT_AS, inUse + memory + workingRoom);
}

/// A thread that runs `work`, or else `work` run at once if no thread can be had, as when memory is short.
/// Work that cannot be copied, which only frees what it holds, is freed with the thread that failed.
template <class Work>
std::thread beside(Work work)
{
    try {
        if constexpr (std::is_copy_constructible_v<Work>)
            return std::thread(work);
        else
            return std::thread(std::move(work));
    } catch (const std::system_error&) {
        if constexpr (std::is_copy_constructible_v<Work>)
            work();
        return {};
    }
}

/// Copies on several threads: the copy runs at the pace of the first touch of each page of the memory file,
/// which several threads make in parallel.
void copyBeside(char* to, const uchar* from, std::size_t length)
{
    constexpr std::size_t threads = 4;
    constexpr std::size_t shortest = std::size_t{4} << 20;
    if (length < shortest) {
        std::memcpy(to, from, length);
        return;
    }
    const std::size_t part = (length / threads + 4095) & ~std::size_t(4095);
    std::vector<std::thread> copying;
    for (std::size_t start = part; start < length; start += part)
        copying.push_back(
            beside([=] { std::memcpy(to + start, from + start, std::min(part, length - start)); }));
    std::memcpy(to, from, std::min(part, length));
    for (std::thread& thread : copying) {
        if (thread.joinable())
            thread.join();
    }
}

/// The memory file that came with a request, mapped with its pages in place on a thread beside the decoding.
class SpareMapping {
public:
    explicit SpareMapping(int file)
    {
        struct stat status {};
        if (file < 0 || fstat(file, &status) != 0)
            return;
        length_ = std::size_t(status.st_size);
        mapping_ = beside([this, file] {
            address_ = mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, file, 0);
        });
    }

    ~SpareMapping()
    {
        if (const auto [address, length] = take(); address != MAP_FAILED)
            munmap(address, length);
    }

    SpareMapping(const SpareMapping&) = delete;
    SpareMapping& operator=(const SpareMapping&) = delete;

    std::size_t length() const { return length_; }

    /// The mapping, which the caller unmaps; MAP_FAILED if there is none.
    std::pair<void*, std::size_t> take()
    {
        if (mapping_.joinable())
            mapping_.join();
        return {std::exchange(address_, MAP_FAILED), length_};
    }

private:
    std::size_t length_ = 0;
    void* address_ = MAP_FAILED;
    std::thread mapping_;
};

/// The pixels of every picture in one memory file, which the parent maps instead of copying: the one that
/// came with the request if they fit it well, else a new one. Unmapped by its destructor, once the reply is
/// sent.
class PictureFile {
public:
    PictureFile(SpareMapping& spare, const QList<QImage>& pictures)
    {
        std::size_t length = 0;
        for (const QImage& picture : pictures) {
            heads_.push_back({picture.width(), picture.height(), int(picture.bytesPerLine()),
                              int(picture.format()), length});
            length += (std::size_t(picture.sizeInBytes()) + 63) & ~std::size_t(63);
        }
        if (length == 0)
            return;
        // A spare much larger than the pictures would hold memory for as long as they live.
        if (spare.length() >= length && spare.length() - length <= spare.length() / 4) {
            std::tie(address_, length_) = spare.take();
            inSpare_ = address_ != MAP_FAILED;
        }
        if (!inSpare_)
            make(length);
        for (qsizetype i = 0; i < pictures.size(); ++i)
            copyBeside(static_cast<char*>(address_) + heads_[std::size_t(i)].offset, pictures[i].constBits(),
                       std::size_t(pictures[i].sizeInBytes()));
        if (!inSpare_)
            // The parent may rely on the length that it maps.
            fcntl(file_, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_SEAL);
    }

    ~PictureFile()
    {
        if (address_ != MAP_FAILED)
            munmap(address_, length_);
        if (file_ >= 0)
            close(file_);
    }

    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    bool inSpare() const { return inSpare_; }
    /// The new file to pass on, if there is one.
    int file() const { return file_; }
    const std::vector<PictureHead>& heads() const { return heads_; }

private:
    void make(std::size_t length)
    {
        file_ = memfd_create("pictures", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        length_ = length;
        if (file_ >= 0 && ftruncate(file_, off_t(length)) == 0)
            address_ = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, file_, 0);
        if (address_ == MAP_FAILED)
            throw std::bad_alloc();
    }

    std::vector<PictureHead> heads_;
    int file_ = -1;
    void* address_ = MAP_FAILED;
    std::size_t length_ = 0;
    bool inSpare_ = false;
};

/// What a reply was made of, to be freed once it is sent.
struct Sent {
    DecoderReply served;
    std::unique_ptr<PictureFile> pictures;
};

/// Serves one request; nothing when the parent has gone.
std::optional<Sent> serveOne(int socket)
{
    RequestHead head{};
    int spare = -1;
    const auto closeSpare = qScopeGuard([&spare] {
        if (spare >= 0)
            close(spare);
    });
    if (receiveAll(socket, reinterpret_cast<char*>(&head), sizeof head, &spare) != Received::all)
        return std::nullopt;
    std::string kind(head.kindLength, '\0');
    QByteArray arguments(qsizetype(head.argumentsLength), Qt::Uninitialized);
    if (receiveAll(socket, kind.data(), kind.size(), &spare) != Received::all ||
        receiveAll(socket, arguments.data(), std::size_t(arguments.size()), &spare) != Received::all)
        return std::nullopt;

    SpareMapping spareMapping(spare);
    ReplyHead reply{ReplyStatus::unknownKind, 0, 0, 0, 0};
    DecoderReply served;
    std::unique_ptr<PictureFile> pictures;
    if (const auto found = requests().find(kind); found != requests().end()) {
        limitProcessorTime(head.processorSeconds);
        limitMemory(found->second.memory);
        try {
            served = found->second.serve(arguments);
            pictures = std::make_unique<PictureFile>(spareMapping, served.pictures);
            reply = {ReplyStatus::replied, quint32(pictures->heads().size()), quint64(served.data.size()),
                     pictures->inSpare(), 0};
        } catch (const std::bad_alloc&) {
            pictures.reset();
            served = {};
            reply = {ReplyStatus::outOfMemory, 0, 0, 0, 0};
        }
        setSoftLimit(RLIMIT_AS, RLIM_INFINITY);
    }

    QByteArray message = bytesOf(reply);
    if (reply.status == ReplyStatus::replied) {
        for (const PictureHead& picture : pictures->heads())
            message += bytesOf(picture);
        message += served.data;
    }
    if (!sendAll(socket, message, pictures ? pictures->file() : -1))
        return std::nullopt;
    return Sent{std::move(served), std::move(pictures)};
}

/// The socket inherited from the parent, if this process was started as the decoder.
std::optional<int> inheritedSocket()
{
    const QByteArray named = qgetenv(socketVariable);
    if (named.isEmpty())
        return std::nullopt;
    qunsetenv(socketVariable);
    bool number = false;
    const int socket = named.toInt(&number);
    struct stat status {};
    if (!number || fstat(socket, &status) != 0 || !S_ISSOCK(status.st_mode))
        return std::nullopt;
    return socket;
}

// The parent's side.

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

        // Under the address sanitizer, an allocation over the limit is to fail as it does without it, rather
        // than end the process.
        std::string sanitizer = "ASAN_OPTIONS=allocator_may_return_null=1";
        const std::string_view named = "LUMQUIST_DECODER_SOCKET=";
        std::vector<std::string> variables{std::string(named) + std::to_string(childDescriptor)};
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string_view entry(*variable);
            if (entry.starts_with("ASAN_OPTIONS="))
                sanitizer = std::string(entry) + ":allocator_may_return_null=1";
            else if (!entry.starts_with(named))
                variables.emplace_back(entry);
        }
        variables.push_back(sanitizer);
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
        const bool started = childEnd >= 0 && posix_spawn(&child_, "/proc/self/exe", &actions, &attributes,
                                                          arguments, environment.data()) == 0;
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

bool registerDecoderRequest(const char* kind, DecoderRequest serve, std::size_t memory)
{
    return requests().emplace(kind, Registered{serve, memory}).second;
}

void setDecoderLimits(DecoderLimits limits)
{
    client().setLimits(limits);
}

DecoderOutcome askDecoder(const char* kind, const QByteArray& arguments)
{
    return client().ask(kind, arguments);
}

std::optional<int> serveDecoderRequests(int& argc, char** argv)
{
    const std::optional<int> socket = inheritedSocket();
    if (!socket)
        return std::nullopt;

    // A picture's memory stays with the process for the next, which would otherwise wait for the first touch
    // of fresh pages, up to what a 16-megapixel picture takes; beyond that it goes back to the system.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // What goes wrong is the parent's to tell, in its own words.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Text in metafiles is drawn as the suite draws it, with the same faces and resolution.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
    const QGuiApplication application(argc, argv);
    substituteMissingFonts();

    const rlimit noDump{0, 0};
    setrlimit(RLIMIT_CORE, &noDump);
    // What a reply was made of is freed beside the next request, which then need not wait for it.
    std::thread freeing;
    while (std::optional<Sent> sent = serveOne(*socket)) {
        if (freeing.joinable())
            freeing.join();
        freeing = beside([sent = std::move(*sent)]() mutable { sent = {}; });
    }
    if (freeing.joinable())
        freeing.join();
    return EXIT_SUCCESS;
}

} // namespace platform

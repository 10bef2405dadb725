// The decoder process's side: it serves one request at a time, each held to its limits by the system.

#include "platform/decoder_confinement.h"
#include "platform/decoder_messages.h"
#include "platform/decoder_process.h"
#include "platform/fonts.h"
#include "platform/process_limits.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

using namespace decoder_messages;

/// Room for what the process maps while it serves, besides each request's own memory: fonts, plug-ins, and
/// the reply's memory file.
constexpr std::size_t workingRoom = std::size_t{256} << 20;

struct Registered {
    DecoderRequest serve;
    std::size_t memory;
};

std::map<std::string, Registered>& requests()
{
    static std::map<std::string, Registered> known;
    return known;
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

/// What the most demanding kind of request may take.
std::size_t largestRequest()
{
    std::size_t largest = 0;
    for (const auto& [kind, registered] : requests())
        largest = std::max(largest, registered.memory);
    return largest;
}

/// Loads the plug-in of each kind of picture now, while the process may still load anything it needs.
void loadPictureReaders()
{
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        QBuffer nothing;
        QImageReader(&nothing, format).canRead();
    }
}

} // namespace

bool registerDecoderRequest(const char* kind, DecoderRequest serve, std::size_t memory)
{
    return requests().emplace(kind, Registered{serve, memory}).second;
}

std::optional<int> serveDecoderRequests(int& argc, char** argv)
{
    const std::optional<int> socket = inheritedSocket();
    if (!socket)
        return std::nullopt;
    decoder_confinement::confineAtStart(*socket);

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
    loadPictureReaders();
    decoder_confinement::confineAfterStartUp(largestRequest(), workingRoom);

    leaveNoMemoryDump();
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

// The decoder process: started from the program's own file, told what it is by a variable that names the
// socket it inherits, and held to its limits by the system. The parent keeps the wall clock.
//
// A request is a head, the kind's name and its arguments. A reply is a head, one head a picture and the
// reply's own bytes; the pictures' pixels lie in a memory file that travels beside the reply's first bytes.

#include "platform/decoder_process.h"

#include "platform/fonts.h"

#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <map>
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

/// The pixels of every picture in one sealed memory file, which the parent maps instead of copying.
int pictureFile(const QList<QImage>& pictures, std::vector<PictureHead>& heads)
{
    quint64 length = 0;
    for (const QImage& picture : pictures) {
        heads.push_back(
            {picture.width(), picture.height(), int(picture.bytesPerLine()), int(picture.format()), length});
        length += (quint64(picture.sizeInBytes()) + 63) & ~quint64(63);
    }
    if (length == 0)
        return -1;
    const int file = memfd_create("pictures", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (file < 0)
        throw std::bad_alloc();
    void* mapped = MAP_FAILED;
    if (ftruncate(file, off_t(length)) == 0)
        mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (mapped == MAP_FAILED) {
        close(file);
        throw std::bad_alloc();
    }
    for (qsizetype i = 0; i < pictures.size(); ++i)
        std::memcpy(static_cast<char*>(mapped) + heads[std::size_t(i)].offset, pictures[i].constBits(),
                    std::size_t(pictures[i].sizeInBytes()));
    munmap(mapped, length);
    // The parent may rely on the length it maps.
    fcntl(file, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_SEAL);
    return file;
}

/// Serves one request; false when the parent has gone.
bool serveOne(int socket)
{
    RequestHead head{};
    if (receiveAll(socket, reinterpret_cast<char*>(&head), sizeof head, nullptr) != Received::all)
        return false;
    std::string kind(head.kindLength, '\0');
    QByteArray arguments(qsizetype(head.argumentsLength), Qt::Uninitialized);
    if (receiveAll(socket, kind.data(), kind.size(), nullptr) != Received::all ||
        receiveAll(socket, arguments.data(), std::size_t(arguments.size()), nullptr) != Received::all)
        return false;

    ReplyHead reply{ReplyStatus::unknownKind, 0, 0};
    std::vector<PictureHead> heads;
    QByteArray data;
    int file = -1;
    if (const auto found = requests().find(kind); found != requests().end()) {
        limitProcessorTime(head.processorSeconds);
        limitMemory(found->second.memory);
        try {
            DecoderReply served = found->second.serve(arguments);
            file = pictureFile(served.pictures, heads);
            data = std::move(served.data);
            reply = {ReplyStatus::replied, quint32(heads.size()), quint64(data.size())};
        } catch (const std::bad_alloc&) {
            heads.clear();
            reply = {ReplyStatus::outOfMemory, 0, 0};
        }
        setSoftLimit(RLIMIT_AS, RLIM_INFINITY);
    }

    QByteArray message = bytesOf(reply);
    for (const PictureHead& picture : heads)
        message += bytesOf(picture);
    message += data;
    const bool sent = sendAll(socket, message, file);
    if (file >= 0)
        close(file);
    return sent;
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
    return head.bytesPerLine >= least && head.bytesPerLine % 4 == 0 && end >= head.offset && end <= length;
}

/// The pictures over a mapping of `file`, which the pictures own from now on; nothing if the heads do not
/// fit.
std::optional<QList<QImage>> picturesIn(int file, const std::vector<PictureHead>& heads)
{
    struct stat status {};
    if (heads.empty())
        return QList<QImage>();
    if (file < 0 || fstat(file, &status) != 0 || (fcntl(file, F_GET_SEALS) & F_SEAL_SHRINK) == 0)
        return std::nullopt;
    const auto length = std::size_t(status.st_size);
    if (!std::ranges::all_of(heads, [&](const PictureHead& head) { return fits(head, length); }))
        return std::nullopt;
    void* address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, file, 0);
    if (address == MAP_FAILED)
        return std::nullopt;
    auto* mapping = new Mapping{address, length, int(heads.size())};
    QList<QImage> pictures;
    for (const PictureHead& head : heads)
        pictures << QImage(static_cast<uchar*>(address) + head.offset, head.width, head.height,
                           head.bytesPerLine, QImage::Format(head.format), &Mapping::release, mapping);
    return pictures;
}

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
        if (!sendAll(socket_, bytesOf(head) + QByteArray(kind, kindLength) + arguments))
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
            return failed(stop());
        if (received == Received::ended)
            return failed(ended());
        if (reply.status == ReplyStatus::outOfMemory)
            return failed(DecoderEnd::outOfMemory);
        if (reply.status != ReplyStatus::replied || reply.pictureCount > mostPictures ||
            reply.dataLength > quint64(std::numeric_limits<qsizetype>::max() / 2))
            return failed(stop(DecoderEnd::died));

        std::vector<PictureHead> heads(reply.pictureCount);
        DecoderOutcome outcome{DecoderEnd::replied,
                               {QByteArray(qsizetype(reply.dataLength), Qt::Uninitialized), {}}};
        for (Received part : {receiveAll(socket_, reinterpret_cast<char*>(heads.data()),
                                         heads.size() * sizeof(PictureHead), &file, deadline),
                              receiveAll(socket_, outcome.reply.data.data(), std::size_t(reply.dataLength),
                                         &file, deadline)}) {
            if (part == Received::late)
                return failed(stop());
            if (part == Received::ended)
                return failed(ended());
        }
        std::optional<QList<QImage>> pictures = picturesIn(file, heads);
        if (!pictures)
            return failed(stop(DecoderEnd::died));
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

    DecoderEnd stop(DecoderEnd end = DecoderEnd::outOfTime)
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

    // Text in metafiles is drawn as the suite draws it, with the same faces and resolution.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
    const QGuiApplication application(argc, argv);
    substituteMissingFonts();

    const rlimit noDump{0, 0};
    setrlimit(RLIMIT_CORE, &noDump);
    while (serveOne(*socket)) {
    }
    return EXIT_SUCCESS;
}

} // namespace platform

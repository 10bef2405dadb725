// The decoder process's side: it serves one request at a time, each held to its limits by the system.

#include "platform/decoder/confinement.h"
#include "platform/decoder/decoder_side.h"
#include "platform/decoder/reply_writer.h"
#include "platform/decoder/request_budget.h"
#include "platform/decoder/wire.h"
#include "platform/fonts.h"
#include "platform/process_limits.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

using namespace decoder_messages;

/// Room for what the process maps while it serves, besides each request's own memory: fonts, plug-ins, and
/// the reply's memory file.
constexpr std::size_t workingRoom = std::size_t{256} << 20;

struct Registered {
    DecoderHandler serve;
    std::size_t memory;
};

std::map<std::string, Registered>& handlers()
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

/// What a reply was made of, to be freed once it is sent.
struct Sent {
    DecoderReply served;
};

/// Serves one request; nothing when the parent has gone.
std::optional<Sent> serveOne(int socket)
{
    RequestHead head{};
    PassedDescriptors passed;
    if (receiveAll(socket, reinterpret_cast<char*>(&head), sizeof head, &passed) != Received::all)
        return std::nullopt;
    std::string kind(head.kindLength, '\0');
    DecoderCall call{QByteArray(qsizetype(head.argumentsLength), Qt::Uninitialized), -1, socket, head.serial};
    if (receiveAll(socket, kind.data(), kind.size(), &passed) != Received::all ||
        receiveAll(socket, call.arguments.data(), std::size_t(call.arguments.size()), &passed) !=
            Received::all)
        return std::nullopt;
    const int spareGiven = (head.passed & spareFile) != 0 ? passed.take() : -1;
    call.spareFile = spareGiven;
    auto spare = std::make_unique<SpareMapping>(spareGiven);
    const int file = (head.passed & fileToRead) != 0 ? passed.take() : -1;
    const auto closeFile = qScopeGuard([file] {
        if (file >= 0)
            close(file);
    });
    call.file = file;

    ReplyHead reply{head.serial, ReplyStatus::unknownKind, 0, 0, PixelsIn::nowhere, 0};
    DecoderReply served;
    ReplyPixels pixels;
    if (const auto found = handlers().find(kind); found != handlers().end()) {
        limitProcessorTime(head.processorSeconds);
        const RequestBudget budget;
        limitMemory(found->second.memory);
        try {
            served = found->second.serve(call);
            pixels = replyPixels(*spare, served.pictures, socket, head.serial);
            reply = {head.serial,
                     ReplyStatus::replied,
                     quint32(pixels.heads.size()),
                     quint64(served.data.size()),
                     pixels.in,
                     0};
        } catch (const std::bad_alloc&) {
            pixels = {};
            served = {};
            reply = {head.serial, ReplyStatus::outOfMemory, 0, 0, PixelsIn::nowhere, 0};
        }
        setSoftLimit(RLIMIT_AS, RLIM_INFINITY);
    }
    // Nothing of the spare stays mapped here for writing once the suite holds the reply.
    spare.reset();

    QByteArray message = bytesOf(reply);
    if (reply.status == ReplyStatus::replied) {
        for (const PictureHead& picture : pixels.heads)
            message += bytesOf(picture);
        message += served.data;
    }
    if (sendAll(socket, message) != Received::all)
        return std::nullopt;
    return Sent{std::move(served)};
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
    for (const auto& [kind, registered] : handlers())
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

bool registerDecoderRequest(const char* kind, DecoderHandler serve, std::size_t memory)
{
    return handlers().emplace(kind, Registered{serve, memory}).second;
}

std::optional<int> serveDecoderRequests(int& argc, char** argv)
{
    const std::optional<int> socket = inheritedSocket();
    if (!socket)
        return std::nullopt;
    decoder_confinement::confineAtStart(*socket);

    keepPictureMemory();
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

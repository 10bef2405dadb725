// Each loader is a kind of request: its arguments and its result travel in a data stream, its pictures beside
// it, and the file to read as a descriptor that this process opened. What comes back is checked as any file's
// content is.

#include "formats/bounded_decoding.h"

#include "formats/decoding.h"
#include "formats/picture_loader.h"
#include "platform/decoder/decoder_side.h"
#include "platform/decoder/suite_side.h"
#include "platform/decoder/wire.h"
#include "platform/readable_file.h"

#include <QDataStream>
#include <QIODevice>

#include <unordered_map>
#include <utility>

namespace formats {
namespace {

// The suite believes no picture from the decoder beyond what a loader may give.
static_assert(platform::decoder_messages::longestSide == maxSide &&
              platform::decoder_messages::mostPixels == maxPixels);

/// The largest allowed picture at 32 bits a pixel.
constexpr std::size_t largestPicture = std::size_t(4 * maxPixels);

/// Room for the file, the picture as decoded, its conversion, and its copy for the parent.
constexpr std::size_t pictureMemory = 4 * largestPicture;

LoadError refusal(platform::DecoderEnd end)
{
    switch (end) {
    case platform::DecoderEnd::outOfTime:
    case platform::DecoderEnd::late:
        return LoadError::outOfTime;
    case platform::DecoderEnd::outOfMemory:
        return LoadError::outOfMemory;
    case platform::DecoderEnd::replied:
    case platform::DecoderEnd::died:
    case platform::DecoderEnd::refused:
        break;
    }
    // A decoder that crashed, or sent what no decoder sends, was taken over or thrown by the file.
    return LoadError::damaged;
}

/// A reason that a decoder can give; anything else is a reply that no decoder sends.
LoadError bounded(qint32 error)
{
    const bool known = error >= qint32(LoadError::none) && error <= qint32(LoadError::outOfTime);
    return known ? LoadError(error) : LoadError::damaged;
}

/// A file opened here for the decoder to read; `error` is none unless it could not be.
struct Opened {
    platform::ReadableFile file;
    LoadError error = LoadError::none;

    explicit Opened(const QString& path) : file(path)
    {
        if (file.status() == platform::ReadableFile::Status::missing)
            error = LoadError::missing;
        else if (file.status() == platform::ReadableFile::Status::unreadable)
            error = LoadError::unreadable;
    }
};

/// Asks for `kind` and reads its reply with `read`, or gives the refusal of a process that gave none.
template <typename Result, typename Read>
Result ask(const char* kind, const QByteArray& arguments, int file, Read read)
{
    platform::DecoderOutcome outcome = platform::askDecoder(kind, arguments, file);
    Result result;
    if (outcome.end != platform::DecoderEnd::replied) {
        result.error = refusal(outcome.end);
        return result;
    }
    QDataStream in(outcome.reply.data);
    qint32 error = 0;
    in >> error;
    result.error = bounded(error);
    if (result.error == LoadError::none)
        read(in, outcome.reply.pictures, result);
    if (in.status() != QDataStream::Ok && result.error == LoadError::none) {
        result = Result();
        result.error = LoadError::damaged;
    }
    return result;
}

/// As ask, for a file that this process opens first.
template <typename Result, typename Read>
Result askToRead(const char* kind, const QString& path, const QByteArray& arguments, Read read)
{
    const Opened opened(path);
    if (opened.error != LoadError::none) {
        Result result;
        result.error = opened.error;
        return result;
    }
    return ask<Result>(kind, arguments, opened.file.descriptor(), read);
}

template <typename... Values>
QByteArray streamed(const Values&... values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << values);
    return bytes;
}

template <typename... Values>
void readArguments(const QByteArray& bytes, Values&... values)
{
    QDataStream in(bytes);
    (in >> ... >> values);
}

QList<QImage> pictureIf(const QImage& picture, LoadError error)
{
    return error == LoadError::none ? QList<QImage>{picture} : QList<QImage>{};
}

bool inside(QPoint point, const QImage& picture)
{
    return picture.rect().contains(point);
}

/// An animated cursor's steps each name their frame by its place in the reply's pictures, which hold each
/// distinct frame once.
struct StepHead {
    qint32 frame;
    QPoint hotspot;
    qint64 milliseconds;
};

/// What a step takes in the stream: the frame's place, the hotspot's two numbers and the duration.
constexpr qint64 streamedStep = 4 + 8 + 8;

/// From a sixtieth of a second to a day, as the loader gives them.
constexpr qint64 shortestStep = 1;
constexpr qint64 longestStep = qint64{24} * 60 * 60 * 1000;

platform::DecoderReply servePicture(const platform::DecoderCall& call)
{
    QColor background;
    bool withAlpha = false;
    readArguments(call.arguments, background, withAlpha);
    const LoadResult loaded =
        withAlpha ? loadPictureWithAlphaFrom(call.file) : loadPictureFrom(call.file, background);
    return {streamed(qint32(loaded.error)), pictureIf(loaded.picture, loaded.error)};
}

platform::DecoderReply serveIcon(const platform::DecoderCall& call)
{
    const Icon icon = loadIconFrom(call.file);
    return {streamed(qint32(icon.error), icon.hotspot), pictureIf(icon.picture, icon.error)};
}

/// Whether the bytes that the suite read, which are the request's arguments as they stand, are a sound icon
/// or cursor.
platform::DecoderReply serveIconFile(const platform::DecoderCall& call)
{
    return {streamed(qint32(decodeIcon(call.arguments).error)), {}};
}

platform::DecoderReply serveAnimatedCursor(const platform::DecoderCall& call)
{
    const AnimatedCursor cursor = loadAnimatedCursorFrom(call.file);
    platform::DecoderReply reply;
    QDataStream out(&reply.data, QIODevice::WriteOnly);
    out << qint32(cursor.error) << qint32(cursor.steps.size());
    // Steps that show one frame share its picture.
    std::unordered_map<qint64, qint32> frames;
    for (const AnimatedCursor::Step& step : cursor.steps) {
        const auto [found, added] =
            frames.try_emplace(step.picture.cacheKey(), qint32(reply.pictures.size()));
        if (added)
            reply.pictures << step.picture;
        out << found->second << step.hotspot << qint64(step.duration.count());
    }
    return reply;
}

constexpr char pictureKind[] = "picture";
constexpr char iconKind[] = "icon";
constexpr char iconFileKind[] = "icon file";
constexpr char animatedCursorKind[] = "animated cursor";

[[maybe_unused]] const bool registered =
    platform::registerDecoderRequest(pictureKind, servePicture, pictureMemory) &&
    platform::registerDecoderRequest(iconKind, serveIcon, pictureMemory) &&
    platform::registerDecoderRequest(iconFileKind, serveIconFile, pictureMemory) &&
    platform::registerDecoderRequest(animatedCursorKind, serveAnimatedCursor, pictureMemory);

LoadResult askForPicture(const QString& path, QColor background, bool withAlpha)
{
    const QImage::Format format = withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    return askToRead<LoadResult>(pictureKind, path, streamed(background, withAlpha),
                                 [format](QDataStream&, const QList<QImage>& pictures, LoadResult& result) {
                                     result.picture = pictures.value(0);
                                     if (pictures.size() != 1 || result.picture.format() != format)
                                         result = {{}, LoadError::damaged};
                                 });
}

} // namespace

LoadResult loadPictureApart(const QString& path, QColor background)
{
    return askForPicture(path, background, false);
}

LoadResult loadPictureWithAlphaApart(const QString& path)
{
    return askForPicture(path, Qt::white, true);
}

Icon loadIconApart(const QString& path)
{
    return askToRead<Icon>(iconKind, path, {},
                           [](QDataStream& in, const QList<QImage>& pictures, Icon& icon) {
                               in >> icon.hotspot;
                               icon.picture = pictures.value(0);
                               if (pictures.size() != 1 || icon.picture.format() != QImage::Format_ARGB32 ||
                                   !inside(icon.hotspot, icon.picture))
                                   icon = {{}, {}, LoadError::damaged};
                           });
}

IconFile loadIconFileApart(const QString& path)
{
    const Opened opened(path);
    if (opened.error != LoadError::none)
        return {{}, opened.error};
    // The bytes are read here, and the decoder only says whether they are sound: an animated cursor made of
    // them then holds the file's own bytes, whatever the decoder sends.
    IconFile file = attempt([&] { return IconFile{readFile(opened.file.descriptor(), isIconOrCursor)}; });
    if (!file)
        return file;
    const IconFile checked =
        ask<IconFile>(iconFileKind, file.bytes, -1, [](QDataStream&, const QList<QImage>&, IconFile&) {});
    return checked ? file : checked;
}

AnimatedCursor loadAnimatedCursorApart(const QString& path)
{
    return askToRead<AnimatedCursor>(
        animatedCursorKind, path, {},
        [](QDataStream& in, const QList<QImage>& frames, AnimatedCursor& cursor) {
            qint32 count = 0;
            in >> count;
            const qint64 left = in.device()->bytesAvailable();
            if (count <= 0 || count > left / streamedStep || frames.isEmpty()) {
                cursor.error = LoadError::damaged;
                return;
            }
            cursor.steps.reserve(count);
            for (qint32 i = 0; i < count; ++i) {
                StepHead step{};
                in >> step.frame >> step.hotspot >> step.milliseconds;
                const QImage frame = frames.value(step.frame);
                if (frame.format() != QImage::Format_ARGB32 || !inside(step.hotspot, frame) ||
                    step.milliseconds < shortestStep || step.milliseconds > longestStep) {
                    cursor = {{}, LoadError::damaged};
                    return;
                }
                cursor.steps.append({frame, step.hotspot, std::chrono::milliseconds(step.milliseconds)});
            }
        });
}

} // namespace formats

// Each loader is a kind of request: its arguments and its result travel in a data stream, and its pictures
// beside it.

#include "formats/bounded_decoding.h"

#include "formats/decoding.h"
#include "formats/picture_loader.h"
#include "platform/decoder_process.h"

#include <QDataStream>
#include <QIODevice>

#include <utility>

namespace formats::bounded {
namespace {

/// The largest allowed picture at 32 bits a pixel.
constexpr std::size_t largestPicture = std::size_t(4 * maxPixels);

/// Room for the file, the picture as decoded, its conversion, and its copy for the parent.
constexpr std::size_t pictureMemory = 4 * largestPicture;

LoadError refusal(platform::DecoderEnd end)
{
    return end == platform::DecoderEnd::died ? LoadError::damaged : LoadError::tooLarge;
}

/// Running out of memory inside the process means the picture needs more than the suite allows any.
LoadError bounded(LoadError error)
{
    return error == LoadError::outOfMemory ? LoadError::tooLarge : error;
}

/// Asks for `kind` and reads its reply with `read`, or gives the refusal of a process that gave none.
template <typename Result, typename Read>
Result ask(const char* kind, const QByteArray& arguments, Read read)
{
    platform::DecoderOutcome outcome = platform::askDecoder(kind, arguments);
    Result result;
    if (outcome.end != platform::DecoderEnd::replied) {
        result.error = refusal(outcome.end);
        return result;
    }
    QDataStream in(outcome.reply.data);
    qint32 error = 0;
    in >> error;
    const bool known = error >= qint32(LoadError::none) && error <= qint32(LoadError::outOfMemory);
    result.error = known ? bounded(LoadError(error)) : LoadError::damaged;
    if (result.error == LoadError::none)
        read(in, outcome.reply.pictures, result);
    if (in.status() != QDataStream::Ok && result.error == LoadError::none) {
        result = Result();
        result.error = LoadError::damaged;
    }
    return result;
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

platform::DecoderReply servePicture(const QByteArray& request)
{
    QString path;
    QColor background;
    bool withAlpha = false;
    readArguments(request, path, background, withAlpha);
    const LoadResult loaded =
        withAlpha ? formats::loadPictureWithAlpha(path) : formats::loadPicture(path, background);
    return {streamed(qint32(loaded.error)), pictureIf(loaded.picture, loaded.error)};
}

platform::DecoderReply serveIcon(const QByteArray& request)
{
    QString path;
    readArguments(request, path);
    const Icon icon = formats::loadIcon(path);
    return {streamed(qint32(icon.error), icon.hotspot), pictureIf(icon.picture, icon.error)};
}

platform::DecoderReply serveIconFile(const QByteArray& request)
{
    QString path;
    readArguments(request, path);
    const IconFile file = formats::loadIconFile(path);
    return {streamed(qint32(file.error), file.bytes), {}};
}

platform::DecoderReply serveAnimatedCursor(const QByteArray& request)
{
    QString path;
    readArguments(request, path);
    const AnimatedCursor cursor = formats::loadAnimatedCursor(path);
    platform::DecoderReply reply;
    QDataStream out(&reply.data, QIODevice::WriteOnly);
    out << qint32(cursor.error) << qint32(cursor.steps.size());
    for (const AnimatedCursor::Step& step : cursor.steps) {
        out << step.hotspot << qint64(step.duration.count());
        reply.pictures << step.picture;
    }
    return reply;
}

platform::DecoderReply serveAnimation(const QByteArray& request)
{
    QByteArrayList frames;
    quint32 rate = 0;
    readArguments(request, frames, rate);
    return {streamed(qint32(LoadError::none), formats::encodeAnimatedCursor(frames, rate)), {}};
}

constexpr char pictureKind[] = "picture";
constexpr char iconKind[] = "icon";
constexpr char iconFileKind[] = "icon file";
constexpr char animatedCursorKind[] = "animated cursor";
constexpr char animationKind[] = "animation";

[[maybe_unused]] const bool registered =
    platform::registerDecoderRequest(pictureKind, servePicture, pictureMemory) &&
    platform::registerDecoderRequest(iconKind, serveIcon, pictureMemory) &&
    platform::registerDecoderRequest(iconFileKind, serveIconFile, pictureMemory) &&
    platform::registerDecoderRequest(animatedCursorKind, serveAnimatedCursor, pictureMemory) &&
    platform::registerDecoderRequest(animationKind, serveAnimation, pictureMemory);

LoadResult askForPicture(const QString& path, QColor background, bool withAlpha)
{
    return ask<LoadResult>(pictureKind, streamed(path, background, withAlpha),
                           [](QDataStream&, const QList<QImage>& pictures, LoadResult& result) {
                               result.picture = pictures.value(0);
                               if (result.picture.isNull())
                                   result.error = LoadError::damaged;
                           });
}

} // namespace

LoadResult loadPicture(const QString& path, QColor background)
{
    return askForPicture(path, background, false);
}

LoadResult loadPictureWithAlpha(const QString& path)
{
    return askForPicture(path, Qt::white, true);
}

Icon loadIcon(const QString& path)
{
    return ask<Icon>(iconKind, streamed(path),
                     [](QDataStream& in, const QList<QImage>& pictures, Icon& icon) {
                         in >> icon.hotspot;
                         icon.picture = pictures.value(0);
                         if (icon.picture.isNull())
                             icon.error = LoadError::damaged;
                     });
}

IconFile loadIconFile(const QString& path)
{
    return ask<IconFile>(iconFileKind, streamed(path),
                         [](QDataStream& in, const QList<QImage>&, IconFile& file) { in >> file.bytes; });
}

AnimatedCursor loadAnimatedCursor(const QString& path)
{
    return ask<AnimatedCursor>(animatedCursorKind, streamed(path),
                               [](QDataStream& in, const QList<QImage>& pictures, AnimatedCursor& cursor) {
                                   qint32 count = 0;
                                   in >> count;
                                   if (count != pictures.size() || count == 0) {
                                       cursor.error = LoadError::damaged;
                                       return;
                                   }
                                   for (const QImage& picture : pictures) {
                                       AnimatedCursor::Step step{picture, {}, {}};
                                       qint64 duration = 0;
                                       in >> step.hotspot >> duration;
                                       step.duration = std::chrono::milliseconds(duration);
                                       cursor.steps << step;
                                   }
                               });
}

EncodedAnimation encodeAnimatedCursor(const QByteArrayList& frames, quint32 rate)
{
    return ask<EncodedAnimation>(animationKind, streamed(frames, rate),
                                 [](QDataStream& in, const QList<QImage>&, EncodedAnimation& encoded) {
                                     in >> encoded.bytes;
                                     if (encoded.bytes.isEmpty())
                                         encoded.error = LoadError::damaged;
                                 });
}

} // namespace formats::bounded

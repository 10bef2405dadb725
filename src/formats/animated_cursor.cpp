// Builds and takes apart the chunks of an ANI file.

#include "formats/animated_cursor.h"

#include "formats/byte_reader.h"
#include "formats/byte_writer.h"
#include "formats/icon_reader.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace formats {
namespace {

using Sixtieths = std::chrono::duration<qint64, std::ratio<1, 60>>;

constexpr int idLength = 4;
constexpr int chunkHeaderLength = 8;
constexpr int animationHeaderLength = 36;
constexpr quint32 framesAreIcons = 1;

QByteArray chunk(const char* id, const QByteArray& data)
{
    return id + u32(data.size()) + data + QByteArray(data.size() % 2, '\0');
}

QByteArray textChunk(const char* id, const QByteArray& text)
{
    return chunk(id, text + '\0');
}

/// Calls `visit(id, data)` for each chunk.
void forEachChunk(ByteReader in, auto visit)
{
    while (in.remaining() >= chunkHeaderLength) {
        const QByteArrayView id = in.take(idLength);
        const quint32 length = in.u32();
        visit(id, ByteReader(in.take(length)));
        in.skip(std::min<qint64>(length % 2, in.remaining())); // The last pad byte may be missing.
    }
}

struct Chunks {
    ByteReader header{{}};
    ByteReader rates{{}};
    ByteReader sequence{{}};
    std::vector<QByteArrayView> frames;
};

bool isAnimatedCursor(QByteArrayView start)
{
    return start.startsWith("RIFF") && start.size() >= chunkHeaderLength &&
           start.sliced(chunkHeaderLength).startsWith("ACON");
}

Chunks findChunks(QByteArrayView bytes)
{
    require(isAnimatedCursor(bytes), LoadError::unknownFormat);
    ByteReader file(bytes);
    file.skip(idLength);
    // Some programs count the form's own header in its length.
    const qint64 claimed = file.u32();
    require(claimed <= bytes.size());
    ByteReader form(file.take(std::min<qint64>(claimed, file.remaining())));
    form.skip(idLength);

    Chunks chunks;
    forEachChunk(form, [&](QByteArrayView id, ByteReader data) {
        if (id == "anih") {
            chunks.header = data;
        } else if (id == "rate") {
            chunks.rates = data;
        } else if (id == "seq ") {
            chunks.sequence = data;
        } else if (id == "LIST" && data.take(idLength) == "fram") {
            forEachChunk(data, [&](QByteArrayView innerId, ByteReader frame) {
                if (innerId == "icon")
                    chunks.frames.push_back(frame.rest());
            });
        }
    });
    return chunks;
}

std::vector<Icon> readFrames(const std::vector<QByteArrayView>& files)
{
    std::vector<Icon> frames;
    qint64 pixels = 0;
    for (const QByteArrayView file : files) {
        const Icon& frame = frames.emplace_back(decodeIcon(file));
        require(bool(frame), frame.error == LoadError::unknownFormat ? LoadError::damaged : frame.error);
        pixels += qint64(frame.picture.width()) * frame.picture.height();
        require(pixels <= maxPixels, LoadError::tooLarge);
    }
    return frames;
}

std::chrono::milliseconds durationOf(quint32 rate)
{
    const auto duration = std::clamp<Sixtieths>(Sixtieths(rate), Sixtieths(1), std::chrono::days(1));
    return std::chrono::round<std::chrono::milliseconds>(duration);
}

AnimatedCursor readAnimatedCursor(QByteArrayView bytes)
{
    auto [header, rates, sequence, files] = findChunks(bytes);
    header.skip(4); // its own length
    const quint32 frameCount = header.u32();
    const quint32 stepCount = header.u32();
    header.skip(16); // size, depth and planes, which only frames of bare bitmaps need
    const quint32 commonRate = header.u32();
    require(header.u32() & framesAreIcons, LoadError::unknownFormat);
    require(frameCount > 0 && frameCount <= files.size());

    const std::vector<Icon> frames = readFrames(files);
    const bool hasSequence = sequence.remaining() > 0;
    const bool hasRates = rates.remaining() > 0;
    AnimatedCursor cursor;
    for (quint32 step = 0; step < (hasSequence ? stepCount : frameCount); ++step) {
        const quint32 index = hasSequence ? sequence.u32() : step;
        require(index < frames.size());
        const Icon& frame = frames[index];
        cursor.steps.append({frame.picture, frame.hotspot, durationOf(hasRates ? rates.u32() : commonRate)});
    }
    require(!cursor.steps.isEmpty());
    return cursor;
}

/// What comes before the frames in the form: its type, the titles and the header.
QByteArray animationHead(qsizetype frames, quint32 rate)
{
    const QByteArray info = textChunk("INAM", "Made with Glyphora") + textChunk("IART", " Icotrellis ");
    const QByteArray header = u32(animationHeaderLength, frames, frames, 0, 0, 0, 0, rate, framesAreIcons);
    return "ACON" + chunk("LIST", "INFO" + info) + chunk("anih", header);
}

} // namespace

QByteArray encodeAnimatedCursor(const QByteArrayList& frames, quint32 rate)
{
    const bool sound = !frames.isEmpty() && std::ranges::all_of(frames, [](const QByteArray& frame) {
        return bool(decodeIcon(frame));
    });
    return sound ? assembleAnimatedCursor(frames, rate) : QByteArray();
}

QByteArray assembleAnimatedCursor(QByteArrayList frames, quint32 rate)
{
    QList<qint64> lengths;
    for (const QByteArray& frame : frames)
        lengths << frame.size();
    const qint64 length = animatedCursorLength(lengths);
    const QByteArray head = animationHead(frames.size(), rate);

    // Written in place, each frame let go once it is in, so that no frame is held twice.
    QByteArray file;
    file.reserve(length);
    file += "RIFF" + u32(length - chunkHeaderLength) + head;
    file += "LIST" + u32(length - 2 * chunkHeaderLength - head.size()) + "fram";
    for (QByteArray& frame : frames) {
        file += "icon" + u32(frame.size());
        file += std::exchange(frame, {});
        if (file.size() % 2 != 0)
            file += '\0';
    }
    return file;
}

qint64 animatedCursorLength(const QList<qint64>& frameLengths)
{
    qint64 length = 2 * chunkHeaderLength + animationHead(frameLengths.size(), 0).size() + idLength;
    for (const qint64 frame : frameLengths)
        length += chunkHeaderLength + frame + frame % 2;
    return length;
}

AnimatedCursor decodeAnimatedCursor(QByteArrayView bytes)
{
    return attempt([&] { return readAnimatedCursor(bytes); });
}

AnimatedCursor loadAnimatedCursorFrom(int descriptor)
{
    return attempt([&] { return readAnimatedCursor(readFile(descriptor, isAnimatedCursor)); });
}

} // namespace formats

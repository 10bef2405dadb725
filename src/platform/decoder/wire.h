// What the suite and its decoder process say to each other over the socket between them. A request is a head,
// the kind's name and its arguments, with a memory file made ready for the pixels and the file to be read, if
// any, beside its first bytes. A reply is a head, one head a picture and the reply's own bytes; the pixels
// lie in that memory file if they fit it, or else in one that the decoder asked the suite for: the decoder
// makes no file of its own, whose pages would count toward none of its limits.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>

namespace platform::decoder_messages {

/// Names the descriptor of the decoder's end of the socket. A user could set it only by hand, and a process
/// whose descriptor is no socket takes it for any other start.
inline constexpr char socketVariable[] = "LUMQUIST_DECODER_SOCKET";
inline constexpr int childDescriptor = 3;

/// The first message on the socket, sent by the decoder's start before it reads any request, so that nothing
/// a file makes it do can forge it: the process that decodes, as the suite sees it (a child of the one that
/// the suite started when the decoder has a process-id namespace of its own, else that one), with a pidfd of
/// it beside it where the system has them.
struct StartHead {
    quint32 magic;
    qint32 process;
};

inline constexpr quint32 startMagic = 0x4c514431;

struct RequestHead {
    quint64 serial; ///< Which the reply echoes, so that no reply is taken for that of a later request.
    quint32 kindLength;
    quint32 argumentsLength;
    quint32 processorSeconds;
    quint32 passed; ///< Which descriptors come beside the first bytes, in this order.
};

enum Passed : quint32 { spareFile = 1, fileToRead = 2 };

enum class ReplyStatus : quint32 { replied, outOfMemory, unknownKind, asksForFile };

/// Where a reply's pixels lie.
enum class PixelsIn : quint32 {
    nowhere,   ///< A reply with no pictures.
    spareFile, ///< The file that came with the request.
    askedFile, ///< The file that the suite made when the decoder asked for one.
};

struct ReplyHead {
    quint64 serial;
    ReplyStatus status;
    quint32 pictureCount;
    quint64 dataLength;
    PixelsIn pixelsIn;
    quint32 padding;
};

/// Sent by the decoder in the place of a reply head, when the pictures do not fit the spare file: it asks for
/// a memory file of `length` bytes, exactly what its pictures take packed, at most once for each request. The
/// suite sends the same back with the file beside it, and then reads the reply head.
struct FileAsk {
    quint64 serial;
    ReplyStatus status; ///< asksForFile, where a reply head has its status.
    quint32 padding;
    quint64 length;
    quint64 unused;
};
static_assert(sizeof(FileAsk) == sizeof(ReplyHead) &&
              offsetof(FileAsk, status) == offsetof(ReplyHead, status));

struct PictureHead {
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;
    quint64 offset;
};

/// The pictures that a reply may hold. A picture's side and area are held to the limits of every picture that
/// the suite reads, and the pixels of all of them to the bytes of the largest one: a reply holds each
/// distinct picture once, and an animation names its frames.
inline constexpr qint32 longestSide = 32767;
inline constexpr qint64 mostPixels = 256'000'000;
inline constexpr quint64 mostPixelBytes = 4 * mostPixels;
inline constexpr quint32 mostPictures = 1 << 16;

/// The formats that a reply carries, 32 bits a pixel with no colour table to send; the suite refuses any
/// other, and the decoder converts a picture in any other before it sends it.
inline constexpr bool carried(qint32 format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

/// A reply's pictures lie packed in its memory file: the first at offset 0, each next one at the end of the
/// one before rounded up to this, and the file exactly as long as the last one's rounded end.
inline constexpr quint64 pictureAlignment = 64;

inline constexpr quint64 alignedEnd(quint64 end)
{
    return (end + pictureAlignment - 1) & ~(pictureAlignment - 1);
}

/// Whether pictures packed into `needed` bytes go in the suite's spare file of `length` bytes: a spare much
/// larger than the pictures would hold memory for as long as they live.
inline constexpr bool fitsSpare(quint64 length, quint64 needed)
{
    return needed <= length && length - needed <= length / 4;
}

/// Whether a file of `length` bytes may be asked for: one that packed pictures can fill, of at most the
/// largest reply's bytes.
inline constexpr bool askable(quint64 length)
{
    return length > 0 && length <= mostPixelBytes && length % pictureAlignment == 0;
}

/// Nor more bytes of its own than the largest file that is read, the largest picture and its headers. They
/// are read in pieces as they come, so that a length alone takes no memory.
inline constexpr quint64 longestData = mostPixelBytes + 1'000'000;

// Writing and reading whole messages, under a deadline when there is one. A reader that has gone is an error
// to return, not a signal.

using Deadline = std::optional<std::chrono::steady_clock::time_point>;

enum class Received { all, ended, late };

/// Sends all of `bytes`, with the descriptors `passed` (up to two) beside their first part.
Received sendAll(int socket, const char* bytes, std::size_t length, std::span<const int> passed = {},
                 Deadline deadline = {});
Received sendAll(int socket, const QByteArray& bytes, std::span<const int> passed = {},
                 Deadline deadline = {});

/// The descriptors that came with a message, to be closed by whoever takes them.
struct PassedDescriptors {
    int descriptors[2] = {-1, -1};
    int count = 0;

    PassedDescriptors() = default;
    ~PassedDescriptors();
    PassedDescriptors(const PassedDescriptors&) = delete;
    PassedDescriptors& operator=(const PassedDescriptors&) = delete;

    /// The next one, the caller's from now on; -1 if none is left.
    int take();
};

/// Reads exactly `length` bytes, keeping the descriptors that come with them in `passed`.
Received receiveAll(int socket, char* bytes, std::size_t length, PassedDescriptors* passed,
                    Deadline deadline = {});

/// Reads `length` bytes into `bytes`, which grows with what has come rather than at once.
Received receiveGrowing(int socket, QByteArray& bytes, std::size_t length, PassedDescriptors* passed,
                        Deadline deadline);

template <class Head>
QByteArray bytesOf(const Head& head)
{
    return {reinterpret_cast<const char*>(&head), sizeof head};
}

} // namespace platform::decoder_messages

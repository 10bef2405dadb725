// What the suite and its decoder process say to each other over the socket between them. A request is a head,
// the kind's name and its arguments, with a memory file made ready for the pixels beside its first bytes. A
// reply is a head, one head a picture and the reply's own bytes; the pixels lie in that memory file if they
// fit it, or else in a new one that travels beside the reply's first bytes.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <cstddef>
#include <optional>

namespace platform::decoder_messages {

/// Names the descriptor of the decoder's end of the socket. A user could set it only by hand, and a process
/// whose descriptor is no socket takes it for any other start.
inline constexpr char socketVariable[] = "LUMQUIST_DECODER_SOCKET";
inline constexpr int childDescriptor = 3;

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
inline constexpr quint32 mostPictures = 1 << 16;

/// Nor more bytes of its own than the largest file that can be read.
inline constexpr quint64 longestData = quint64{2} << 30;

// Writing and reading whole messages. A reader that has gone is an error to return, not a signal.

/// Sends all of `bytes`, with the descriptor `passed` beside their first part when it is not -1.
bool sendAll(int socket, const char* bytes, std::size_t length, int passed = -1);
bool sendAll(int socket, const QByteArray& bytes, int passed = -1);

enum class Received { all, ended, late };

/// Reads exactly `length` bytes, keeping a descriptor that comes with them in `passed`. Without a deadline it
/// waits as long as it takes.
Received receiveAll(int socket, char* bytes, std::size_t length, int* passed,
                    std::optional<std::chrono::steady_clock::time_point> deadline = {});

template <class Head>
QByteArray bytesOf(const Head& head)
{
    return {reinterpret_cast<const char*>(&head), sizeof head};
}

} // namespace platform::decoder_messages

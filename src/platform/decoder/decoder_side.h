// The decoder process's side: the kinds of request that it serves, and its main().
#pragma once

#include "platform/decoder/reply.h"

#include <QByteArray>

#include <chrono>
#include <cstddef>
#include <optional>

namespace platform {

/// A request as the decoder process receives it.
struct DecoderCall {
    QByteArray arguments;
    /// The file that the suite opened for the request to read, or -1: the handler's to read, not to close.
    /// It is a regular file opened for reading only, positioned at its start.
    int file = -1;
    /// For tests of the suite's side that forge a reply: the socket to the suite and the serial that a reply
    /// must echo. A handler writes nothing there.
    int socket = -1;
    quint64 serial = 0;
    /// For the same tests: the memory file that the suite made ready for the pixels, or -1, which the decoder
    /// maps beside the handler.
    int spareFile = -1;
};

/// Serves one kind of request inside the decoder process. It may throw std::bad_alloc.
using DecoderHandler = DecoderReply (*)(const DecoderCall& call);

/// Makes a kind of request known, by a namespace-scope registration in the file that asks for it. The decoder
/// is the asking program itself, so it has every kind that its parent can ask for. `memory` is the address
/// space that one request may take beyond what the process holds when it begins.
bool registerDecoderRequest(const char* kind, DecoderHandler serve, std::size_t memory);

/// The processor time that a request has until its file has said what it will cost.
inline constexpr std::chrono::milliseconds firstBudget{2'000};

/// In the decoder process, leaves the request being served no more than `budget` of processor time from now;
/// a request that runs over ends as out of time. Elsewhere it does nothing.
void limitThisRequest(std::chrono::milliseconds budget);

/// In the decoder process, gives the request being served `more` processor time once its file has said what a
/// picture in it will cost: for the first picture in place of what is left of `firstBudget`, for each one
/// after it beyond what the request has. Elsewhere it does nothing.
void allowThisRequest(std::chrono::milliseconds more);

/// In the decoder process, gives the request being served `more` processor time beside `firstBudget`, for
/// work that grows with the file rather than with its picture, until a picture's cost is known. Elsewhere it
/// does nothing.
void allowBeforeTheSize(std::chrono::milliseconds more);

/// The decoder process's main(), to be called first in main(): it serves requests until its parent goes, then
/// gives the exit status. In any other process it returns at once, with nothing.
std::optional<int> serveDecoderRequests(int& argc, char** argv);

} // namespace platform

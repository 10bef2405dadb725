// The suite's side of the decoder process: files that the user names are decoded in a process of the suite's
// own program, which the system holds to a time and a memory limit, so that no file can hold the suite or
// take its memory.
#pragma once

#include "platform/decoder/reply.h"

#include <QByteArray>

#include <chrono>
#include <optional>
#include <sys/types.h>

namespace platform {

enum class DecoderEnd {
    replied,
    outOfTime,   ///< It used up its processor time.
    late,        ///< Its reply did not come in time, and it was ended.
    outOfMemory, ///< An allocation failed against the address-space limit.
    died,        ///< It ended any other way, or could not be started.
    refused,     ///< Its reply was not to be believed, and it was ended.
};

struct DecoderOutcome {
    DecoderEnd end = DecoderEnd::died;
    DecoderReply reply; ///< Empty unless `end` is `replied`.
};

/// The limits that each request is held to.
struct DecoderLimits {
    std::chrono::seconds processorTime;
    std::chrono::milliseconds wallClock; ///< A read that blocks uses no processor.
};

/// The processor time of the longest budget that a read can be given, the costliest kind of picture at the
/// largest size, and a quarter more on the clock, for a busy machine. A read is held to its own budget on the
/// processor; only the clock ends a decoder that is stopped.
inline constexpr DecoderLimits defaultDecoderLimits{std::chrono::seconds(200), std::chrono::seconds(250)};

/// For the tests, which cannot wait as long as a user can.
void setDecoderLimits(DecoderLimits limits);

/// Hands a request to the decoder process, starting one if none is running, and waits for its reply within
/// the limits; a process that went over them, or whose reply is not to be believed, is ended. `file`, if not
/// -1, is passed with the request for the decoder to read (see ReadableFile); the caller keeps it. Requests
/// from several threads are served one at a time.
DecoderOutcome askDecoder(const char* kind, const QByteArray& arguments, int file = -1);

/// Ends the decoder process as the suite does at its exit: it has a moment to end by itself once its socket
/// is closed, and is then killed. The next request starts another.
void endDecoder();

/// Starts the decoder process now, if none is running, so that the first read need not wait for it to start:
/// for a window to call as it starts. A read that comes a few seconds after the last finds a decoder started
/// afresh, the memory of the last picture given back.
void startDecoder();

/// Gives back soon, on a thread of its own, the memory that the decoder process and its spare files keep for
/// the next read, and leaves no decoder running: for when no read is to be expected.
void releaseDecoderMemory();

/// The processor time that the running decoder process has used so far, for the benchmark.
std::chrono::nanoseconds decoderProcessorTime();

/// The process that decodes, as this one sees it, once it has said so; -1 before. For the tests.
pid_t decoderProcess();

} // namespace platform

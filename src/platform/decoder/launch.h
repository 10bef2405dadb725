// Starts the decoder process and ends it: the one place that knows how the process is made.
#pragma once

#include <chrono>
#include <sys/types.h>

namespace platform {

/// A decoder as the suite holds it. The suite starts one process, the starter, in a process group of its
/// own; where it has a process-id namespace of its own, the starter makes the process that decodes as its one
/// child, else it decodes itself. Each id is paired with a pidfd where the system has them, so that no signal
/// reaches a process that has taken the number over.
struct DecoderChild {
    pid_t starter = -1;     ///< Also its process group's.
    int starterHandle = -1; ///< A pidfd of the starter, or -1.
    pid_t decoder = -1;     ///< The process that decodes, once its first message has said which it is.
    int decoderHandle = -1; ///< A pidfd of that one, or -1.
    int socket = -1;        ///< The suite's end.
    int errors = -1;        ///< The suite's end of a pipe that is its standard error.

    bool started() const { return starter > 0; }
    bool introduced() const { return decoder > 0; }
};

/// Makes ready what starts the decoder: whatever is made after this call is gone before it, and may start a
/// decoder as long as it lives.
void prepareDecoderLaunch();

/// Starts the program's own file as the decoder, in a process group of its own, with the other end of a new
/// socket and a pipe of its own for its standard error. Nothing if it cannot be started.
DecoderChild launchDecoder();

enum class Introduction {
    sound,
    ended,        ///< The socket closed first.
    late,         ///< Nothing came by the deadline.
    unbelievable, ///< Not the message, or of some other process.
};

/// Reads the decoder's first message, which it sends before it reads any request, by `deadline`: which
/// process decodes, with a pidfd of it. It is believed only of the starter or a child of it, and with no
/// pidfd or one of that process.
Introduction readStartHead(DecoderChild& child, std::chrono::steady_clock::time_point deadline);

enum class Ending {
    died,
    outOfProcessorTime,
    killedBySystem, ///< By a kill that this process did not send: most often the system's, for memory.
};

/// Ends the decoder and every process it started, and reaps the starter, waiting for neither past
/// `deadline`; the descriptors of `child` are closed, and it is left empty. Until `graceUntil` the processes
/// may end by themselves, which then says how the decoder ended; they are then killed by their pidfds and
/// their group. A starter that is not gone by the deadline is reaped by a later call.
Ending endDecoderProcess(DecoderChild& child, std::chrono::steady_clock::time_point graceUntil,
                         std::chrono::steady_clock::time_point deadline);

} // namespace platform

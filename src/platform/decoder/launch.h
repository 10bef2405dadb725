// Starts the decoder process and ends it: the one place that knows how the process is made.
#pragma once

#include <chrono>
#include <sys/types.h>

namespace platform {

struct DecoderChild {
    pid_t process = -1; ///< Also its process group's.
    int socket = -1;    ///< The suite's end.
};

/// Makes ready what starts the decoder: whatever is made after this call is gone before it, and may start a
/// decoder as long as it lives.
void prepareDecoderLaunch();

/// Starts the program's own file as the decoder, in a process group of its own, with the other end of a new
/// socket. Nothing if it cannot be started.
DecoderChild launchDecoder();

enum class Ending {
    died,
    outOfProcessorTime,
    killedBySystem, ///< By a kill that this process did not send: most often the system's, for memory.
};

/// Ends the decoder and every process it started, and reaps it: a process that closed its socket need not
/// have ended. It is given `grace` to end by itself first, and is then killed. Says how it ended if it had
/// by then.
Ending endDecoderNow(const DecoderChild& child, std::chrono::milliseconds grace = {});

/// Gives a decoder whose socket is closed `grace` to end by itself, then ends it: one that is stopped, or
/// busy, keeps no one waiting.
void endDecoderWithin(const DecoderChild& child, std::chrono::milliseconds grace);

} // namespace platform

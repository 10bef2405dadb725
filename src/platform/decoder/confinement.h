// Shuts the decoder process in, so that a file which takes it over reaches as little as a decoder needs: what
// the suite hands it as it starts, and what it gives up of itself before and after its start-up.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform::decoder_confinement {

// The suite's side.

/// The environment of a decoder whose socket is `descriptor`: the socket, the suite's process id, and of the
/// suite's own environment only what finding libraries, plug-ins and fonts, drawing text and the sanitizers
/// need.
std::vector<std::string> decoderEnvironment(int descriptor);

/// Runs `spawn` on a thread that lasts until the suite exits, and gives its result. The decoder's
/// parent-death signal comes when the thread that started it ends, so no passing thread may start it.
bool onLastingThread(const std::function<bool()>& spawn);

// The decoder's side.

/// First thing in the decoder, before any library starts: it ends with the suite, ends at once if the suite
/// is gone already, keeps no descriptor but the standard ones and `socket`, works in `/`, and makes every
/// namespace that the system allows. With a process-id namespace of its own it makes the decoder as the first
/// process there and returns in that one, while this one waits for it and ends as it ended. The process that
/// decodes is said on `socket`, with a pidfd of it, before any request is read. A step that the system does
/// not offer is left out.
void confineAtStart(int socket);

/// Once fonts and plug-ins are loaded: leaves nothing to reach by path but the font folders, read-only (a
/// root of its own, or else Landlock), gives up every capability and any gain of privileges, holds the
/// address space for good to what the largest request may take, `largestRequest` and `workingRoom` beyond
/// what is mapped now, and filters the system calls. Each request's own limits stay below that and are set as
/// before.
void confineAfterStartUp(std::size_t largestRequest, std::size_t workingRoom);

} // namespace platform::decoder_confinement

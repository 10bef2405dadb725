// The suite's memory files made ready for the decoder's next pictures.
#pragma once

#include "platform/decoder/memory_file.h"
#include "platform/decoder/worker_thread.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace platform {

/// Memory files with their pages in place, made ready on a thread of their own for pictures such as the last.
/// The decoder copies the pixels into one: the first touch of fresh memory costs more than the copy, and this
/// way no one waits for it. Two are kept, so that one is ready for an open that follows straight on the last,
/// and only for pictures of up to 16 megapixels. The suite maps them beforehand, but never for writing, so
/// that it can seal the one that comes back with pictures against the decoder's writing.
class SpareFiles {
public:
    SpareFiles() = default;

    SpareFiles(const SpareFiles&) = delete;
    SpareFiles& operator=(const SpareFiles&) = delete;

    /// A file made ready, if there is one now.
    MemoryFile take();

    /// A file that was taken and not used.
    void putBack(MemoryFile file);

    /// Keeps files ready for pictures of `length` bytes.
    void makeReady(std::size_t length);

    /// Lets go of the files made ready, which a decoder that was passed one may still have mapped, and makes
    /// new ones in their place.
    void renew();

    /// Lets go of the files made ready, and makes no more until it is asked to.
    void release();

private:
    std::optional<WorkerThread::Clock::time_point> prepare(WorkerThread::Lock& lock);

    std::vector<MemoryFile> ready_;
    std::size_t length_ = 0;
    WorkerThread worker_{[this](WorkerThread::Lock& lock) { return prepare(lock); }};
};

} // namespace platform

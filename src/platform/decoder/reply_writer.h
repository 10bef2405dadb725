// What keeps the decoder's replies quick, beside the serving loop: the memory file that the suite made ready
// is mapped while the picture is decoded, pixels are copied into it on several threads, and the heap keeps a
// picture's memory for the next.
#pragma once

#include "platform/decoder/memory_file.h"
#include "platform/decoder/wire.h"

#include <QImage>
#include <QList>

#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::decoder_messages {

/// A thread that runs `work`, or else `work` run at once if no thread can be had, as when memory is short.
/// Work that cannot be copied, which only frees what it holds, is freed with the thread that failed.
template <class Work>
std::thread beside(Work work)
{
    try {
        if constexpr (std::is_copy_constructible_v<Work>)
            return std::thread(work);
        else
            return std::thread(std::move(work));
    } catch (const std::system_error&) {
        if constexpr (std::is_copy_constructible_v<Work>)
            work();
        return {};
    }
}

/// Lets the heap keep a picture's memory for the next, up to what a 16-megapixel picture takes.
void keepPictureMemory();

/// The memory file that came with a request, mapped with its pages in place on a thread beside the decoding.
class SpareMapping {
public:
    explicit SpareMapping(int file);
    ~SpareMapping();

    SpareMapping(const SpareMapping&) = delete;
    SpareMapping& operator=(const SpareMapping&) = delete;

    std::size_t length() const { return length_; }

    /// The file, mapped for writing unless that failed.
    MemoryFile take();

private:
    std::size_t length_ = 0;
    MemoryFile file_;
    std::thread mapping_;
};

/// The pixels of every picture of a reply in one memory file, which the suite maps instead of copying: the
/// spare if they fit it well, else one that the suite makes when it is asked. Nothing of the file stays here
/// once they are written, as the suite's sealing against writes requires.
struct ReplyPixels {
    std::vector<PictureHead> heads;
    PixelsIn in = PixelsIn::nowhere;
};

/// Asks the suite on `socket`, for the request `serial`, when the pictures do not fit the spare. Throws
/// std::bad_alloc if no memory file can be had, or the pictures would take more than any reply may.
ReplyPixels replyPixels(SpareMapping& spare, const QList<QImage>& pictures, int socket, quint64 serial);

} // namespace platform::decoder_messages

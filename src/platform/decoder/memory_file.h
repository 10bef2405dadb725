// A memory file: the pixels of the decoder's pictures travel in one, on both sides of the socket.
#pragma once

#include <cstddef>

namespace platform {

/// A memory file's descriptor and, once mapped, its one mapping, both its own.
class MemoryFile {
public:
    MemoryFile() = default;
    /// Takes on a descriptor, which may be -1.
    explicit MemoryFile(int descriptor) : descriptor_(descriptor) {}
    ~MemoryFile() { release(); }

    MemoryFile(MemoryFile&& other) noexcept;
    MemoryFile& operator=(MemoryFile&& other) noexcept;
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    /// A new file of `length` bytes, sealed so that it can neither shrink nor grow, and nothing more: the
    /// suite seals it against writing once the decoder has written it. Its pages are in place if `allocated`,
    /// so that the first touch of each costs nothing. Empty if the system gives none.
    static MemoryFile make(std::size_t length, bool allocated = false);

    explicit operator bool() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

    /// Maps all `length` bytes of it, for writing and shared, with its pages in place. False if it cannot.
    bool mapForWriting(std::size_t length);
    /// Maps its first `length` bytes, for reading only and privately, with its pages in place: it shows what
    /// others write to the file for as long as this process writes nothing to it, which it cannot. False if
    /// it cannot be mapped.
    bool mapForReading(std::size_t length);

    void* address() const { return address_; }
    std::size_t mappedLength() const { return mappedLength_; }

    /// Unmaps it, keeping the file.
    void unmap();
    void release();

    /// Gives up the mapping, which the caller unmaps from now on; nullptr if there is none.
    void* takeMapping();

private:
    bool map(std::size_t length, int protection, int flags);

    int descriptor_ = -1;
    void* address_ = nullptr;
    std::size_t mappedLength_ = 0;
};

} // namespace platform

#include "platform/decoder/memory_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace platform {

MemoryFile::MemoryFile(MemoryFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), address_(std::exchange(other.address_, nullptr)),
      mappedLength_(std::exchange(other.mappedLength_, 0))
{
}

MemoryFile& MemoryFile::operator=(MemoryFile&& other) noexcept
{
    if (this != &other) {
        release();
        descriptor_ = std::exchange(other.descriptor_, -1);
        address_ = std::exchange(other.address_, nullptr);
        mappedLength_ = std::exchange(other.mappedLength_, 0);
    }
    return *this;
}

MemoryFile MemoryFile::make(std::size_t length, bool allocated)
{
    MemoryFile file(memfd_create("pictures", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!file || ftruncate(file.descriptor_, off_t(length)) != 0 ||
        fcntl(file.descriptor_, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW) != 0 ||
        (allocated && fallocate(file.descriptor_, 0, 0, off_t(length)) != 0))
        return {};
    return file;
}

bool MemoryFile::map(std::size_t length, int protection, int flags)
{
    unmap();
    if (descriptor_ < 0 || length == 0)
        return false;
    void* const address = mmap(nullptr, length, protection, flags, descriptor_, 0);
    if (address == MAP_FAILED)
        return false;
    address_ = address;
    mappedLength_ = length;
    return true;
}

bool MemoryFile::mapForWriting(std::size_t length)
{
    return map(length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE);
}

bool MemoryFile::mapForReading(std::size_t length)
{
    // Private costs nothing over shared for a file that no one can write, and is allowed on every kernel.
    return map(length, PROT_READ, MAP_PRIVATE | MAP_POPULATE);
}

void MemoryFile::unmap()
{
    if (address_ != nullptr)
        munmap(address_, mappedLength_);
    address_ = nullptr;
    mappedLength_ = 0;
}

void MemoryFile::release()
{
    unmap();
    if (descriptor_ >= 0)
        close(descriptor_);
    descriptor_ = -1;
}

void* MemoryFile::takeMapping()
{
    mappedLength_ = 0;
    return std::exchange(address_, nullptr);
}

} // namespace platform

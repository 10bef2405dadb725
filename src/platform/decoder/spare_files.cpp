#include "platform/decoder/spare_files.h"

#include <sys/stat.h>

namespace platform {
namespace {

constexpr std::size_t largestSpare = std::size_t{64} << 20;
constexpr std::size_t kept = 2;

std::size_t lengthOf(const MemoryFile& file)
{
    struct stat status {};
    return fstat(file.descriptor(), &status) == 0 ? std::size_t(status.st_size) : 0;
}

} // namespace

MemoryFile SpareFiles::take()
{
    const std::lock_guard lock(worker_.mutex());
    if (ready_.empty())
        return {};
    MemoryFile file = std::move(ready_.back());
    ready_.pop_back();
    return file;
}

void SpareFiles::putBack(MemoryFile file)
{
    if (!file)
        return;
    const std::lock_guard lock(worker_.mutex());
    if (lengthOf(file) == length_ && ready_.size() < kept)
        ready_.push_back(std::move(file));
}

void SpareFiles::makeReady(std::size_t length)
{
    if (length == 0 || length > largestSpare)
        return;
    {
        const std::lock_guard lock(worker_.mutex());
        if (length != length_) {
            ready_.clear();
            length_ = length;
        }
    }
    worker_.wake();
}

void SpareFiles::renew()
{
    {
        const std::lock_guard lock(worker_.mutex());
        ready_.clear();
    }
    worker_.wake();
}

void SpareFiles::release()
{
    const std::lock_guard lock(worker_.mutex());
    ready_.clear();
    length_ = 0;
}

std::optional<WorkerThread::Clock::time_point> SpareFiles::prepare(WorkerThread::Lock& lock)
{
    if (length_ == 0 || ready_.size() >= kept)
        return std::nullopt;
    const std::size_t length = length_;
    lock.unlock();
    MemoryFile made = MemoryFile::make(length, true);
    // Mapped here for reading only, and privately, which keeps the file free to be sealed against writing;
    // until the suite writes to it, which it never does, the mapping shows the file as it is.
    made.mapForReading(length);
    lock.lock();
    if (!made)
        length_ = 0;
    else if (length == length_ && ready_.size() < kept)
        ready_.push_back(std::move(made));
    // At once again, for the next file.
    return WorkerThread::Clock::time_point();
}

} // namespace platform

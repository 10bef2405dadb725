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

SpareFiles::SpareFiles() : worker_([this] { prepare(); }) {}

SpareFiles::~SpareFiles()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    worker_.join();
}

MemoryFile SpareFiles::take()
{
    const std::lock_guard lock(mutex_);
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
    const std::lock_guard lock(mutex_);
    if (lengthOf(file) == length_ && ready_.size() < kept)
        ready_.push_back(std::move(file));
}

void SpareFiles::makeReady(std::size_t length)
{
    if (length == 0 || length > largestSpare)
        return;
    {
        const std::lock_guard lock(mutex_);
        if (length != length_) {
            ready_.clear();
            length_ = length;
        }
    }
    changed_.notify_one();
}

void SpareFiles::renew()
{
    {
        const std::lock_guard lock(mutex_);
        ready_.clear();
    }
    changed_.notify_one();
}

void SpareFiles::release()
{
    const std::lock_guard lock(mutex_);
    ready_.clear();
    length_ = 0;
}

void SpareFiles::prepare()
{
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || (length_ > 0 && ready_.size() < kept); });
        if (stopping_)
            return;
        const std::size_t length = length_;
        lock.unlock();
        MemoryFile made = MemoryFile::make(length, true);
        // Mapped here for reading only, and privately, which keeps the file free to be sealed against
        // writing; until the suite writes to it, which it never does, the mapping shows the file as it is.
        made.mapForReading(length);
        lock.lock();
        if (!made)
            length_ = 0;
        else if (length == length_ && ready_.size() < kept)
            ready_.push_back(std::move(made));
    }
}

} // namespace platform

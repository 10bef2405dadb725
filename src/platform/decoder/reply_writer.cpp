#include "platform/decoder/reply_writer.h"

#include <algorithm>
#include <cstring>
#include <malloc.h>
#include <new>
#include <sys/stat.h>

namespace platform::decoder_messages {
namespace {

/// Copies on several threads: the copy runs at the pace of the first touch of each page of the memory file,
/// which several threads make in parallel.
void copyBeside(char* to, const uchar* from, std::size_t length)
{
    constexpr std::size_t threads = 4;
    constexpr std::size_t shortest = std::size_t{4} << 20;
    if (length < shortest) {
        std::memcpy(to, from, length);
        return;
    }
    const std::size_t part = (length / threads + 4095) & ~std::size_t(4095);
    std::vector<std::thread> copying;
    for (std::size_t start = part; start < length; start += part)
        copying.push_back(
            beside([=] { std::memcpy(to + start, from + start, std::min(part, length - start)); }));
    std::memcpy(to, from, std::min(part, length));
    for (std::thread& thread : copying) {
        if (thread.joinable())
            thread.join();
    }
}

/// The memory file that the suite makes for pictures of `length` bytes, mapped for writing; empty if the
/// suite gave none.
MemoryFile askForFile(int socket, quint64 serial, std::size_t length)
{
    const FileAsk ask{serial, ReplyStatus::asksForFile, 0, length, 0};
    FileAsk given{};
    PassedDescriptors passed;
    if (sendAll(socket, bytesOf(ask)) != Received::all ||
        receiveAll(socket, reinterpret_cast<char*>(&given), sizeof given, &passed) != Received::all)
        return {};
    MemoryFile file(passed.take());
    if (!file.mapForWriting(length))
        return {};
    return file;
}

} // namespace

void keepPictureMemory()
{
    // Beyond it, memory goes back to the system.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

SpareMapping::SpareMapping(int file) : file_(file)
{
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0)
        return;
    length_ = std::size_t(status.st_size);
    mapping_ = beside([this] { file_.mapForWriting(length_); });
}

SpareMapping::~SpareMapping()
{
    if (mapping_.joinable())
        mapping_.join();
}

MemoryFile SpareMapping::take()
{
    if (mapping_.joinable())
        mapping_.join();
    return std::move(file_);
}

ReplyPixels replyPixels(SpareMapping& spare, const QList<QImage>& given, int socket, quint64 serial)
{
    ReplyPixels reply;
    QList<QImage> pictures = given;
    std::size_t length = 0;
    for (QImage& picture : pictures) {
        if (!carried(picture.format()))
            picture = picture.convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull())
            throw std::bad_alloc();
        reply.heads.push_back({picture.width(), picture.height(), qint32(picture.bytesPerLine()),
                               qint32(picture.format()), length});
        length = std::size_t(alignedEnd(length + std::size_t(picture.sizeInBytes())));
    }
    if (length == 0)
        return reply;
    if (length > mostPixelBytes)
        throw std::bad_alloc();
    MemoryFile file;
    if (fitsSpare(spare.length(), length)) {
        file = spare.take();
        reply.in = file.address() != nullptr ? PixelsIn::spareFile : PixelsIn::nowhere;
    }
    if (reply.in == PixelsIn::nowhere) {
        file = askForFile(socket, serial, length);
        if (!file)
            throw std::bad_alloc();
        reply.in = PixelsIn::askedFile;
    }
    for (qsizetype i = 0; i < pictures.size(); ++i)
        copyBeside(static_cast<char*>(file.address()) + reply.heads[std::size_t(i)].offset,
                   pictures[i].constBits(), std::size_t(pictures[i].sizeInBytes()));
    // The suite seals the file against writing, which it cannot while it is mapped here for writing, and
    // nothing of it is kept here once the suite holds it.
    file.release();
    return reply;
}

} // namespace platform::decoder_messages

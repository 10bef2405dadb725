#include "platform/decoder/reply_check.h"

#include <atomic>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>

namespace platform::decoder_messages {
namespace {

/// Pictures that share one mapping of a memory file; the last one to go unmaps it.
struct SharedMapping {
    void* address;
    std::size_t length;
    std::atomic<int> users;

    static void release(void* info)
    {
        auto* mapping = static_cast<SharedMapping*>(info);
        if (mapping->users.fetch_sub(1) == 1) {
            munmap(mapping->address, mapping->length);
            delete mapping;
        }
    }
};

/// The formats that the decoder's kinds give: 32 bits a pixel, and no colour table to send.
bool knownFormat(qint32 format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

/// The bytes of a picture whose head is sound, where it ends in the file; nothing if it is not sound.
std::optional<quint64> endOf(const PictureHead& head)
{
    if (head.width <= 0 || head.height <= 0 || head.width > longestSide || head.height > longestSide ||
        qint64(head.width) * head.height > mostPixels || !knownFormat(head.format) ||
        head.bytesPerLine < 4 * qint64(head.width) || head.bytesPerLine % 4 != 0 || head.offset % 4 != 0 ||
        head.offset > mostPixelBytes)
        return std::nullopt;
    return head.offset + quint64(head.bytesPerLine) * quint64(head.height);
}

constexpr quint64 page = 4096;

} // namespace

bool believable(const ReplyHead& head)
{
    return head.status == ReplyStatus::replied && head.pictureCount <= mostPictures &&
           head.dataLength <= longestData && head.inSpareFile <= 1;
}

std::optional<QList<QImage>> picturesOfReply(const ReplyHead& head, std::span<const PictureHead> heads,
                                             MemoryFile file, PixelFile origin)
{
    if (!believable(head) || heads.size() != head.pictureCount ||
        (head.inSpareFile != 0) != (origin == PixelFile::spare))
        return std::nullopt;
    if (heads.empty())
        return file ? std::nullopt : std::optional(QList<QImage>());

    quint64 needed = 0;
    quint64 pixelBytes = 0;
    for (const PictureHead& picture : heads) {
        const std::optional<quint64> end = endOf(picture);
        if (!end)
            return std::nullopt;
        needed = std::max(needed, *end);
        pixelBytes += *end - picture.offset;
        if (pixelBytes > mostPixelBytes)
            return std::nullopt;
    }

    // Only a memory file that can no longer shrink may lie under the pictures: cut short, it would end the
    // suite on its first read past the end.
    const int seals = file ? fcntl(file.descriptor(), F_GET_SEALS) : -1;
    struct stat status {};
    if (seals < 0 || (seals & F_SEAL_SHRINK) == 0 || fstat(file.descriptor(), &status) != 0)
        return std::nullopt;
    const auto length = quint64(status.st_size);
    // A new file is as long as its pictures; the spare was the suite's own, made for pictures such as the
    // last.
    const bool fitting = origin == PixelFile::received
                             ? length >= needed && length <= (needed + page - 1) / page * page
                             : length >= needed && length - needed <= length / 4 + page;
    if (!fitting)
        return std::nullopt;

    // Sealing fails while the decoder keeps a mapping for writing. A file that the decoder sealed against
    // writing itself is as good.
    fcntl(file.descriptor(), F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SEAL);
    const int sealed = fcntl(file.descriptor(), F_GET_SEALS);
    if (sealed < 0 || (sealed & (F_SEAL_WRITE | F_SEAL_SHRINK)) != (F_SEAL_WRITE | F_SEAL_SHRINK))
        return std::nullopt;
    // The suite's own spare file may be mapped already, for reading only.
    if (file.mappedLength() < needed && !file.mapForReading(std::size_t(needed)))
        throw std::bad_alloc();

    auto* mapping = new SharedMapping{file.address(), file.mappedLength(), int(heads.size())};
    file.takeMapping();
    const auto* pixels = static_cast<const uchar*>(mapping->address);
    QList<QImage> pictures;
    pictures.reserve(qsizetype(heads.size()));
    for (const PictureHead& picture : heads)
        pictures << QImage(pixels + picture.offset, picture.width, picture.height, picture.bytesPerLine,
                           QImage::Format(picture.format), &SharedMapping::release, mapping);
    return pictures;
}

} // namespace platform::decoder_messages

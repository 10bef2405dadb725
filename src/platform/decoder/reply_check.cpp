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

/// The bytes of a picture whose head is sound; nothing if it is not sound. Where it lies is checked apart.
std::optional<quint64> bytesOf(const PictureHead& head)
{
    if (head.width <= 0 || head.height <= 0 || head.width > longestSide || head.height > longestSide ||
        qint64(head.width) * head.height > mostPixels || !carried(head.format) ||
        head.bytesPerLine < 4 * qint64(head.width) || head.bytesPerLine % 4 != 0)
        return std::nullopt;
    return quint64(head.bytesPerLine) * quint64(head.height);
}

} // namespace

bool believable(const ReplyHead& head)
{
    return head.status == ReplyStatus::replied && head.pictureCount <= mostPictures &&
           head.dataLength <= longestData && head.pixelsIn <= PixelsIn::askedFile;
}

std::optional<QList<QImage>> picturesOfReply(const ReplyHead& head, std::span<const PictureHead> heads,
                                             MemoryFile file, PixelFile origin)
{
    const PixelsIn expected = heads.empty()                ? PixelsIn::nowhere
                              : origin == PixelFile::spare ? PixelsIn::spareFile
                                                           : PixelsIn::askedFile;
    if (!believable(head) || heads.size() != head.pictureCount || head.pixelsIn != expected)
        return std::nullopt;
    if (heads.empty())
        return file ? std::nullopt : std::optional(QList<QImage>());

    // Packed from the start, each picture where the one before ends: a gap anywhere, which could place a
    // picture far into a sparse file whose pages the suite would then hold, is refused, and no offset is
    // added to before it is known to be the one expected, so none can wrap.
    // All of them packed take no more than the largest picture, as much as a file asked for may hold.
    quint64 needed = 0;
    for (const PictureHead& picture : heads) {
        const std::optional<quint64> bytes = bytesOf(picture);
        if (!bytes || picture.offset != needed)
            return std::nullopt;
        needed = alignedEnd(picture.offset + *bytes);
        if (needed > mostPixelBytes)
            return std::nullopt;
    }

    // Only a memory file that can no longer shrink may lie under the pictures: cut short, it would end the
    // suite on its first read past the end.
    const int seals = file ? fcntl(file.descriptor(), F_GET_SEALS) : -1;
    struct stat status {};
    if (seals < 0 || (seals & F_SEAL_SHRINK) == 0 || fstat(file.descriptor(), &status) != 0)
        return std::nullopt;
    const auto length = quint64(status.st_size);
    // The file asked for is exactly as long as the pictures, which the decoder said it needed; the spare was
    // the suite's own, made for pictures such as the last.
    const bool fitting = origin == PixelFile::asked ? length == needed : fitsSpare(length, needed);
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

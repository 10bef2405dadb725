// The suite's checks of a decoder's reply, tried on forged replies without a process: nothing that the heads
// and the file do not bear out is believed, and what is believed cannot be changed from outside.

#include "platform/decoder/reply_check.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using namespace platform::decoder_messages;
using platform::MemoryFile;

/// A 4 x 3 picture, each pixel its own.
QImage painted()
{
    QImage picture(4, 3, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(10 * x, 20 * y, 7, 200));
    }
    return picture;
}

/// A reply as a sound decoder makes it, for a test to spoil.
struct Forged {
    ReplyHead head{1, ReplyStatus::replied, 1, 0, PixelsIn::askedFile, 0};
    std::vector<PictureHead> heads{{4, 3, 16, QImage::Format_ARGB32, 0}};
    std::size_t length = 64;
    MemoryFile file;
    PixelFile origin = PixelFile::asked;
};

/// The file of `forged`, with the painted picture at the first head's place, written and unmapped.
MemoryFile written(const Forged& forged)
{
    MemoryFile file = MemoryFile::make(forged.length);
    const QImage picture = painted();
    EXPECT_EQ(pwrite(file.descriptor(), picture.constBits(), std::size_t(picture.sizeInBytes()), 0),
              picture.sizeInBytes());
    return file;
}

TEST(DecoderReply, BelievesOnlyWhatItsHeadsAndFileBearOut)
{
    const struct {
        const char* name;
        std::function<void(Forged&)> spoil;
    } cases[] = {
        {"no side", [](Forged& f) { f.heads[0].width = 0; }},
        {"a side over the limit", [](Forged& f) { f.heads[0].height = 32768; }},
        {"an area over the limit",
         [](Forged& f) {
             f.heads[0] = {16384, 16384, 4 * 16384, QImage::Format_ARGB32, 0};
         }},
        {"the sides of the issue's GIF head",
         [](Forged& f) {
             f.heads[0] = {1048576, 16384, 4 * 1048576, QImage::Format_ARGB32, 0};
         }},
        {"a stride under a row", [](Forged& f) { f.heads[0].bytesPerLine = 12; }},
        {"a stride out of step", [](Forged& f) { f.heads[0].bytesPerLine = 18; }},
        {"a format with a colour table", [](Forged& f) { f.heads[0].format = QImage::Format_Indexed8; }},
        {"no format at all", [](Forged& f) { f.heads[0].format = 999; }},
        {"an offset past the end", [](Forged& f) { f.heads[0].offset = 1 << 20; }},
        {"an offset out of step", [](Forged& f) { f.heads[0].offset = 2; }},
        {"more pictures than heads", [](Forged& f) { f.head.pictureCount = 2; }},
        {"more pictures than any reply holds",
         [](Forged& f) {
             f.head.pictureCount = mostPictures + 1;
             f.heads.resize(f.head.pictureCount, f.heads[0]);
         }},
        {"two of the largest pictures",
         [](Forged& f) {
             const PictureHead largest{16000, 16000, 4 * 16000, QImage::Format_ARGB32, 0};
             f.heads = {largest, largest};
             f.head.pictureCount = 2;
             f.length = std::size_t(4) * 16000 * 16000;
         }},
        {"more data than any file read", [](Forged& f) { f.head.dataLength = longestData + 1; }},
        {"a file shorter than its pictures", [](Forged& f) { f.length = 32; }},
        {"a file far longer than its pictures", [](Forged& f) { f.length = std::size_t{1} << 46; }},
        {"pixels said to be in the spare file", [](Forged& f) { f.head.pixelsIn = PixelsIn::spareFile; }},
        {"pixels said to lie nowhere", [](Forged& f) { f.head.pixelsIn = PixelsIn::nowhere; }},
        {"pixels said to lie beyond every file", [](Forged& f) { f.head.pixelsIn = PixelsIn(3); }},
        {"a status of its own", [](Forged& f) { f.head.status = ReplyStatus(7); }},
        {"no file", [](Forged& f) { f.file = {}; }},
        {"a file on disk",
         [](Forged& f) {
             const QString path = support::writeFile(support::homePath("pixels"), QByteArray(64, '\0'));
             f.file = MemoryFile(open(path.toLocal8Bit(), O_RDWR | O_CLOEXEC));
         }},
        {"a memory file that can still shrink",
         [](Forged& f) {
             f.file = MemoryFile(memfd_create("unsealed", MFD_CLOEXEC | MFD_ALLOW_SEALING));
             EXPECT_EQ(ftruncate(f.file.descriptor(), 64), 0);
         }},
        {"a memory file that is still mapped for writing",
         [](Forged& f) { EXPECT_TRUE(f.file.mapForWriting(f.length)); }},
    };
    const support::Sandbox sandbox;
    for (const auto& [name, spoil] : cases) {
        Forged forged;
        forged.file = written(forged);
        spoil(forged);
        if (forged.file && forged.length != 64 && fcntl(forged.file.descriptor(), F_GET_SEALS) >= 0)
            forged.file = MemoryFile::make(forged.length);
        // A mapping that the spoiling made stays, so that the file cannot be sealed.
        void* kept = forged.file.takeMapping();
        EXPECT_FALSE(picturesOfReply(forged.head, forged.heads, std::move(forged.file), forged.origin))
            << name;
        if (kept != nullptr)
            munmap(kept, forged.length);
    }

    Forged sound;
    const std::optional<QList<QImage>> pictures =
        picturesOfReply(sound.head, sound.heads, written(sound), sound.origin);
    ASSERT_TRUE(pictures);
    ASSERT_EQ(pictures->size(), 1);
    EXPECT_EQ(pictures->front(), painted());
}

TEST(DecoderReply, KeepsPicturesThatNoOneElseCanChange)
{
    Forged forged;
    MemoryFile file = written(forged);
    const int decoders = dup(file.descriptor());
    std::optional<QList<QImage>> pictures =
        picturesOfReply(forged.head, forged.heads, std::move(file), forged.origin);
    ASSERT_TRUE(pictures);

    // The decoder's own descriptor can neither write the file nor map it for writing.
    const char scribble[16] = {};
    EXPECT_LT(pwrite(decoders, scribble, sizeof scribble, 0), 0);
    EXPECT_EQ(mmap(nullptr, 64, PROT_READ | PROT_WRITE, MAP_SHARED, decoders, 0), MAP_FAILED);
    close(decoders);
    EXPECT_EQ(pictures->front(), painted());

    // The suite's own change is made to a copy: the pixels lie in memory that it only reads.
    QImage& picture = pictures->front();
    const uchar* mapped = picture.constBits();
    picture.setPixel(0, 0, qRgba(1, 2, 3, 4));
    EXPECT_NE(picture.constBits(), mapped);
    EXPECT_EQ(picture.pixel(0, 0), qRgba(1, 2, 3, 4));
}

} // namespace

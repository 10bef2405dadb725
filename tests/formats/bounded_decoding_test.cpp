// The loaders that decode in the decoder process give what the same loaders give in this one, and refuse a
// file that holds the process too long as too large.

#include "formats/animated_cursor.h"
#include "formats/bmp_writer.h"
#include "formats/bounded_decoding.h"
#include "formats/icon_writer.h"
#include "formats/picture_loader.h"
#include "formats/pictures.h"
#include "metafiles.h"
#include "platform/decoder_process.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace formats;
using support::homePath;
using support::writeFile;

QByteArray cursor(int hotspotX, int depth)
{
    return cursorFromIcon(encodeIcon(gradient(32, 32), depth), {hotspotX, 7});
}

/// A picture of each kind, and files that each loader refuses for a reason of its own.
QStringList files()
{
    using namespace metafiles;
    const QString fifo = homePath("pipe.bmp");
    EXPECT_EQ(mkfifo(fifo.toLocal8Bit(), 0600), 0);
    return {
        writeFile(homePath("photo.bmp"), encodeBmp(gradient(301, 203))),
        writeFile(homePath("icon.ico"), encodeIcon(gradient(32, 32), 24)),
        writeFile(homePath("pointer.cur"), cursor(5, 8)),
        writeFile(homePath("moving.ani"), encodeAnimatedCursor({cursor(1, 24), cursor(9, 4)}, 7)),
        writeFile(homePath("drawing.wmf"),
                  placeable({0, 0, 120, 80}, 96, brush(red) + use(0) + rectangle(10, 10, 60, 50))),
        writeFile(homePath("short.bmp"), encodeBmp(gradient(40, 40)).left(60)),
        writeFile(homePath("notes.txt"), "notes"),
        homePath("missing.bmp"),
        fifo,
        "/dev/zero",
    };
}

/// A progressive JPEG of a picture 32767 x 7812 whose scans hold no data. It is about a kilobyte long, and
/// each scan costs the decoder a pass over the whole picture.
QByteArray emptyProgressiveScans(int scans)
{
    // A Huffman table of one code, one bit long, for the value 0.
    const QByteArray table = QByteArray::fromHex("01") + QByteArray(16, '\0');
    QByteArray jpeg = QByteArray::fromHex("ffd8ffdb004300") + QByteArray(64, '\1');
    jpeg += QByteArray::fromHex("ffc2000b081e847fff01011100");
    jpeg += QByteArray::fromHex("ffc4001400") + table + QByteArray::fromHex("ffc4001410") + table;
    jpeg += QByteArray::fromHex("ffda000801010000000000000000");
    for (int scan = 0; scan < scans; ++scan)
        jpeg += QByteArray::fromHex("ffda0008010100013f0000");
    return jpeg + QByteArray::fromHex("ffd9");
}

TEST(BoundedDecoding, GivesWhatTheLoadersGiveInProcess)
{
    for (const QString& path : files()) {
        SCOPED_TRACE(path.toStdString());
        const LoadResult picture = bounded::loadPicture(path, Qt::green);
        const LoadResult inProcess = loadPicture(path, Qt::green);
        EXPECT_EQ(picture.error, inProcess.error);
        EXPECT_EQ(picture.picture, inProcess.picture);
        EXPECT_EQ(bounded::loadPictureWithAlpha(path).picture, loadPictureWithAlpha(path).picture);

        const Icon icon = bounded::loadIcon(path);
        EXPECT_EQ(icon.error, loadIcon(path).error);
        EXPECT_EQ(icon.picture, loadIcon(path).picture);
        EXPECT_EQ(icon.hotspot, loadIcon(path).hotspot);

        const IconFile file = bounded::loadIconFile(path);
        EXPECT_EQ(file.error, loadIconFile(path).error);
        EXPECT_EQ(file.bytes, loadIconFile(path).bytes);
        EXPECT_EQ(bounded::encodeAnimatedCursor({file.bytes, file.bytes}, 5).bytes,
                  encodeAnimatedCursor({file.bytes, file.bytes}, 5));

        const AnimatedCursor animation = bounded::loadAnimatedCursor(path);
        const AnimatedCursor expected = loadAnimatedCursor(path);
        EXPECT_EQ(animation.error, expected.error);
        ASSERT_EQ(animation.steps.size(), expected.steps.size());
        for (qsizetype i = 0; i < expected.steps.size(); ++i) {
            EXPECT_EQ(animation.steps[i].picture, expected.steps[i].picture);
            EXPECT_EQ(animation.steps[i].hotspot, expected.steps[i].hotspot);
            EXPECT_EQ(animation.steps[i].duration, expected.steps[i].duration);
        }
    }
}

TEST(BoundedDecoding, RefusesAPictureThatTakesTooLongAsTooLarge)
{
    // A 1 KB JPEG of a huge picture with a hundred empty scans: seconds of processor time in process.
    platform::setDecoderLimits({std::chrono::seconds(1), std::chrono::seconds(60)});
    const LoadResult slow =
        bounded::loadPicture(writeFile(homePath("scans.jpg"), emptyProgressiveScans(100)));
    platform::setDecoderLimits(platform::defaultDecoderLimits);
    EXPECT_EQ(slow.error, LoadError::tooLarge);
    EXPECT_TRUE(bounded::loadPicture(writeFile(homePath("next.bmp"), encodeBmp(gradient(8, 8)))));
}

} // namespace

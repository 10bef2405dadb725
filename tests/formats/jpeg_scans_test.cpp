// A JPEG whose scans could not carry a picture is refused before it is decoded; real pictures, progressive,
// flat or not, are read.

#include "formats/bounded_decoding.h"
#include "formats/jpeg_scans.h"
#include "formats/picture_loader.h"
#include "formats/pictures.h"
#include "platform/file_icon.h"
#include "support/sandbox.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

using namespace formats;

QByteArray jpeg(const QImage& picture, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(picture));
    return bytes;
}

const QByteArray endOfImage = QByteArray::fromHex("ffd9");

/// The file with `scan` put `times` more before its end.
QByteArray withScans(const QByteArray& file, const QByteArray& scan, int times)
{
    EXPECT_TRUE(file.endsWith(endOfImage));
    return file.chopped(2) + scan.repeated(times) + endOfImage;
}

/// The last scan of a file, its header and its data.
QByteArray lastScan(const QByteArray& file)
{
    return file.sliced(file.lastIndexOf("\xFF\xDA")).chopped(2);
}

/// A refinement of the first component's every coefficient but the first, with no data at all.
const QByteArray emptyRefinement = QByteArray::fromHex("ffda0008010100013f10");

TEST(JpegScans, RefusesAFileWhoseScansCannotCarryAPictureBeforeDecodingIt)
{
    QImage flat(640, 480, QImage::Format_RGB32);
    flat.fill(qRgb(128, 128, 128));
    const QByteArray photo = jpeg(gradient(640, 480), true);
    QByteArray strayBytes = withScans(photo, emptyRefinement, 100);
    // A decoder skips what stands between two markers, with a warning.
    strayBytes.insert(strayBytes.indexOf("\xFF\xDA"), "\x01\x02\x03");

    const struct {
        const char* name;
        QByteArray bytes;
        int scans; ///< Up to the first that is one too many.
        bool refused;
    } cases[] = {
        {"baseline", jpeg(gradient(640, 480), false), 1, false},
        {"progressive", photo, 10, false},
        {"flat and progressive", jpeg(flat, true), 10, false},
        {"501 scans with data", withScans(photo, lastScan(photo), 491), 501, true},
        {"100 empty scans", withScans(photo, emptyRefinement, 100), 73, true},
        {"100 empty scans behind stray bytes", strayBytes, 73, true},
        {"20,000 empty scans", withScans(photo, emptyRefinement, 20'000), 73, true},
        {"20,000 scans with data", withScans(photo, lastScan(photo), 20'000), 501, true},
    };
    for (const auto& [name, bytes, scans, refused] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(countJpegScans(bytes).scans, scans);
        const LoadError expected = refused ? LoadError::damaged : LoadError::none;
        EXPECT_EQ(decodePicture(bytes).error, expected);
        EXPECT_EQ(loadPictureApart(support::writeFile(support::homePath("scans.jpg"), bytes)).error,
                  expected);
    }
}

TEST(JpegScans, AreCountedBeforeADesktopEntrysPictureIsDecoded)
{
    constexpr int side = 32;
    const auto entryNaming = [](const QString& name, const QByteArray& picture) {
        const QString path = support::writeFile(support::homePath(name + ".jpg"), picture);
        return platform::fileTypeIcon(
            support::writeFile(support::homePath(name + ".desktop"),
                               "[Desktop Entry]\nType=Application\nName=a\nExec=true\nIcon=" + path.toUtf8()),
            side);
    };
    const QByteArray photo = jpeg(gradient(side, side), true);
    const QImage typeIcon = entryNaming("missing", {});
    EXPECT_NE(entryNaming("photo", photo), typeIcon);
    EXPECT_EQ(entryNaming("scans", withScans(photo, emptyRefinement, 20'000)), typeIcon);
}

} // namespace

// The picture by which the desktop shows a file, on a desktop that names no icon theme.

#include "platform/file_icon.h"
#include "support/sandbox.h"

#include <QIcon>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>

namespace {

using namespace support;

constexpr int side = 32;

// The programs vet an entry's picture by the picture formats' own rules, which this program lacks: without a
// check no picture would be decoded. This one lets through pictures of the tests' size only.
[[maybe_unused]] const bool entryPicturesChecked = platform::checkEntryPicturesWith(
    [](const QByteArray& bytes, const QByteArray&) -> std::optional<QByteArray> {
        const QSize size = QImage::fromData(bytes).size();
        if (size.width() > side || size.height() > side)
            return std::nullopt;
        return bytes;
    });

QImage pattern(int seed)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y, qRgba(8 * x, 8 * y, seed, x == y ? 0 : 255));
    }
    return picture;
}

QString writePicture(const QString& path, const QImage& picture)
{
    writeFile(path, {});
    EXPECT_TRUE(picture.save(path, "PNG"));
    return path;
}

/// The installed theme's own file for the type.
QImage themePicture(const QString& name)
{
    return QImage("/usr/share/icons/Adwaita/32x32/mimetypes/" + name + ".png");
}

QString writeEntry(const QString& name, const QByteArray& lines)
{
    return writeFile(homePath(name + ".desktop"),
                     "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=true\n" + lines);
}

TEST(FileTypeIcon, ComesFromTheInstalledThemesOrADesktopEntrysOwnIcon)
{
    writePicture(homePath(".local/share/icons/hicolor/32x32/apps/lumquist-sample.png"), pattern(1));
    const QString picture = writePicture(homePath("my pictures/sample.png"), pattern(2));
    const QImage text = themePicture("text-x-generic");

    const std::pair<QString, QImage> cases[] = {
        {builtPath("fix"), themePicture("application-x-executable")},
        {writeFile(homePath("notes.txt"), "notes"), text},
        {picture, themePicture("image-x-generic")},
        {writeFile(homePath("drawing.wmf"), QByteArray::fromHex("d7cdc69a0000") + QByteArray(40, '\0')),
         themePicture("image-x-generic")},
        {writeEntry("themed", "Icon=lumquist-sample\n"), pattern(1)},
        {writeEntry("drawn", " Icon = " + homePath("my\\spictures/sample.png").toUtf8() + "\n"), pattern(2)},
        {writeEntry("unknown", "Icon=lumquist-missing\n"), text},
        {writeEntry("missing", "Icon=" + homePath("gone.png").toUtf8() + "\n"), text},
        {writeEntry("elsewhere", "Icon[de]=lumquist-sample\n[Desktop Action a]\nIcon=lumquist-sample\n"),
         text},
    };
    for (const auto& [path, expected] : cases) {
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(platform::fileTypeIcon(path, side),
                  expected.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << qPrintable(path);
    }
    // What the rest of the suite draws stays as the desktop has it.
    EXPECT_EQ(QIcon::themeName(), "");
}

TEST(FileTypeIcon, ReadsTheEntrysOwnPictureWhileTheWindowsGoOn)
{
    const QString picture = writePicture(homePath("own.png"), pattern(2));
    const QString entry = writeEntry("drawn", "Icon=" + picture.toUtf8() + "\n");
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    EXPECT_EQ(platform::fileTypeIcon(entry, side),
              pattern(2).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_TRUE(answered);
}

TEST(FileTypeIcon, IsNeverReadFromADeviceOrAPipe)
{
    const QString pipe = homePath("pipe.png");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit(), 0600), 0);
    const QString pipedEntry = homePath("itself a pipe.desktop");
    ASSERT_EQ(mkfifo(pipedEntry.toLocal8Bit(), 0600), 0);
    const QImage text = themePicture("text-x-generic").convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // Either would wait for good: a terminal's master end and a pipe give no end of the file.
    for (const QString& entry :
         {writeEntry("terminal", "Icon=/dev/ptmx\n"), writeEntry("piped", "Icon=" + pipe.toUtf8())})
        EXPECT_EQ(platform::fileTypeIcon(entry, side), text) << qPrintable(entry);
    EXPECT_FALSE(platform::fileTypeIcon(pipedEntry, side).isNull());
}

} // namespace

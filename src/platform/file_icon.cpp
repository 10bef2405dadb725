// Looks a file's type up in the icon themes, and a desktop entry's own icon.

#include "platform/file_icon.h"

#include "platform/decode_beside.h"
#include "platform/decoder/decoder_side.h"
#include "platform/decoder/suite_side.h"
#include "platform/readable_file.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QStandardPaths>
#include <QStyle>

namespace platform {
namespace {

/// A theme that names every common type, for the themes that stop short of it, such as hicolor.
constexpr char fullTheme[] = "Adwaita";

/// Where a desktop without a desktop environment would not look: the icons folder of each data folder.
QStringList installedThemeFolders()
{
    QStringList folders = QIcon::themeSearchPaths();
    folders << QDir::home().filePath(".icons");
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath("icons");
    folders.removeDuplicates();
    return folders;
}

/// While it lives, icons come from the installed themes, as on a desktop that names its theme. It puts back
/// what it found, so that the rest of the suite keeps drawing its own pictures where it did.
class InstalledThemes {
public:
    InstalledThemes()
    {
        // Before the folders: setting those forgets the themes read so far, with the fallback they were
        // given.
        if (fallback_.isEmpty() || fallback_ == "hicolor")
            QIcon::setFallbackThemeName(fullTheme);
        QIcon::setThemeSearchPaths(installedThemeFolders());
        if (theme_.isEmpty())
            QIcon::setThemeName("hicolor");
    }

    ~InstalledThemes()
    {
        QIcon::setFallbackThemeName(fallback_);
        QIcon::setThemeSearchPaths(folders_);
        if (theme_.isEmpty())
            QIcon::setThemeName({});
    }

    InstalledThemes(const InstalledThemes&) = delete;
    InstalledThemes& operator=(const InstalledThemes&) = delete;

private:
    const QString theme_ = QIcon::themeName();
    const QString fallback_ = QIcon::fallbackThemeName();
    const QStringList folders_ = QIcon::themeSearchPaths();
};

QIcon themeIcon(const QString& name)
{
    // Unasked, the theme would shorten a name that it lacks until something else matched.
    return !name.isEmpty() && QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
}

/// The value with its escapes undone: "\s" is a blank.
QString unescaped(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar escaped = value[++i];
        text += escaped == 's'   ? QChar(' ')
                : escaped == 'n' ? QChar('\n')
                : escaped == 't' ? QChar('\t')
                : escaped == 'r' ? QChar('\r')
                                 : escaped;
    }
    return text;
}

/// The "Icon" of a desktop entry's main group: a theme's icon name or a picture's full path.
QString entryIconName(const QString& path)
{
    // An entry is a few lines long; a large file that only bears the name is not read whole.
    constexpr qint64 longestEntry = 64 * 1024;
    bool inMainGroup = false;
    for (const QByteArray& bytes : ReadableFile(path).readStart(longestEntry).split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.section('=', 0, 0).trimmed() == "Icon")
            return unescaped(line.section('=', 1).trimmed());
    }
    return {};
}

constexpr char entryPictureKind[] = "entry picture";

EntryPictureCheck entryPictureCheck = nullptr;

/// What one entry's picture may take, its file with it: an icon needs far less, and a picture that needs more
/// fails to be allocated, so that none comes back.
constexpr std::size_t entryPictureMemory = std::size_t{1} << 30;

/// Enough for each of Qt's readers to recognise its kind.
constexpr qint64 recognisedLength = 4096;

/// In the decoder process: the picture in the file passed, drawn at the size it is wanted where its kind
/// allows.
DecoderReply serveEntryPicture(const DecoderCall& call)
{
    int side = 0;
    QDataStream in(call.arguments);
    in >> side;
    // Any file at all can be named: only one that starts as a picture is read further.
    QByteArray start = readStartOf(call.file, recognisedLength);
    QBuffer startBuffer(&start);
    startBuffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&startBuffer);
    if (format.isEmpty())
        return {};
    // The largest file that Qt's readers would take.
    constexpr qint64 longestPicture = qint64{1} << 30;
    const QByteArray whole = readStartOf(call.file, longestPicture);
    // Nothing is decoded unless something vets it. What the check gives may be the whole file's bytes, not
    // copied.
    std::optional<QByteArray> bytes =
        entryPictureCheck != nullptr ? entryPictureCheck(whole, format) : std::nullopt;
    if (!bytes)
        return {};
    QBuffer file(&*bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file, format);
    if (reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(reader.size().scaled(side, side, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    return {{}, picture.isNull() ? QList<QImage>{} : QList<QImage>{picture}};
}

[[maybe_unused]] const bool registered =
    registerDecoderRequest(entryPictureKind, serveEntryPicture, entryPictureMemory);

/// A picture that an entry names by its path can be any file at all, so it is read as the suite reads every
/// picture: beside the interface thread, in the decoder process.
QIcon entryIcon(const QString& path, int side)
{
    const QString name = entryIconName(path);
    if (!QDir::isAbsolutePath(name))
        return themeIcon(name);
    const QImage picture = decodeBeside([&name, side] {
        const ReadableFile file(name);
        if (file.status() != ReadableFile::Status::opened)
            return QImage();
        QByteArray request;
        QDataStream out(&request, QIODevice::WriteOnly);
        out << side;
        return askDecoder(entryPictureKind, request, file.descriptor()).reply.pictures.value(0);
    });
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

QIcon iconFor(const QFileInfo& file, int side)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    if (type.inherits("application/x-desktop")) {
        if (const QIcon own = entryIcon(file.filePath(), side); !own.isNull())
            return own;
    }
    for (const QString& name : {type.iconName(), type.genericIconName()}) {
        if (const QIcon icon = themeIcon(name); !icon.isNull())
            return icon;
    }
    return QApplication::style()->standardIcon(file.isDir() ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
}

} // namespace

bool checkEntryPicturesWith(EntryPictureCheck check)
{
    entryPictureCheck = check;
    return true;
}

QImage fileTypeIcon(const QString& path, int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const InstalledThemes themes;
    // A pixmap of its own asking would follow the screen's scale.
    const QPixmap icon = iconFor(QFileInfo(path), side).pixmap(picture.size(), 1.0);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(picture.rect(), icon);
    painter.end();
    return picture;
}

} // namespace platform

// Looks a file's type up in the icon theme.

#include "platform/file_icon.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QStyle>

namespace platform {
namespace {

QIcon iconFor(const QFileInfo& file)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    for (const QString& name : {type.iconName(), type.genericIconName()}) {
        // Unasked, the theme would shorten a name that it lacks until something else matched.
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    }
    return QApplication::style()->standardIcon(file.isDir() ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
}

} // namespace

QImage fileTypeIcon(const QString& path, int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // A pixmap of its own asking would follow the screen's scale.
    const QPixmap icon = iconFor(QFileInfo(path)).pixmap(picture.size(), 1.0);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(picture.rect(), icon);
    painter.end();
    return picture;
}

} // namespace platform

#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVariant>

namespace platform {
namespace {

constexpr char programFolderProperty[] = "programFolder";

bool isUserVolume(const QStorageInfo& volume)
{
    const QString root = volume.rootPath();
    const bool whereUsersMount =
        root.startsWith("/media/") || root.startsWith("/run/media/") || root.startsWith("/mnt");
    const bool onDisk = volume.device().startsWith("/dev/") && !volume.device().startsWith("/dev/loop");
    return (whereUsersMount || onDisk) && QFileInfo(root).isDir() && QFileInfo(root).isReadable();
}

} // namespace

QString programFolder()
{
    const QString chosen = qApp->property(programFolderProperty).toString();
    return chosen.isEmpty() ? QCoreApplication::applicationDirPath() : chosen;
}

void setProgramFolder(const QString& path)
{
    qApp->setProperty(programFolderProperty, path);
}

QString programFile(const QString& name)
{
    return QDir(programFolder()).filePath(name);
}

bool programFileExists(const QString& name)
{
    return QFileInfo(programFile(name)).isFile();
}

QString userFile(const QString& name)
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quellmoor");
    folder.mkpath(".");
    return folder.filePath(name);
}

QString keptFile(const QString& name)
{
    return QFileInfo(programFolder()).isWritable() ? programFile(name) : userFile(name);
}

QStringList drives()
{
    QStringList roots{QDir::homePath(), QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (isUserVolume(volume))
            roots << volume.rootPath();
    }
    roots.removeDuplicates();
    return roots;
}

QString driveOf(const QString& folder)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    QString nearest = QDir::rootPath();
    for (const QString& root : drives()) {
        const bool holds = path == root || path.startsWith(root.endsWith('/') ? root : root + '/');
        if (holds && root.size() > nearest.size())
            nearest = root;
    }
    return nearest;
}

} // namespace platform

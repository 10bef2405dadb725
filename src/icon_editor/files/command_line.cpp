// Turns the text of the command line into the path of a file.

#include "icon_editor/files/command_line.h"

#include <QDir>

namespace icon_editor {
namespace {

constexpr QLatin1StringView openSwitch("/open ");

QString nameOnDisk(const QDir& folder, const QString& name)
{
    if (folder.exists(name))
        return name;
    for (const QString& entry :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString CommandLinePath(const QString& commandLine)
{
    if (QStringList{"qv", "qm", "qb"}.contains(commandLine))
        return {};
    const bool hasSwitch = commandLine.startsWith(openSwitch, Qt::CaseInsensitive);
    const QString path = hasSwitch ? commandLine.sliced(openSwitch.size()) : commandLine;
    return path.isEmpty() ? path : LongFileName(path);
}

QString LongFileName(const QString& path)
{
    const QString fullPath = path.startsWith('/') ? path : QDir::currentPath() + '/' + path;
    QString found;
    // ".." stays: behind a link it does not lead back to the folder before it.
    for (const QString& name : fullPath.split('/', Qt::SkipEmptyParts)) {
        if (name != ".")
            found += '/' + nameOnDisk(QDir(found + '/'), name);
    }
    return found.isEmpty() ? QDir::rootPath() : found;
}

bool opensAsPicture(const QString& path)
{
    constexpr int endingLength = 3;
    return QStringList{"ico", "jpg", "gif", "bmp", "cur"}.contains(path.right(endingLength),
                                                                   Qt::CaseInsensitive);
}

} // namespace icon_editor

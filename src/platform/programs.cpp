#include "platform/programs.h"

#include "platform/folders.h"

#include <QFileInfo>
#include <QProcess>

namespace platform {

QString findProgram(const QString& name)
{
    for (const QString& candidate : {name, QFileInfo(name).completeBaseName()}) {
        if (programFileExists(candidate))
            return programFile(candidate);
    }
    return {};
}

bool startProgram(const QString& name, const QString& argument)
{
    const QString path = findProgram(name);
    const QStringList arguments = argument.isEmpty() ? QStringList() : QStringList(argument);
    return !path.isEmpty() && QProcess::startDetached(path, arguments, programFolder());
}

bool openAddress(const QString& address)
{
    return QProcess::startDetached("xdg-open", {address}, programFolder());
}

} // namespace platform

#include "platform/association.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/programs.h"
#include "platform/registry.h"
#include "platform/settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {
namespace {

constexpr char commandKey[] = R"(icofile\Shell\Open\Command)";
constexpr char commandEnding[] = "/Kelvatro.exe /open %1";
constexpr char iconType[] = "image/vnd.microsoft.icon";
constexpr char defaultsSection[] = "Default Applications";
constexpr char ourEntry[] = "kelvatro.desktop";

QString openCommand()
{
    return GetRegString(RootKey::ClassesRoot, commandKey, {});
}

/// Where the command and the desktop default that we replaced wait to be given back.
SettingsSection replaced()
{
    return {"Kelvatro", "ReplacedAssociation"};
}

IniFile desktopDefaults()
{
    return IniFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   "/mimeapps.list");
}

QString entryPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)).filePath(ourEntry);
}

// xdg-open splits the Exec line at blanks whatever the quotes say, so the entry starts a link to the program.
QString linkPath()
{
    return userFile("Kelvatro");
}

QString quotedForExec(QString path)
{
    static const QRegularExpression plain("^[\\w/.+-]*$", QRegularExpression::UseUnicodePropertiesOption);
    if (plain.match(path).hasMatch())
        return path;
    // Two layers: the quoting of an argument, then the escapes of a desktop entry's value.
    path.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)");
    return '"' + path.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('%', "%%") + '"';
}

bool writeDesktopEntry()
{
    const QString program = findProgram("Kelvatro.exe");
    const QString entry = QString("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Glyphora\n"
                                  "Icon=%1\n"
                                  "Exec=%2 /open %f\n"
                                  "MimeType=%3;\n"
                                  "NoDisplay=true\n")
                              .arg(programFile("Glyphorun.png"), quotedForExec(linkPath()), iconType);
    QFile::remove(linkPath());
    return !program.isEmpty() && QFile::link(program, linkPath()) &&
           QFileInfo(entryPath()).dir().mkpath(".") && writeWholeFile(entryPath(), entry.toUtf8());
}

bool claimDesktopDefault()
{
    const QString current = desktopDefaults().value(defaultsSection, iconType);
    if (current.startsWith(ourEntry))
        return true;
    return replaced().save("Default", current) && desktopDefaults().save(defaultsSection, iconType, ourEntry);
}

bool releaseDesktopDefault()
{
    if (!desktopDefaults().value(defaultsSection, iconType).startsWith(ourEntry))
        return true;
    const QString earlier = replaced().value("Default");
    return earlier.isEmpty() ? desktopDefaults().remove(defaultsSection, iconType)
                             : desktopDefaults().save(defaultsSection, iconType, earlier);
}

bool releaseOpenCommand()
{
    const QString earlier = replaced().value("Command");
    return earlier.isEmpty() ? DeleteRegValue(RootKey::ClassesRoot, commandKey, {})
                             : SaveRegString(RootKey::ClassesRoot, commandKey, {}, earlier);
}

} // namespace

QString IcoAssociationCommand()
{
    return programFolder() + commandEnding;
}

bool icoFilesAreAssociated()
{
    return openCommand() == IcoAssociationCommand();
}

bool IcoFileAssociation()
{
    // A command left by this program in an earlier folder is not worth giving back.
    const QString current = openCommand();
    bool written = current.endsWith(commandEnding) || replaced().save("Command", current);
    written &= SaveRegString(RootKey::ClassesRoot, R"(icofile\DefaultIcon)", {}, "%1");
    written &= SaveRegString(RootKey::ClassesRoot, commandKey, {}, IcoAssociationCommand());
    written &= SaveRegString(RootKey::ClassesRoot, R"(icofile\Shell)", {}, "Open");
    written &= DeleteRegValue(RootKey::ClassesRoot, ".ico", "PerceivedType");
    written &= writeDesktopEntry() && claimDesktopDefault();
    return written;
}

bool removeIcoFileAssociation()
{
    if (!icoFilesAreAssociated())
        return true;
    if (!releaseDesktopDefault())
        return false;
    QFile::remove(entryPath());
    QFile::remove(linkPath());
    return releaseOpenCommand();
}

} // namespace platform

#include "support/sandbox.h"

#include "platform/folders.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>

#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace support {
namespace {

QString openerPath()
{
    return QDir::cleanPath(homePath("../bin/xdg-open"));
}

} // namespace

Sandbox::Sandbox() : root_(QDir::temp().filePath("lumquist-test"))
{
    const auto redirect = [this](const char* variable, const QString& folder) {
        QDir().mkpath(root_.filePath(folder));
        qputenv(variable, root_.filePath(folder).toUtf8());
    };
    redirect("HOME", "home");
    redirect("XDG_CONFIG_HOME", "home/.config");
    redirect("XDG_DATA_HOME", "home/.local/share");
    redirect("XDG_CACHE_HOME", "home/.cache");
    redirect("XDG_RUNTIME_DIR", "run");
    QFile::setPermissions(root_.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir::setCurrent(homePath());

    writeStandIn(openerPath());
    qputenv("PATH", QFileInfo(openerPath()).path().toUtf8() + ':' + searchPath_);
}

Sandbox::~Sandbox()
{
    QDir::setCurrent(QDir::rootPath());
    qputenv("PATH", searchPath_);
}

void Sandbox::replaceProgramFolder()
{
    const QDir folder(root_.filePath("Program Folder"));
    folder.mkpath(".");
    for (QDirIterator shipped(builtPath(), QDir::Files, QDirIterator::Subdirectories); shipped.hasNext();) {
        const QFileInfo file = shipped.nextFileInfo();
        const QFileInfo copy(folder, QDir(builtPath()).relativeFilePath(file.filePath()));
        const bool leftByARun = file.suffix() == "ini" || file.fileName() == "temp.ico";
        if (!file.isExecutable() && !leftByARun && copy.dir().mkpath("."))
            QFile::copy(file.filePath(), copy.filePath());
    }
    platform::setProgramFolder(folder.path());
}

QString homePath(const QString& name)
{
    return QDir::home().filePath(name);
}

QString fixturePath(const QString& name)
{
    return QDir(LUMQUIST_TESTS_FOLDER).filePath(name);
}

QString builtPath(const QString& name)
{
    return QDir(LUMQUIST_PROGRAM_FOLDER).filePath(name);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << qPrintable(path);
    return path;
}

void writeStandIn(const QString& path)
{
    writeFile(path, "#!/bin/sh\nIFS='|'\nprintf '%s\\n' \"$PWD${1+|}$*\" >> \"$0.starts\"\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeOther);
}

QStringList startsOf(const QString& path)
{
    return QString::fromUtf8(readFile(path + ".starts")).split('\n', Qt::SkipEmptyParts);
}

QStringList openedAddresses()
{
    QStringList addresses;
    for (const QString& start : startsOf(openerPath()))
        addresses << start.section('|', 1);
    return addresses;
}

QByteArray runTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess tool;
    tool.start(program, arguments);
    tool.write(input);
    tool.closeWriteChannel();
    const bool succeeded =
        tool.waitForFinished(60'000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    EXPECT_TRUE(succeeded) << qPrintable(program + ' ' + arguments.join(' ')) << '\n'
                           << tool.readAllStandardError().constData();
    return tool.readAllStandardOutput();
}

} // namespace support

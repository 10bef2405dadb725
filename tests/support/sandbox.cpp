#include "support/sandbox.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace support {

Sandbox::Sandbox()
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
}

Sandbox::~Sandbox()
{
    QDir::setCurrent(QDir::rootPath());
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

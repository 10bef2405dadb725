// The throwaway folders that a test lives in, and the files and tools it works with.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

/// Lets GoogleTest show a QString as text.
void PrintTo(const QString& text, std::ostream* out);

namespace support {

/// Points the home, settings and current folders at an empty temporary one, and catches what would be handed
/// to the user's browser or mail program. Every test gets its own.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    /// Gives the test a program folder of its own, with a blank in its name, where it may add and remove
    /// files. It holds the shipped files but no programs.
    void replaceProgramFolder();

private:
    QTemporaryDir root_;
    QByteArray searchPath_ = qgetenv("PATH");
};

/// A path inside the test's home folder.
QString homePath(const QString& name = {});

/// A path inside the repository's tests/ folder.
QString fixturePath(const QString& name);

/// A path inside the program folder that the build filled.
QString builtPath(const QString& name = {});

QByteArray readFile(const QString& path);

/// Writes the file, with any missing folders, and returns its path.
QString writeFile(const QString& path, const QByteArray& bytes);

/// Puts a script at that path which only notes each of its starts.
void writeStandIn(const QString& path);

/// The starts of a stand-in so far, each as its working folder and its arguments joined by "|".
QStringList startsOf(const QString& path);

/// The addresses and documents opened so far.
QStringList openedAddresses();

/// Runs an outside tool to its end and returns what it printed. The test fails if the tool does.
QByteArray runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

} // namespace support

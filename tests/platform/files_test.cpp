// Whatever goes wrong with a write, the old file survives.

#include "platform/files.h"
#include "platform/folders.h"
#include "support/sandbox.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace platform;
using namespace support;

/// Runs the steps in a process of their own, whose limits and rights they may cut. Returns its wait status,
/// which is 0 when they returned true.
int inOwnProcess(const std::function<bool()>& steps)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(steps() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

void limitFileSize(rlim_t bytes)
{
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// Root may write anywhere.
bool becomeOrdinaryUser()
{
    constexpr uid_t nobody = 65534;
    return geteuid() != 0 || setuid(nobody) == 0;
}

TEST(WholeFile, AFullDiskIsReportedAndLeavesNothingBehind)
{
    const QString path = writeFile(homePath("pictures/a.bmp"), "old");
    // A short file reaches the disk only when it is flushed, a long one while it is written.
    for (const int size : {766, 1'000'000}) {
        EXPECT_EQ(0, inOwnProcess([&] {
                      std::signal(SIGXFSZ, SIG_IGN);
                      limitFileSize(100);
                      return !writeWholeFile(path, QByteArray(size, 'x'));
                  }));
        EXPECT_EQ(readFile(path), "old");
        EXPECT_EQ(QDir(homePath("pictures")).entryList(QDir::Files | QDir::Hidden), QStringList("a.bmp"));
    }
}

TEST(WholeFile, BeingKilledPartWayKeepsTheOldFile)
{
    const QString path = writeFile(homePath("a.bmp"), "old");
    const int status = inOwnProcess([&] {
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        limitFileSize(100'000);
        return bool(writeWholeFile(path, QByteArray(1'000'000, 'x')));
    });
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readFile(path), "old");
}

TEST(WholeFile, AReadOnlyFolderIsReportedAndKeptFilesGoElsewhere)
{
    const QString path = writeFile(programFile("a.bmp"), "old");
    const QString elsewhere = userFile("temp.ico");
    EXPECT_EQ(keptFile("temp.ico"), programFile("temp.ico"));

    const QFile::Permissions writable = QFile::permissions(programFolder());
    QFile::setPermissions(programFolder(),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    EXPECT_EQ(0, inOwnProcess([&] {
                  return becomeOrdinaryUser() && !writeWholeFile(path, "new") &&
                         keptFile("temp.ico") == elsewhere;
              }));
    QFile::setPermissions(programFolder(), writable);
    EXPECT_EQ(readFile(path), "old");
}

} // namespace

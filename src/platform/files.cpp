#include "platform/files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds lockPatience = 5s;
/// A writer names itself in its lock a moment after creating it, and holds the lock from then on. An empty
/// lock older than this was left by a writer that died in between.
constexpr std::chrono::milliseconds namingTime = 2s;

std::optional<QByteArray> contentsOf(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

/// Removes a lock that names no writer, once its writer can no longer be about to. A lock that names its
/// writer is QLockFile's to judge: stale once that process is gone.
bool removeNamelessLock(const QString& lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    struct stat seen {};
    if (::stat(name.constData(), &seen) != 0 || seen.st_size != 0)
        return false;
    const auto age = std::chrono::system_clock::now() -
                     std::chrono::system_clock::time_point(std::chrono::seconds(seen.st_mtim.tv_sec) +
                                                           std::chrono::nanoseconds(seen.st_mtim.tv_nsec));
    if (age < namingTime && age > -namingTime)
        return false;

    // Removers take turns under the same guard as QLockFile's own, so that none removes a lock that another
    // has just made in place of this one.
    QLockFile removing(lockPath + ".rmlock");
    if (!removing.tryLock(0))
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat held {};
    // A writer that is alive holds the lock it made.
    const bool abandoned = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
                           held.st_size == 0 && ::stat(name.constData(), &seen) == 0 &&
                           seen.st_ino == held.st_ino && seen.st_dev == held.st_dev &&
                           ::unlink(name.constData()) == 0;
    ::close(fd);
    return abandoned;
}

/// Takes the lock if it is free or its writer is gone, without waiting.
bool tryTakeLock(QLockFile& lock, const QString& lockPath)
{
    return lock.tryLock(0) ||
           (lock.error() == QLockFile::LockFailedError && removeNamelessLock(lockPath) && lock.tryLock(0));
}

/// Waits for the lock as long as a user can bear, taking over one whose writer is gone.
bool takeLock(QLockFile& lock, const QString& lockPath)
{
    const QDeadlineTimer deadline(lockPatience);
    auto pause = 10ms;
    while (!tryTakeLock(lock, lockPath)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(std::min<qint64>(pause.count(), deadline.remainingTime()));
        pause = std::min(pause * 2, 100ms);
    }
    return true;
}

} // namespace

WriteResult writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // commit() does not notice when the last buffered bytes find the disk full, so flush first.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return {};
    // Qt has no reason to give for a write that got part of the way.
    return {file.isOpen() ? qt_error_string(errno) : file.errorString()};
}

WriteResult editSharedFile(const QString& path, const std::function<QByteArray(const QByteArray&)>& edit)
{
    QFileInfo(path).dir().mkpath(".");
    const QString lockPath = path + ".lock";
    QLockFile lock(lockPath);
    if (!takeLock(lock, lockPath))
        return {qt_error_string(lock.error() == QLockFile::LockFailedError ? EBUSY : EACCES)};

    const std::optional<QByteArray> before = QFileInfo::exists(path) ? contentsOf(path) : QByteArray();
    if (!before)
        return {qt_error_string(EACCES)};
    const QByteArray after = edit(*before);
    return after == *before ? WriteResult{} : writeWholeFile(path, after);
}

void removeStaleLocks(const QString& path)
{
    const QFileInfo file(path);
    const QString lockName = file.fileName() + ".lock";
    const QRegularExpression leftBehind('^' + QRegularExpression::escape(lockName) + R"((\.rmlock)*$)");
    QStringList locks = file.dir().entryList({lockName + '*'}, QDir::Files | QDir::Hidden | QDir::System);
    locks.removeIf([&](const QString& name) { return !leftBehind.match(name).hasMatch(); });
    // A stale lock is removed under a lock of its own name and ".rmlock", which may have been left too.
    std::ranges::sort(locks, std::ranges::greater(), &QString::size);
    for (const QString& name : std::as_const(locks)) {
        const QString lockPath = file.dir().filePath(name);
        QLockFile lock(lockPath);
        // A writer that is alive holds its lock however long ago it took it.
        lock.setStaleLockTime(0);
        if (tryTakeLock(lock, lockPath))
            lock.unlock();
    }
}

QByteArray readSettingsFile(const QString& path)
{
    return contentsOf(path).value_or(QByteArray());
}

WriteResult keepUnreadable(const QString& path, const QByteArray& contents)
{
    for (int number = 1;; ++number) {
        const QString copy = path + ".unreadable" + (number == 1 ? QString() : QString("-%1").arg(number));
        if (!QFileInfo::exists(copy))
            return writeWholeFile(copy, contents);
        if (contentsOf(copy) == contents)
            return {};
    }
}

} // namespace platform

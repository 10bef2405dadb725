#include "platform/files.h"

#include <QDir>
#include <QLockFile>
#include <QSaveFile>

#include <cerrno>
#include <chrono>
#include <optional>

namespace platform {
namespace {

constexpr std::chrono::seconds lockPatience{5};

std::optional<QByteArray> contentsOf(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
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
    QLockFile lock(path + ".lock");
    if (!lock.tryLock(lockPatience))
        return {qt_error_string(lock.error() == QLockFile::LockFailedError ? EBUSY : EACCES)};

    const std::optional<QByteArray> before = QFileInfo::exists(path) ? contentsOf(path) : QByteArray();
    if (!before)
        return {qt_error_string(EACCES)};
    const QByteArray after = edit(*before);
    return after == *before ? WriteResult{} : writeWholeFile(path, after);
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

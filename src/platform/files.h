// Writing files so that an old one is never damaged.
#pragma once

#include <QString>

#include <functional>

namespace platform {

/// How a write ended. It converts to true on success; otherwise `reason` tells the user why not.
struct [[nodiscard]] WriteResult {
    QString reason;

    explicit operator bool() const { return reason.isEmpty(); }
};

/// Creates or replaces the file, whole or not at all.
WriteResult writeWholeFile(const QString& path, const QByteArray& bytes);

/// Replaces the contents of a small settings file, empty when it is missing, by what `edit` makes of them.
/// Other processes that edit the same file wait their turn, so that no change is lost.
WriteResult editSharedFile(const QString& path, const std::function<QByteArray(const QByteArray&)>& edit);

/// Removes the locks that writers of the file left behind when they were killed in their write, with the
/// chains of ".rmlock" files that their removal may have left. A lock that names a writer who is alive, or
/// that a writer holds, stays.
void removeStaleLocks(const QString& path);

/// The contents of a small settings file, or nothing when it cannot be read.
QByteArray readSettingsFile(const QString& path);

/// Keeps the contents of a file that could not be understood beside it, as "NAME.unreadable", so that a
/// person can still mend them after the file has been replaced. Contents kept already are not kept again,
/// and a later, different unreadable file goes to "NAME.unreadable-2" and on, so no kept copy is replaced.
WriteResult keepUnreadable(const QString& path, const QByteArray& contents);

} // namespace platform

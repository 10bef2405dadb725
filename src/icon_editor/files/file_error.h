// What the user is told when a file cannot be read or written.
#pragma once

#include "formats/load_result.h"

#include <QString>

#include <optional>

namespace shell {
struct Session;
}

namespace icon_editor {

struct FileError {
    int number;
    QString description;

    QString message() const { return QString("Error # %1 - ").arg(number) + description; }
};

FileError readingError(const shell::Session& session, formats::LoadError error);

/// Creates or replaces the file, whole or not at all. Nothing when that worked.
[[nodiscard]] std::optional<FileError> tryToWrite(const shell::Session& session, const QString& path,
                                                  const QByteArray& bytes);

} // namespace icon_editor

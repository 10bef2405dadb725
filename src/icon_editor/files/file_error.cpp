// Gives each failure its number and its description in the user's language.

#include "icon_editor/files/file_error.h"

#include "platform/files.h"
#include "shell/session.h"

namespace icon_editor {
namespace {

using formats::LoadError;

enum ErrorNumber { outOfMemory = 7, fileNotFound = 53, fileAccess = 75, invalidPicture = 481 };

ErrorNumber numberOf(LoadError error)
{
    switch (error) {
    case LoadError::missing:
        return fileNotFound;
    case LoadError::unreadable:
        return fileAccess;
    case LoadError::outOfMemory:
        return outOfMemory;
    default:
        return invalidPicture;
    }
}

} // namespace

FileError readingError(const shell::Session& session, LoadError error)
{
    const formats::Reason reason = formats::describe(error);
    return {numberOf(error), session.pick(reason.english, reason.chinese)};
}

std::optional<FileError> tryToWrite(const shell::Session& session, const QString& path,
                                    const QByteArray& bytes)
{
    const platform::WriteResult written = platform::writeWholeFile(path, bytes);
    if (written)
        return std::nullopt;
    return FileError{fileAccess,
                     session.pick("The file cannot be written: ", "无法写入该文件：") + written.reason};
}

} // namespace icon_editor

// "Temp.ini", in which the start guide leaves the chosen picture's path for the open command.
#pragma once

#include "platform/files.h"

#include <QString>

#include <optional>

namespace picture_editor {

/// In the user's own Quellmoor folder.
QString handOverFile();

/// Writes one line: the path in double quotes, with any quote of its own doubled.
platform::WriteResult handOver(QString path);

/// Reads the last field of the file and deletes the file. Nothing when there is no file or no field, or when
/// the file is too large to be a hand-over.
std::optional<QString> takeHandedOverPath();

} // namespace picture_editor

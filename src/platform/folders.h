// Where the suite's own files are.
#pragma once

#include <QStringList>

namespace platform {

/// The folder of the running program, without a trailing "/".
QString programFolder();

/// Makes another folder stand for the program folder. An empty path goes back to the real one.
void setProgramFolder(const QString& path);

/// The full path of a file that ships in the program folder, such as "Skin/Gold/bg.jpg".
QString programFile(const QString& name);

/// Whether the program folder holds an ordinary file of that name.
bool programFileExists(const QString& name);

/// The full path of a file in the user's own Quellmoor folder. The folder is created when missing.
QString userFile(const QString& name);

/// Where to keep a file that the suite writes for itself: in the program folder if that is writable,
/// otherwise in the user's own.
QString keptFile(const QString& name);

/// What a drive list offers: the home folder, "/" and the mounted volumes.
QStringList drives();

/// The drive, of those, that holds the folder: the one nearest to it.
QString driveOf(const QString& folder);

} // namespace platform

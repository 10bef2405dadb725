// The file that the program's command line asks the icon editor to open.
#pragma once

#include <QString>

namespace icon_editor {

/// The file's full path; empty when the command line names none.
QString CommandLinePath(const QString& commandLine);

/// The full path, with every name spelt as it is on disk. A name is taken as it stands unless it is missing
/// and its folder holds the same name in another letter case.
QString LongFileName(const QString& path);

/// Whether a file of the command line is opened as a picture. Of any other the desktop's icon is taken.
bool opensAsPicture(const QString& path);

} // namespace icon_editor

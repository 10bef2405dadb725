// The picture by which the desktop shows a file.
#pragma once

#include <QImage>

namespace platform {

/// A desktop entry's own icon, else the icon themes' picture for the file's type, else the style's, in
/// exactly `side` x `side` pixels and with its transparency. The installed themes are used even on a desktop
/// that names none.
QImage fileTypeIcon(const QString& path, int side);

} // namespace platform

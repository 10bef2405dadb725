// The picture by which the desktop shows a file.
#pragma once

#include <QImage>

namespace platform {

/// The icon theme's picture for the file's type, or else the style's, in exactly `side` x `side` pixels
/// and with its transparency.
QImage fileTypeIcon(const QString& path, int side);

} // namespace platform

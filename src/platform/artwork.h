// The pictures that are built into the program from art/.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace platform {

/// The picture drawn from art/NAME.svg, such as "shell/banner", as sharp as the screens need it.
QPixmap artwork(const QString& name);

QIcon artworkIcon(const QString& name);

} // namespace platform

// The pictures of the two palettes, from which a click takes whatever pixel it meets.
#pragma once

#include <QImage>

namespace icon_editor {

QImage namedPalette(const QColor& background);
QImage basicPalette(const QColor& background);

} // namespace icon_editor

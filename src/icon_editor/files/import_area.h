// The two ways in which an area of a larger picture is made to fit the icon.
#pragma once

#include <QImage>

namespace icon_editor {

/// A file's area becomes a whole icon; a pasted area becomes a piece to lay on the icon.
enum class ImportSource { file, clipboard };

/// "Aspect Ratio". From a file: the area fitted into the middle of a canvas. From the clipboard: as much of
/// it as fits, at its own size.
QImage inProportion(const QImage& picture, const QRect& area, ImportSource source);

/// "Fill": the area stretched over a whole canvas.
QImage filling(const QImage& picture, const QRect& area);

} // namespace icon_editor

// The pictures on the tiles, which the effects themselves make from one sample.
#pragma once

#include <QPixmap>

class QAction;

namespace picture_editor {

/// The sample picture, cut to fill this size around its main subject.
QPixmap originalSample(QSize size, qreal pixelRatio);

/// What the menu item's effect makes of the sample. For a submenu, `count` of its effects stand side by side.
QPixmap effectSample(const QAction& item, int count, QSize size, qreal pixelRatio);

} // namespace picture_editor

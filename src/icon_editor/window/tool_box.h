// The ten tool buttons, with a ring round the chosen one.
#pragma once

#include <QRect>

class QWidget;

namespace icon_editor {

class CanvasView;
class Workbench;

void addToolBox(QWidget* form, QPoint corner, Workbench& bench, CanvasView& view);

} // namespace icon_editor

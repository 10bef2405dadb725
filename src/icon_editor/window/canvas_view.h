// The expanded view, in which the user draws.
#pragma once

#include "icon_editor/widgets/pixel_box.h"
#include "icon_editor/window/looks.h"

#include <optional>

namespace icon_editor {

class MarchingFrame;
class SketchLayer;
class Workbench;

class CanvasView : public PixelBox {
    Q_OBJECT

public:
    CanvasView(Workbench& bench, QWidget* parent);

    void setPointer(Pointer pointer);

Q_SIGNALS:
    void selectionPressed(Qt::MouseButton button, QPoint screenPoint);

private:
    void PaintDown();
    void followMouse(QPoint point, Qt::MouseButtons buttons);

    Workbench& bench_;
    SketchLayer* Line2;
    SketchLayer* Shape1;
    PixelBox* picMove;
    MarchingFrame* shRect;
    std::optional<Pointer> pointer_;
};

} // namespace icon_editor

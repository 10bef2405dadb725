// The expanded view, in which the user draws.
#pragma once

#include "icon_editor/model/expanded_view.h"
#include "icon_editor/widgets/pixel_box.h"
#include "icon_editor/window/looks.h"

#include <optional>

namespace icon_editor {

class MarchingFrame;
class SketchLayer;
class Workbench;
struct Overlay;

class CanvasView : public PixelBox {
    Q_OBJECT

public:
    CanvasView(Workbench& bench, QWidget* parent);

    void setPointer(Pointer pointer);

Q_SIGNALS:
    void selectionPressed(Qt::MouseButton button, QPoint screenPoint);

    /// The colour of the frame round the real-size icon, which goes with the grid's.
    void framed(const QColor& colour);

private:
    /// Redraws the icon, with a pink grid if the view showed that pink at its first pixel.
    void PaintDown();
    /// Back to the view as a tool found it, whose grid has its usual colour.
    void clear();
    void setGrid(QRgb colour);
    void showTool();
    void redraw(const Overlay& overlay);
    void followMouse(QPoint point, Qt::MouseButtons buttons);

    Workbench& bench_;
    SketchLayer* Line2;
    SketchLayer* Shape1;
    PixelBox* picMove;
    MarchingFrame* shRect;
    std::optional<Pointer> pointer_;
    QRgb grid_ = gridColour;
    int pieceSteps_ = 0;
};

} // namespace icon_editor

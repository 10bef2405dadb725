// Shows the enlarged icon under the tool's overlay, and gives the mouse to the workbench.

#include "icon_editor/window/canvas_view.h"

#include "controls/layout.h"
#include "icon_editor/model/icon_document.h"
#include "icon_editor/tools/workbench.h"
#include "icon_editor/window/overlays.h"

#include <utility>

namespace icon_editor {
namespace {

using controls::place;

constexpr QRect wholeView(0, 0, viewSide, viewSide);

/// Strictly inside, with the far edges at left + width and top + height.
bool liesWithin(const QRect& frame, QPoint point)
{
    return point.x() > frame.left() && point.x() < frame.left() + frame.width() && point.y() > frame.top() &&
           point.y() < frame.top() + frame.height();
}

void cover(QWidget& widget, const QRect& area)
{
    if (!area.isEmpty())
        widget.setGeometry(area);
    widget.setVisible(!area.isEmpty());
}

} // namespace

CanvasView::CanvasView(Workbench& bench, QWidget* parent)
    : PixelBox(transparentColour, parent), bench_(bench), Line2(place<SketchLayer>(this, "Line2", wholeView)),
      Shape1(place<SketchLayer>(this, "Shape1", wholeView)),
      picMove(place<PixelBox>(this, "picMove", {}, Qt::transparent)),
      shRect(place<MarchingFrame>(this, "shRect", {}))
{
    setFocusPolicy(Qt::StrongFocus);
    picMove->setCursor(Qt::ArrowCursor);

    connect(this, &PixelBox::pressed, &bench, &Workbench::press);
    connect(this, &PixelBox::moved, this, &CanvasView::followMouse);
    connect(this, &PixelBox::released, &bench, &Workbench::release);
    connect(picMove, &PixelBox::pressed, this, [this](QPoint point, Qt::MouseButton button) {
        Q_EMIT selectionPressed(button, picMove->mapToGlobal(point));
    });
    connect(&bench, &Workbench::toolsReset, this, &CanvasView::clear);
    connect(&bench, &Workbench::changed, this, &CanvasView::showTool);
    connect(&bench.icon(), &IconDocument::changed, this, &CanvasView::PaintDown);
}

void CanvasView::setPointer(Pointer pointer)
{
    if (pointer_ != pointer)
        setCursor(cursorOf(pointer));
    pointer_ = pointer;
}

// Only a pasted piece paints the first pixel otherwise than the grid does, and so the grid keeps its colour
// until a piece has come or gone there.
void CanvasView::PaintDown()
{
    const bool pink = !picture().isNull() && picture().pixel(0, 0) == pinkGridColour;
    setGrid(pink ? pinkGridColour : gridColour);
    redraw(bench_.overlay());
}

void CanvasView::clear()
{
    setGrid(gridColour);
    pieceSteps_ = 0;
}

void CanvasView::setGrid(QRgb colour)
{
    if (std::exchange(grid_, colour) != colour)
        Q_EMIT framed(colour == pinkGridColour ? Qt::white : Qt::black);
}

void CanvasView::showTool()
{
    const Overlay overlay = bench_.overlay();
    if (overlay.pieceSteps != pieceSteps_)
        clear();
    pieceSteps_ = overlay.pieceSteps;
    redraw(overlay);
}

void CanvasView::redraw(const Overlay& overlay)
{
    const QImage view = expanded(bench_.icon().canvas(), grid_);
    setPicture(overlay.piece.isNull() ? view : withExpandedPiece(view, overlay.piece, overlay.pieceCorner));

    const bool isLine = overlay.sketch && overlay.sketch->kind == Sketch::Kind::line;
    Line2->setSketch(isLine ? overlay.sketch : std::nullopt);
    Shape1->setSketch(isLine ? std::nullopt : overlay.sketch);
    cover(*picMove, viewArea(overlay.selection));
    cover(*shRect, overlay.frame);
}

void CanvasView::followMouse(QPoint point, Qt::MouseButtons buttons)
{
    bench_.move(point, buttons);
    const Overlay overlay = bench_.overlay();
    const bool carried = overlay.frame.isEmpty();
    const bool onPiece = !overlay.piece.isNull() && (carried || liesWithin(overlay.frame, point));
    setPointer(onPiece ? Pointer::picHand : Pointer::picPencil);
}

} // namespace icon_editor

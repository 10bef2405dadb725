// Snaps the rubber band and the moving piece to whole cells.

#include "icon_editor/tools/region_tools.h"

#include "icon_editor/model/icon_document.h"

namespace icon_editor {
namespace {

/// The room that a piece's frame leaves round it, in view pixels.
constexpr int pieceMargin = 2;

} // namespace

void RegionTool::press(IconDocument&, Touch touch)
{
    anchor_ = touch.cell();
}

void RegionTool::drag(IconDocument&, Touch touch)
{
    // On the anchor's own grid lines there is no telling which way the band opens.
    const QPoint fromAnchor = touch.point - anchor_ * cellSide;
    if (!selected_ && fromAnchor.x() != 0 && fromAnchor.y() != 0)
        cells_ = QRect::span(anchor_, touch.cell()) & canvasArea;
}

Tool::Sequel RegionTool::release(IconDocument&, Touch)
{
    selected_ = !cells_.isEmpty();
    if (selected_)
        return Sequel::sameTool;
    prompts_.explainSelecting();
    return Sequel::selectAfresh;
}

Overlay RegionTool::overlay() const
{
    if (selected_)
        return {.frame = viewArea(cells_).adjusted(-1, -1, 1, 1), .selection = cells_};
    return {.frame = viewArea(cells_)};
}

void PieceTool::press(IconDocument&, Touch touch)
{
    grip_ = touch.point - shift_.value_or(QPoint());
    mouseCell_ = touch.cell();
}

void PieceTool::drag(IconDocument&, Touch touch)
{
    if (touch.cell() != mouseCell_) {
        shift_ = touch.point - grip_;
        ++steps_;
    }
    mouseCell_ = touch.cell();
}

Tool::Sequel PieceTool::release(IconDocument& icon, Touch)
{
    icon.commit(withPiece(icon.canvas(), piece_, corner()));
    return Sequel::selectAfresh;
}

Overlay PieceTool::overlay() const
{
    if (piece_.isNull())
        return {};
    const QRect frame = viewArea(piece_.rect()).adjusted(0, 0, 2 * pieceMargin, 2 * pieceMargin);
    return {
        .frame = shift_ ? QRect() : frame, .piece = piece_, .pieceCorner = corner(), .pieceSteps = steps_};
}

QPoint PieceTool::corner() const
{
    return cellAt(shift_.value_or(QPoint()) + QPoint(pieceMargin, pieceMargin));
}

} // namespace icon_editor

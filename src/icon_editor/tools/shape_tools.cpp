// Turns a drag into a line, a rectangle or an ellipse.

#include "icon_editor/tools/shape_tools.h"

#include "icon_editor/model/icon_document.h"

#include <cstdlib>

namespace icon_editor {

void ShapeTool::press(IconDocument&, Touch touch)
{
    start_ = touch.point;
}

void ShapeTool::drag(IconDocument&, Touch touch)
{
    sketch_ = sketch(start_, touch);
}

Tool::Sequel ShapeTool::release(IconDocument& icon, Touch touch)
{
    sketch_.reset();
    icon.markModified();
    draw(icon, start_, touch);
    return Sequel::sameTool;
}

Sketch LineTool::sketch(QPoint start, Touch end) const
{
    return {Sketch::Kind::line, {start, end.point}, Filling::outline, end.colour};
}

void LineTool::draw(IconDocument& icon, QPoint start, Touch end) const
{
    icon.commit(withLine(icon.canvas(), cellAt(start), end.cell(), end.colour));
}

Sketch RectangleTool::sketch(QPoint start, Touch end) const
{
    return {Sketch::Kind::rectangle, {start, end.point}, filling_, end.colour};
}

void RectangleTool::draw(IconDocument& icon, QPoint start, Touch end) const
{
    icon.commit(withRectangle(icon.canvas(), QRect::span(cellAt(start), end.cell()), filling_, end.colour));
}

Sketch EllipseTool::sketch(QPoint start, Touch end) const
{
    const QPoint half = (end.point - start) / 2;
    return {Sketch::Kind::ellipse, {start - half, start + half}, filling_, end.colour};
}

void EllipseTool::draw(IconDocument& icon, QPoint start, Touch end) const
{
    const QPoint cells = cellAt(end.point - start);
    const QSize axes(std::abs(cells.x()), std::abs(cells.y()));
    if (axes.width() > 0)
        icon.commit(withEllipse(icon.canvas(), cellAt(start), axes, filling_, end.colour));
}

} // namespace icon_editor

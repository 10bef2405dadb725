// The view in which the icon is edited: each pixel a cell of ten, between grid lines.
#pragma once

#include "icon_editor/model/canvas.h"

namespace icon_editor {

inline constexpr int cellSide = 10;

/// One more than the cells, for the closing grid line.
inline constexpr int viewSide = canvasSide * cellSide + 1;

inline constexpr QRgb gridColour = qRgb(64, 64, 0);

/// A first view pixel of this colour turns the grid to it.
inline constexpr QRgb pinkGridColour = qRgb(255, 192, 255);

/// The icon pixel that a view point belongs to. A grid line counts with the cell after it.
constexpr QPoint cellAt(QPoint point)
{
    return {point.x() / cellSide, point.y() / cellSide};
}

/// Whether the point is in the view, and on no grid line.
constexpr bool isInsideCell(QPoint point)
{
    const auto inside = [](int v) { return v > 0 && v < viewSide && v % cellSide != 0; };
    return inside(point.x()) && inside(point.y());
}

/// The part of the view that these icon pixels take, with the grid lines to their left and above.
constexpr QRect viewArea(const QRect& cells)
{
    return {cells.topLeft() * cellSide, cells.size() * cellSide};
}

/// The grid's colour on a grid line, and elsewhere the icon pixel's.
QRgb viewColourAt(const QImage& canvas, QPoint point);

QImage expanded(const QImage& canvas, QRgb grid = gridColour);

/// Lays an enlarged piece over the view, grid lines included. `corner` is in icon pixels.
QImage withExpandedPiece(QImage view, const QImage& piece, QPoint corner);

} // namespace icon_editor

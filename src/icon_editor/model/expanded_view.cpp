// Enlarges the canvas and draws its grid.

#include "icon_editor/model/expanded_view.h"

#include <QPainter>

namespace icon_editor {

QRgb viewColourAt(const QImage& canvas, QPoint point)
{
    return isInsideCell(point) ? canvas.pixel(cellAt(point)) : gridColour;
}

QImage expanded(const QImage& canvas, QRgb grid)
{
    QImage view(viewSide, viewSide, QImage::Format_RGB32);
    QPainter painter(&view);
    painter.drawImage(viewArea(canvasArea), canvas);
    for (int line = 0; line < viewSide; line += cellSide) {
        painter.fillRect(0, line, viewSide, 1, QColor(grid));
        painter.fillRect(line, 0, 1, viewSide, QColor(grid));
    }
    painter.end();
    return view;
}

QImage withExpandedPiece(QImage view, const QImage& piece, QPoint corner)
{
    return withPiece(std::move(view), piece.scaled(piece.size() * cellSide), corner * cellSide);
}

} // namespace icon_editor

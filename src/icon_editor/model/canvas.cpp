// Makes canvases, merges pieces into them and turns them round.

#include "icon_editor/model/canvas.h"

#include <QPainter>
#include <QTransform>

namespace icon_editor {

QImage emptyCanvas()
{
    QImage canvas(canvasArea.size(), QImage::Format_RGB32);
    canvas.fill(transparentColour);
    return canvas;
}

QImage flattened(const QImage& picture)
{
    if (picture.isNull())
        return {};
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(transparentColour);
    // Naming the target keeps a picture from a dense screen at its size in pixels.
    QPainter(&flat).drawImage(flat.rect(), picture);
    return flat;
}

QImage canvasOf(const QImage& picture)
{
    return withPiece(emptyCanvas(), flattened(picture), {0, 0});
}

bool fitsCanvas(const QImage& picture)
{
    return picture.width() <= canvasSide && picture.height() <= canvasSide;
}

QImage withPiece(QImage canvas, const QImage& piece, QPoint corner)
{
    const QRect covered = QRect(corner, piece.size()) & canvas.rect();
    for (int y = covered.top(); y <= covered.bottom(); ++y)
        for (int x = covered.left(); x <= covered.right(); ++x)
            if (const QRgb colour = piece.pixel(QPoint(x, y) - corner); colour != transparentColour)
                canvas.setPixel(x, y, colour);
    return canvas;
}

QImage withoutColour(QImage canvas, QRgb colour)
{
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) == colour)
                canvas.setPixel(x, y, transparentColour);
    return canvas;
}

QImage RotatePixelsLeft(const QImage& canvas)
{
    return canvas.transformed(QTransform().rotate(-90));
}

QImage RotatePixelsRight(const QImage& canvas)
{
    return canvas.transformed(QTransform().rotate(90));
}

QImage mirrored(const QImage& canvas)
{
    return canvas.mirrored(true, false);
}

QImage flipped(const QImage& canvas)
{
    return canvas.mirrored(false, true);
}

} // namespace icon_editor

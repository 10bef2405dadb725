// Drawing on the canvas. Every edge is hard: a blended pixel would fringe against the transparent colour.
#pragma once

#include <QFont>
#include <QImage>

namespace icon_editor {

enum class Filling { outline, solid };

struct Lettering {
    QString text;
    QFont font;
};

// Each of these may reach beyond the canvas, and loses what falls outside.

/// Both ends are drawn.
QImage withLine(QImage canvas, QPoint from, QPoint to, QRgb colour);

QImage withRectangle(QImage canvas, const QRect& area, Filling filling, QRgb colour);

/// Symmetric about the centre pixel, with half of each of the axes to either side.
QImage withEllipse(QImage canvas, QPoint centre, QSize axes, Filling filling, QRgb colour);

/// Spreads up, down, left and right through the pixels of the start's colour.
QImage withFlood(QImage canvas, QPoint start, QRgb colour);

/// `corner` is the top left of the text's box.
QImage withText(QImage canvas, QPoint corner, const Lettering& lettering, QRgb colour);

} // namespace icon_editor

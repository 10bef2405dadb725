// The 32 x 32 picture that an icon is drawn on, and what can be done to it as a whole.
#pragma once

#include "formats/icon_writer.h"

#include <QImage>

namespace icon_editor {

using formats::transparentColour;

inline constexpr int canvasSide = 32;
inline constexpr QRect canvasArea(0, 0, canvasSide, canvasSide);

/// The colour itself, or its nearest grey where it would be taken for the transparent colour.
constexpr QRgb keptOpaque(QRgb colour)
{
    return colour == transparentColour ? qRgb(196, 196, 196) : colour;
}

/// A canvas of nothing but the transparent colour.
QImage emptyCanvas();

/// The picture in Format_RGB32, with the transparent colour showing through wherever it is not opaque.
QImage flattened(const QImage& picture);

/// A canvas with the flattened picture at its top left.
QImage canvasOf(const QImage& picture);

/// Whether the picture can go on the canvas without an import.
bool fitsCanvas(const QImage& picture);

/// Lays a flattened piece on the canvas, which keeps its own pixels where the piece is transparent.
QImage withPiece(QImage canvas, const QImage& piece, QPoint corner);

/// Turns every pixel of that colour transparent.
QImage withoutColour(QImage canvas, QRgb colour);

QImage RotatePixelsLeft(const QImage& canvas);
QImage RotatePixelsRight(const QImage& canvas);
QImage mirrored(const QImage& canvas);
QImage flipped(const QImage& canvas);

} // namespace icon_editor

// Stretches an area of a picture without blending the transparent colour into the others.

#include "icon_editor/files/import_area.h"

#include "icon_editor/model/canvas.h"

#include <algorithm>

namespace icon_editor {
namespace {

/// Enough for a smooth result, and few enough that a photograph takes no longer than a thumbnail.
constexpr int samplesPerSide = 12;

/// The average of the cell's opaque pixels, unless most of them are transparent.
QRgb colourOf(const QImage& picture, const QRect& cell)
{
    const int across = std::min(cell.width(), samplesPerSide);
    const int down = std::min(cell.height(), samplesPerSide);
    int opaque = 0, red = 0, green = 0, blue = 0;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const QPoint offset(column * cell.width() / across, row * cell.height() / down);
            const QRgb sample = picture.pixel(cell.topLeft() + offset);
            if (sample == transparentColour)
                continue;
            ++opaque;
            red += qRed(sample);
            green += qGreen(sample);
            blue += qBlue(sample);
        }
    }
    if (2 * opaque < across * down)
        return transparentColour;
    const auto mean = [opaque](int sum) { return (sum + opaque / 2) / opaque; };
    return keptOpaque(qRgb(mean(red), mean(green), mean(blue)));
}

/// An empty canvas with the area stretched over `target`.
QImage stretched(const QImage& picture, const QRect& area, const QRect& target)
{
    const auto cornerOfCell = [&](int x, int y) {
        return area.topLeft() +
               QPoint(x * area.width() / target.width(), y * area.height() / target.height());
    };
    QImage canvas = emptyCanvas();
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const QPoint corner = cornerOfCell(x, y);
            const QPoint span = cornerOfCell(x + 1, y + 1) - corner;
            const QRect cell(corner, QSize(span.x(), span.y()).expandedTo({1, 1}));
            canvas.setPixel(target.topLeft() + QPoint(x, y), colourOf(picture, cell));
        }
    }
    return canvas;
}

} // namespace

QImage inProportion(const QImage& picture, const QRect& area, ImportSource source)
{
    if (source == ImportSource::clipboard)
        return picture.copy({area.topLeft(), area.size().boundedTo(canvasArea.size())});

    const int longerSide = std::max(area.width(), area.height());
    const int width = area.width() * canvasSide / longerSide;
    const int height = area.height() * canvasSide / longerSide;
    return stretched(picture, area, {(canvasSide - width) / 2, (canvasSide - height) / 2, width, height});
}

QImage filling(const QImage& picture, const QRect& area)
{
    return stretched(picture, area, canvasArea);
}

} // namespace icon_editor

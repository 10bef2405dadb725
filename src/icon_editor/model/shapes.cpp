// Decides which pixels belong to a line, a rectangle, an ellipse, a flood or a text.

#include "icon_editor/model/shapes.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace icon_editor {
namespace {

constexpr std::array<QPoint, 4> neighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

/// A shape's outline is those of its pixels that have a neighbour outside it.
template <class Contains>
QImage withShape(QImage canvas, Contains contains, Filling filling, QRgb colour)
{
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QPoint pixel(x, y);
            const auto staysInside = [&](QPoint step) { return contains(pixel + step); };
            if (contains(pixel) &&
                (filling == Filling::solid || !std::ranges::all_of(neighbours, staysInside)))
                canvas.setPixel(pixel, colour);
        }
    }
    return canvas;
}

} // namespace

QImage withLine(QImage canvas, QPoint from, QPoint to, QRgb colour)
{
    const QPointF run = to - from;
    const int steps = std::max({std::abs(to.x() - from.x()), std::abs(to.y() - from.y()), 1});
    for (int step = 0; step <= steps; ++step)
        if (const QPoint pixel = from + (run * step / steps).toPoint(); canvas.valid(pixel))
            canvas.setPixel(pixel, colour);
    return canvas;
}

QImage withRectangle(QImage canvas, const QRect& area, Filling filling, QRgb colour)
{
    const auto contains = [&](QPoint pixel) { return area.contains(pixel); };
    return withShape(std::move(canvas), contains, filling, colour);
}

QImage withEllipse(QImage canvas, QPoint centre, QSize axes, Filling filling, QRgb colour)
{
    // Reaching half a pixel further keeps the four tips from being lone pixels.
    const QSizeF reach = QSizeF(axes + QSize(1, 1)) / 2;
    const auto contains = [&](QPoint pixel) {
        const double across = (pixel.x() - centre.x()) / reach.width();
        const double down = (pixel.y() - centre.y()) / reach.height();
        return across * across + down * down < 1;
    };
    return withShape(std::move(canvas), contains, filling, colour);
}

QImage withFlood(QImage canvas, QPoint start, QRgb colour)
{
    if (!canvas.valid(start) || canvas.pixel(start) == colour)
        return canvas;
    const QRgb surface = canvas.pixel(start);
    std::vector<QPoint> reached{start};
    while (!reached.empty()) {
        const QPoint pixel = reached.back();
        reached.pop_back();
        if (!canvas.valid(pixel) || canvas.pixel(pixel) != surface)
            continue;
        canvas.setPixel(pixel, colour);
        for (const QPoint step : neighbours)
            reached.push_back(pixel + step);
    }
    return canvas;
}

QImage withText(QImage canvas, QPoint corner, const Lettering& lettering, QRgb colour)
{
    QFont font = lettering.font;
    font.setStyleStrategy(QFont::NoAntialias);
    // Unsmoothed letters are legible only with their stems on the pixel grid.
    font.setHintingPreference(QFont::PreferFullHinting);

    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(QColor(colour));
    painter.drawText(corner + QPoint(0, painter.fontMetrics().ascent()), lettering.text);
    painter.end();
    return canvas;
}

} // namespace icon_editor

// Draws the rings of a three-dimensional frame.

#include "effect_dialogs/bevel.h"

#include <QPainter>

#include <algorithm>

namespace effect_dialogs {
namespace {

QColor shade(const QColor& colour, int change)
{
    const auto channel = [change](int level) { return std::clamp(level + change, 0, 255); };
    return {channel(colour.red()), channel(colour.green()), channel(colour.blue())};
}

} // namespace

void Draw3DFrame(QPainter& painter, const QColor& back, const QRect& control, int distance, Bevel style,
                 Band band)
{
    const int contrast = style == Bevel::Flat ? 0 : 64;
    const auto drawRing = [&](int gap, bool raised) {
        const QRect ring = control.adjusted(-gap, -gap, gap + 1, gap + 1);
        const QColor topLeft = shade(back, raised ? contrast : -contrast);
        const QColor bottomRight = shade(back, raised ? -contrast : contrast);
        painter.fillRect(ring.left(), ring.top(), 1, ring.height(), topLeft);
        painter.fillRect(ring.left(), ring.top(), ring.width(), 1, topLeft);
        painter.fillRect(ring.right(), ring.top(), 1, ring.height(), bottomRight);
        painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, bottomRight);
    };

    const int outermost = distance + 1;
    for (int gap = band == Band::Filled ? 1 : outermost; gap <= outermost; ++gap)
        drawRing(gap, style == Bevel::Raised || style == Bevel::Ridge);
    drawRing(1, style == Bevel::Raised || style == Bevel::Groove);
}

} // namespace effect_dialogs

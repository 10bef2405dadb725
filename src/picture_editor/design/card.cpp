#include "picture_editor/design/card.h"

#include <QPainter>

namespace picture_editor {

void Card::paintEvent(QPaintEvent*)
{
    constexpr int radius = 7;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(cardInk);
    painter.setBrush(face_);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

} // namespace picture_editor

// Draws a line of text in the same way over the picture and into it.

#include "effect_dialogs/text_preview.h"

#include <QPaintEvent>
#include <QPainter>

namespace effect_dialogs {

TextLabel::TextLabel(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TextLabel::setText(const QString& caption, const QFont& font, const QColor& colour, QPoint position)
{
    caption_ = caption;
    font_ = font;
    colour_ = colour;

    const QFontMetrics metrics(font_);
    setContentsMargins(QMargins() + metrics.height());
    setGeometry(QRect(position, metrics.size(Qt::TextSingleLine, caption_)) + contentsMargins());
    update();
}

void TextLabel::print(QImage& picture) const
{
    const QRect covered = geometry() & picture.rect();
    if (!covered.isEmpty())
        QPainter(&picture).drawImage(covered.topLeft(), letters(covered.translated(-pos())));
}

void TextLabel::paintEvent(QPaintEvent* event)
{
    QPainter(this).drawImage(event->rect().topLeft(), letters(event->rect()));
}

QImage TextLabel::letters(const QRect& part) const
{
    QImage layer(part.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.translate(-part.topLeft());
    painter.setFont(font_);
    painter.setPen(colour_);
    painter.drawText(contentsRect(), Qt::TextSingleLine | Qt::TextDontClip, caption_);
    return layer;
}

// The shadow is made first, so that it lies under the text.
TextPreview::TextPreview(QWidget* pictureBox)
    : shadow_(new TextLabel("Text(1)", pictureBox)), text_(new TextLabel("Text(0)", pictureBox))
{
}

} // namespace effect_dialogs

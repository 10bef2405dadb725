#include "controls/label.h"

#include "controls/keys.h"
#include "controls/layout.h"

#include <QKeyEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace controls {

Label::Label(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setText(text);
}

Link::Link(const QString& text, QWidget* parent) : Label(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void Link::underline(QFont font, const QColor& colour)
{
    font.setUnderline(true);
    setFont(font);
    setTextColour(*this, colour);
}

void Link::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void Link::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void Link::keyPressEvent(QKeyEvent* event)
{
    if (worksButton(*event))
        Q_EMIT clicked();
    else
        Label::keyPressEvent(event);
}

void Link::paintEvent(QPaintEvent* event)
{
    Label::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

} // namespace controls

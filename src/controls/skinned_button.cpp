#include "controls/skinned_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

SkinnedButton::SkinnedButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void SkinnedButton::setCaption(const QString& caption)
{
    setText(caption);
    Q_EMIT propertyChanged("Caption");
}

QSize SkinnedButton::captionSize() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text());
}

void SkinnedButton::drawCaption(QPainter& painter, const QRect& area, Qt::Alignment alignment) const
{
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, (alignment | Qt::AlignVCenter).toInt() | Qt::TextShowMnemonic, text());
}

void SkinnedButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        Q_EMIT propertyChanged("Enabled");
    else if (event->type() == QEvent::FontChange)
        Q_EMIT propertyChanged("Font");
}

void SkinnedButton::enterEvent(QEnterEvent* event)
{
    meetPointer(*event);
}

void SkinnedButton::leaveEvent(QEvent*)
{
    if (!hot_)
        return;
    hot_ = false;
    update();
    Q_EMIT MouseOut();
}

void SkinnedButton::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractButton::mouseMoveEvent(event);
    // The window underneath must not take this for a move over its background.
    event->accept();
    if (rect().contains(event->position().toPoint()))
        meetPointer(*event);
}

void SkinnedButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    releaseClicks_ = true;
    QAbstractButton::mousePressEvent(event);
    Q_EMIT MouseDown(event->button(), event->modifiers(), event->position());
}

void SkinnedButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void SkinnedButton::mouseReleaseEvent(QMouseEvent* event)
{
    Q_EMIT MouseUp(event->button(), event->modifiers(), event->position());
    if (!releaseClicks_) {
        releaseClicks_ = true;
        setDown(false);
    } else if (event->button() == Qt::LeftButton) {
        QAbstractButton::mouseReleaseEvent(event);
    }
}

void SkinnedButton::pressWithoutClick()
{
    if (isDown())
        return;
    releaseClicks_ = false;
    setDown(true);
    Q_EMIT MouseDown(Qt::LeftButton, {}, {});
}

void SkinnedButton::meetPointer(const QSinglePointEvent& event)
{
    if (hot_ || isDown() || !isEnabled())
        return;
    hot_ = true;
    update();
    Q_EMIT MouseMove(event.buttons(), event.modifiers(), event.position());
}

} // namespace controls

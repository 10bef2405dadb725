#include "controls/image.h"

#include "controls/keys.h"
#include "controls/label.h"
#include "controls/layout.h"

#include <QEvent>
#include <QPainter>

namespace controls {
namespace {

void paintStretched(QWidget& widget, const QPixmap& picture)
{
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(widget.rect(), picture);
}

} // namespace

Image::Image(QPixmap picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {}

void Image::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    paintStretched(*this, picture_);
}

void Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_EMIT doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

ImageButton::ImageButton(QPixmap normal, const Face& hover, const Face& pressed, QWidget* parent)
    : QAbstractButton(parent), normal_(std::move(normal)), hover_(addFace(hover)),
      pressed_(pressed.picture.isNull() ? nullptr : addFace(pressed))
{
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::pressed, this, &ImageButton::showState);
    connect(this, &QAbstractButton::released, this, &ImageButton::showState);
}

Label* ImageButton::addCaption(const QString& name, const QString& text)
{
    auto* caption = place<Label>(this, name, rect(), text);
    caption->setAlignment(Qt::AlignCenter);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(text);
    return caption;
}

bool ImageButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        for (QWidget* layer : findChildren<QWidget*>())
            layer->setGeometry(rect());
        break;
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        showState();
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

void ImageButton::keyPressEvent(QKeyEvent* event)
{
    if (!isEnter(*event))
        QAbstractButton::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        click();
}

void ImageButton::paintEvent(QPaintEvent*)
{
    paintStretched(*this, normal_);
}

Image* ImageButton::addFace(const Face& face)
{
    auto* image = place<Image>(this, face.name, rect(), face.picture);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    image->hide();
    return image;
}

void ImageButton::showState()
{
    hover_->setVisible(underMouse() || hasFocus() || isDown());
    if (pressed_)
        pressed_->setVisible(isDown());
}

} // namespace controls

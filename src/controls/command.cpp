#include "controls/command.h"

#include "controls/keys.h"
#include "controls/layout.h"
#include "controls/skin_painter.h"

#include <QKeyEvent>

#include <stdexcept>

namespace controls {
namespace {

constexpr char defaultCaption[] = "XpButton";
constexpr int sideMargin = 5;
constexpr int iconGap = 2;

} // namespace

Command::Command(const QString& caption, QWidget* parent) : SkinnedButton(caption, parent) {}

Command::Command(QWidget* parent) : Command(defaultCaption, parent) {}

QColor Command::fontColor() const
{
    return palette().color(QPalette::Active, foregroundRole());
}

void Command::setFontColor(const QColor& colour)
{
    setTextColour(*this, colour);
    Q_EMIT propertyChanged("FontColor");
}

void Command::setButtonLook(int look)
{
    if (look < 0 || look >= buttonLookCount)
        throw std::out_of_range("There is no such button look");
    look_ = look;
    update();
    Q_EMIT propertyChanged("ButtonLook");
}

void Command::setIconAlign(IconAlign align)
{
    iconAlign_ = align;
    update();
    if (align != IconAlign::None)
        Q_EMIT propertyChanged("IconAlign");
}

void Command::setIcon(const QPixmap& icon)
{
    icon_ = icon;
    update();
    if (icon.isNull())
        return;
    setIconSize(icon.deviceIndependentSize().toSize());
    if (iconAlign_ == IconAlign::None)
        iconAlign_ = IconAlign::Left;
    Q_EMIT propertyChanged("Icon");
}

QSize Command::sizeHint() const
{
    QSize contents = captionSize();
    if (iconAlign_ != IconAlign::None)
        contents = (contents + QSize(iconSize().width() + iconGap, 0)).expandedTo(iconSize());
    return contents.grownBy({sideMargin, 1, sideMargin, 1});
}

SavedProperties Command::savedProperties() const
{
    return {{"IconAlign", QVariant::fromValue(IconAlign::None)},
            {"Icon", icon_},
            {"Enabled", true},
            {"Caption", QString(defaultCaption)},
            {"Font", ambientFont(*this)},
            {"FontColor", QColor(Qt::black)},
            {"ButtonLook", 0}};
}

void Command::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT KeyDown(event->key(), event->modifiers());
    if (worksButton(*event)) {
        Q_EMIT KeyPress(isEnter(*event) ? QChar::CarriageReturn : QChar::Space);
        Q_EMIT MouseDown(Qt::LeftButton, {}, {});
    }

    // Enter acts on its way down: its release may be left over from a dialog that it closed.
    if (!isEnter(*event))
        SkinnedButton::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        click();
}

void Command::keyReleaseEvent(QKeyEvent* event)
{
    Q_EMIT KeyUp(event->key(), event->modifiers());
    if (worksButton(*event))
        Q_EMIT MouseUp(Qt::NoButton, {}, {});
    SkinnedButton::keyReleaseEvent(event);
}

void Command::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT DblClick();
    pressWithoutClick();
}

void Command::paintEvent(QPaintEvent*)
{
    SkinPainter painter(this);
    DrawButton(painter, rect(), look_, state());
    if (hasFocus())
        DrawFocus(painter, rect(), look_);
    if (isDown())
        painter.translate(1, 1);
    drawContents(painter);
}

ButtonState Command::state() const
{
    if (!isEnabled())
        return ButtonState::Disabled;
    if (isDown())
        return ButtonState::Pressed;
    if (isHot())
        return ButtonState::Hot;
    return hasFocus() ? ButtonState::Focused : ButtonState::Normal;
}

void Command::drawContents(QPainter& painter) const
{
    if (iconAlign_ == IconAlign::None || !isEnabled()) {
        drawCaption(painter, rect(), Qt::AlignHCenter);
        return;
    }
    const bool onLeft = iconAlign_ == IconAlign::Left;
    const QSize size = iconSize();
    const QPoint corner(onLeft ? sideMargin : width() - size.width() - sideMargin,
                        (height() - size.height()) / 2);
    painter.drawPixmap(corner, icon_);
    const int captionLeft = sideMargin + (onLeft ? size.width() + iconGap : 0);
    drawCaption(painter, rect().adjusted(captionLeft, 0, 0, 0), Qt::AlignLeft);
}

} // namespace controls

#include "controls/radio_button.h"

#include "controls/accessibility.h"
#include "controls/layout.h"
#include "controls/skin_painter.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace controls {
namespace {

constexpr char defaultCaption[] = "Option1";
constexpr int optionSize = 13;
constexpr double dotRadius = 3.2;
constexpr int captionLeft = 16;

struct OptionLook {
    QRgb edge;
    QRgb ring;
    QRgb face;
    QRgb dot;
};

constexpr OptionLook normalLook{0x2e65a1, 0xe6eef7, 0xffffff, 0x1673c7};
constexpr OptionLook hotLook{0x2e65a1, 0xffc83d, 0xfffdf5, 0x1f8ae6};
constexpr OptionLook pressedLook{0x0b3c6f, 0xa9c4e0, 0xcfe0f2, 0x0b3c6f};
constexpr OptionLook disabledLook{0xc4c9d0, 0xf6f7f8, 0xf6f7f8, 0xb4bac2};

} // namespace

XpRadioButton::XpRadioButton(const QString& caption, QWidget* parent) : SkinnedButton(caption, parent)
{
    installAccessibleRoles();
    setCheckable(true);
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked && clearsOthers_)
            clearOthers();
        Q_EMIT propertyChanged("Value");
    });
}

XpRadioButton::XpRadioButton(QWidget* parent) : XpRadioButton(defaultCaption, parent) {}

void XpRadioButton::setValue(bool value)
{
    const QScopedValueRollback alone(clearsOthers_, false);
    setChecked(value);
}

QColor XpRadioButton::backColor() const
{
    return palette().color(backgroundRole());
}

void XpRadioButton::setBackColor(const QColor& colour)
{
    setBackColour(*this, colour);
    Q_EMIT propertyChanged("BackColor");
}

QColor XpRadioButton::foreColor() const
{
    return palette().color(QPalette::Active, foregroundRole());
}

void XpRadioButton::setForeColor(const QColor& colour)
{
    setTextColour(*this, colour);
    Q_EMIT propertyChanged("ForeColor");
}

QSize XpRadioButton::sizeHint() const
{
    return (captionSize() + QSize(captionLeft, 0)).expandedTo({optionSize, optionSize});
}

SavedProperties XpRadioButton::savedProperties() const
{
    return {{"Enabled", true},
            {"Value", false},
            {"Group", false},
            {"Font", ambientFont(*this)},
            {"Caption", QString(defaultCaption)},
            {"BackColor", buttonFace()},
            {"ForeColor", QColor(Qt::black)}};
}

void XpRadioButton::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT KeyDown(event->key(), event->modifiers());
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        Q_EMIT KeyPress(QChar::Space);
        Q_EMIT Click();
        Q_EMIT MouseDown(Qt::LeftButton, {}, {});
    }
    SkinnedButton::keyPressEvent(event);
}

void XpRadioButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        Q_EMIT KeyUp(event->key(), event->modifiers());
    SkinnedButton::keyReleaseEvent(event);
}

void XpRadioButton::paintEvent(QPaintEvent*)
{
    SkinPainter painter(this);
    drawOption(painter);
    drawCaption(painter, rect().adjusted(captionLeft, 0, 0, 0), Qt::AlignLeft);
}

void XpRadioButton::clearOthers()
{
    if (!parent())
        return;
    for (XpRadioButton* other : parent()->findChildren<XpRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->group_ == group_)
            other->setChecked(false);
    }
}

void XpRadioButton::drawOption(SkinPainter& painter) const
{
    const OptionLook& look = !isEnabled()            ? disabledLook
                             : isDown()              ? pressedLook
                             : isHot() || hasFocus() ? hotLook
                                                     : normalLook;
    const QPointF centre = QRectF(QRect(0, (height() - optionSize) / 2, optionSize, optionSize)).center();
    const auto fillDisc = [&](double radius, const QBrush& brush) {
        painter.setBrush(brush);
        painter.drawEllipse(centre, radius, radius);
    };
    constexpr double radius = optionSize / 2.0;
    painter.setPen(Qt::NoPen);
    fillDisc(radius, QColor(look.edge));
    fillDisc(radius - 1, QColor(look.ring));
    fillDisc(radius - 2.5, QColor(look.face));
    if (isChecked())
        fillDisc(dotRadius, downward({{0, mix(look.dot, Qt::white, 0.3)}, {1, look.dot}}));
}

} // namespace controls

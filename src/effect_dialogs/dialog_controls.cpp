// Sliders with readouts, colour swatches, and the look of captions and frames.

#include "effect_dialogs/dialog_controls.h"

#include "controls/frame.h"
#include "controls/layout.h"
#include "platform/common_dialogs.h"
#include "platform/fonts.h"

#include <QCheckBox>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace effect_dialogs {
namespace {

using controls::place;

/// Fusion draws a scroll bar for the edge of a view: open on three sides, and with a thumb so long that it
/// could hardly move on a short bar.
class SliderStyle : public QProxyStyle {
public:
    explicit SliderStyle(QObject* owner) : QProxyStyle("Fusion") { setParent(owner); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        constexpr int shortestThumb = 10;
        return metric == PM_ScrollBarSliderMin ? shortestThumb
                                               : QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const bool focused = option->state.testFlag(State_HasFocus);
        painter->setPen(option->palette.color(focused ? QPalette::Highlight : QPalette::Mid));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    }
};

} // namespace

ParameterSlider::ParameterSlider(const effects::Slider& parameter, const QRect& area,
                                 const QRect& readoutArea, QWidget* parent)
    : QScrollBar(area.height() > area.width() ? Qt::Vertical : Qt::Horizontal, parent),
      initial_(parameter.initial), readout_(addCaption(parent, parameter.readoutName.text(), readoutArea))
{
    setObjectName(parameter.name.text());
    setGeometry(area);
    setStyle(new SliderStyle(this));
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTracking(false);
    setSingleStep(parameter.smallStep);
    setPageStep(parameter.largeStep);
    setLimits(parameter.minimum, parameter.maximum);
    reset();

    readout_->setFrameStyle(QFrame::StyledPanel);
    readout_->setAlignment(Qt::AlignCenter);
    readout_->setFont(platform::tahoma(8.25, QFont::Bold));
    controls::setTextColour(*readout_, readoutRed);
    controls::setBackColour(*readout_, Qt::white);

    const auto showNumber = [this, format = parameter.readout] { readout_->setText(format.text(number())); };
    connect(this, &QScrollBar::valueChanged, this, showNumber);
    showNumber();
}

void ParameterSlider::uncolourReadout()
{
    readout_->setPalette(QPalette());
    readout_->setAutoFillBackground(false);
}

void ParameterSlider::setNumber(int number)
{
    if (const int wanted = direction() * number; minimum() <= wanted && wanted <= maximum())
        setValue(wanted);
}

void ParameterSlider::setLimits(int lowest, int highest)
{
    if (direction() > 0)
        setRange(lowest, highest);
    else
        setRange(-highest, -lowest);
}

// A scroll bar's keys move it the way its arrows point, whichever way it stands: Right and Down towards its
// far end, as the wheel does, with Shift or Ctrl held or not. Qt's keys for a bar lying down run the other
// way, and a modifier turns some of them round again.
void ParameterSlider::keyPressEvent(QKeyEvent* event)
{
    const QHash<int, SliderAction> actions{
        {Qt::Key_Left, SliderSingleStepSub},  {Qt::Key_Up, SliderSingleStepSub},
        {Qt::Key_Right, SliderSingleStepAdd}, {Qt::Key_Down, SliderSingleStepAdd},
        {Qt::Key_PageUp, SliderPageStepSub},  {Qt::Key_PageDown, SliderPageStepAdd},
        {Qt::Key_Home, SliderToMinimum},      {Qt::Key_End, SliderToMaximum},
    };
    if (const auto action = actions.find(event->key()); action != actions.end()) {
        triggerAction(*action);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

Swatch::Swatch(QRgb colour, QWidget* parent) : Link({}, parent)
{
    setFrameStyle(QFrame::Box);
    setColour(colour);
    connect(this, &Link::clicked, this, &Swatch::pick);
}

void Swatch::setColour(QRgb colour)
{
    controls::setBackColour(*this, colour);
    Q_EMIT changed();
}

void Swatch::pick()
{
    if (const auto chosen = platform::chooseColour(this, colour()))
        setColour(chosen->rgb());
}

controls::Label* addCaption(QWidget* parent, const QString& name, const QRect& area, const QString& text)
{
    auto* label = place<controls::Label>(parent, name, area, text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setFont(platform::tahoma());
    return label;
}

QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QRect& area, const QString& text)
{
    constexpr QRgb darkRed = qRgb(128, 0, 0);
    auto* box = place<QCheckBox>(parent, name, area, text);
    box->setFont(platform::songTi());
    controls::setTextColour(*box, darkRed);
    return box;
}

QGroupBox* addFrame(QWidget* parent, const QString& name, const QRect& area, const QString& caption)
{
    auto* frame = place<controls::Xp_Frame>(parent, name, area, caption);
    frame->setFont(platform::font("MS Sans Serif", 9.75, QFont::Bold));
    frame->setForeColor(headingBlue);
    return frame;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QRect& area, const QString& text)
{
    auto* button = place<QPushButton>(parent, name, area, text);
    button->setFont(platform::songTi());
    return button;
}

} // namespace effect_dialogs

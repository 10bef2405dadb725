// Turns an effect's parameters into labelled controls.

#include "effect_dialogs/effect_panel.h"

#include "controls/layout.h"
#include "effect_dialogs/dialog_controls.h"
#include "effect_dialogs/gradient_strip.h"
#include "effect_dialogs/panel_layout.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QPushButton>

#include <map>

namespace effect_dialogs {
namespace {

using controls::indexed;
using controls::place;
using effects::Quantity;
using effects::Swatches;
using platform::twips;

struct Wording {
    const char* english;
    const char* chinese;
    QRgb readoutColour = readoutRed;
    /// Without one, the caption is named after its slider.
    const char* captionName = nullptr;
};

const Wording& wording(Quantity quantity)
{
    static const std::map<Quantity, Wording> wordings = {
        {Quantity::Red, {"Red", "红色"}},
        {Quantity::Green, {"Green", "绿色", qRgb(0, 128, 0)}},
        {Quantity::Blue, {"Blue", "蓝色", qRgb(0, 0, 192)}},
        {Quantity::Brightness, {"Brightness", "亮度"}},
        {Quantity::Contrast, {"Contrast", "对比度"}},
        {Quantity::Amount, {"Amount", "强度"}},
        {Quantity::Width, {"Width", "宽度"}},
        {Quantity::Distance, {"Distance", "间距"}},
        {Quantity::Transparency, {"Alpha blend", "透明度"}},
        {Quantity::Waves, {"Wave", "波数"}},
        {Quantity::Amplitude, {"Amplitude", "振幅"}},
        {Quantity::Columns, {"Tyle X", "坐标 X", readoutRed, "Lab(7)"}},
        {Quantity::Rows, {"Tyle Y", "坐标 Y", readoutRed, "Lab(6)"}},
    };
    return wordings.at(quantity);
}

int rowCount(const effects::Effect& effect)
{
    const size_t colours = effect.swatches ? effect.swatches->initial().size() : 0;
    return int(effect.sliders.size() + colours) + (effect.option ? 1 : 0);
}

} // namespace

EffectPanel::EffectPanel(const effects::Effect& effect, const shell::Session& session, QWidget* dialog)
    : frame_(addPanelFrame(dialog, effect.panel, effect.caption, session.isChinese()))
{
    PanelRows rows(frame_, rowCount(effect));
    for (const effects::Slider& parameter : effect.sliders) {
        const Wording& words = wording(parameter.quantity);
        const QString captionName = words.captionName ? words.captionName : "Lab" + parameter.name.text();
        sliders_.push_back(
            rows.addSlider(parameter, captionName, session.pick(words.english, words.chinese)));
        controls::setTextColour(sliders_.back()->readout(), words.readoutColour);
    }

    if (effect.swatches && effect.swatches->kind == Swatches::Kind::Gradient)
        addGradient(*effect.swatches, session, rows);
    else if (effect.swatches)
        addColour(*effect.swatches, session, rows);

    if (effect.option) {
        const bool reverses = effect.option->kind == effects::Option::Kind::Reverse;
        option_ = addCheckBox(frame_, effect.option->name.text(), rows.whole(),
                              reverses ? session.pick("Reverse blinds", "相反")
                                       : session.pick("Vertical gradient", "垂直"));
    }
}

void EffectPanel::open()
{
    for (ParameterSlider* slider : sliders_)
        slider->reset();
    if (option_)
        option_->setChecked(false);
    frame_->show();
}

void EffectPanel::close()
{
    frame_->hide();
}

effects::Values EffectPanel::values() const
{
    effects::Values values{.option = option_ && option_->isChecked()};
    for (const ParameterSlider* slider : sliders_)
        values.sliders.push_back(slider->number());
    for (const Swatch* swatch : swatches_)
        values.colours.push_back(swatch->colour());
    return values;
}

void EffectPanel::addColour(const Swatches& swatches, const shell::Session& session, PanelRows& rows)
{
    const char* english = swatches.kind == Swatches::Kind::Line     ? "Line Color"
                          : swatches.kind == Swatches::Kind::Border ? "Border Color"
                                                                    : "Mix Color";
    addSwatch(indexed("Label9", swatches.index), swatches.initial().front(),
              indexed("Label8", swatches.index), session.pick(english, "颜色"), rows);
    rows.next();
}

void EffectPanel::addGradient(const Swatches& swatches, const shell::Session& session, PanelRows& rows)
{
    const auto name = [&](const char* array) { return indexed(array, swatches.index); };

    Swatch* first = addSwatch(name("Ficolor"), swatches.initial().front(), name("ColLabel1"),
                              session.pick("First Color", "颜色1"), rows);
    const QRect strip = rows.atRight(twips(1125, 195));
    constexpr QSize stripCaption(53, 16);
    addCaption(frame_, name("Label18"), rows.at(strip.left() - stripCaption.width(), stripCaption),
               session.pick("Gradient", "例图"))
        ->setAlignment(Qt::AlignCenter);
    rows.next();

    Swatch* second = addSwatch(name("SColor"), swatches.initial().back(), name("ColLabel2"),
                               session.pick("Second Color", "颜色2"), rows);
    place<GradientStrip>(frame_, name("Grad1"), strip, first, second);
    QPushButton* swap = addButton(frame_, name("Command4"), rows.atRight(twips(1275, 330)),
                                  session.pick("Swap colors", "交换颜色"));
    QObject::connect(swap, &QPushButton::clicked, frame_, [first, second] {
        const QRgb kept = first->colour();
        first->setColour(second->colour());
        second->setColour(kept);
    });
    rows.next();
}

Swatch* EffectPanel::addSwatch(const QString& name, QRgb colour, const QString& captionName,
                               const QString& caption, const PanelRows& rows)
{
    auto* swatch = place<Swatch>(frame_, name, rows.at(PanelRows::controlLeft, twips(285, 240)), colour);
    swatch->setAccessibleName(caption);

    auto* link = place<controls::Link>(frame_, captionName, rows.caption(), caption);
    link->setFont(platform::tahoma());
    link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    link->setFocusPolicy(Qt::NoFocus);
    QObject::connect(link, &controls::Link::clicked, swatch, &Swatch::pick);
    return swatches_.emplace_back(swatch);
}

} // namespace effect_dialogs

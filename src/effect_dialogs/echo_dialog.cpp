// Lays out the echo's four sliders and its check box.

#include "effect_dialogs/echo_dialog.h"

#include "effect_dialogs/dialog_controls.h"
#include "effects/patterns/effect_catalogue.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace effect_dialogs {

using platform::twips;
using shell::Text;

FEcho::FEcho(const shell::Session& session)
    : PreviewDialog("FEcho", inside(twips(3195, 3570))), session_(session),
      effect_(*effects::findEffect(effects::Dialog::FEcho))
{
    QWidget* frame =
        translations_.add(Text::echoSettings, addFrame(this, "Frame1", twips(120, 120, 2895, 2490)));
    phasing_ = translations_.add(Text::echoPhasingOff,
                                 addCheckBox(frame, effect_.option->name.text(), twips(120, 330, 1545, 255)));
    QPushButton* defaults =
        translations_.add(Text::echoDefault, addButton(frame, "Command5", twips(1680, 195, 960, 360)));

    constexpr std::array captionNames{"Lab5", "Lab3", "Lab6", "Lab7"};
    // A readout says "00" until its slider's number first changes. The sliders come with the least number,
    // and the offsets with 0, where loading leaves them.
    constexpr std::array formNumbers{1, 1, 0, 0};
    for (int row = 0; const effects::Slider& parameter : effect_.sliders) {
        const int top = 720 + 450 * row;
        translations_
            .add(Text::echoNumber + row, addCaption(frame, captionNames.at(row), twips(90, top, 1545, 240)))
            ->setFont(platform::songTi());
        sliders_.push_back(new ParameterSlider(parameter, twips(2295, top - 90, 240, 375),
                                               twips(1710, top, 555, 240), frame));
        if (parameter.initial == formNumbers.at(row))
            sliders_.back()->readout().setText("00");
        connect(defaults, &QPushButton::clicked, sliders_.back(), &ParameterSlider::reset);
        ++row;
    }

    addButtons({{"Command1", twips(90, 2835, 945, 330)},
                {"Command2", twips(1200, 2835, 825, 330)},
                {"Command3", twips(2160, 2835, 825, 330)}});
}

void FEcho::run(effects::EditState& state)
{
    const shell::TextTable& lgT = session_.lgT;
    setWindowTitle(lgT[Text::echoTitle]);
    translations_.apply(lgT);
    setButtonCaptions({lgT[Text::echoPreview], lgT[Text::apply], lgT[Text::cancel], lgT[Text::wait]});
    runCycle(state, effect_, {0, twips(330)});
}

effects::Values FEcho::values() const
{
    effects::Values values{.option = phasing_->isChecked()};
    for (const ParameterSlider* slider : sliders_)
        values.sliders.push_back(slider->number());
    return values;
}

} // namespace effect_dialogs

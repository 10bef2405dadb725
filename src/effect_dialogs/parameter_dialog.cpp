// Builds the panels from the catalogue and shows one of them at a time.

#include "effect_dialogs/parameter_dialog.h"

#include "effects/patterns/effect_catalogue.h"
#include "platform/twips.h"
#include "shell/session.h"

namespace effect_dialogs {

using platform::twips;

ParameterDialog::ParameterDialog(const shell::Session& session)
    : PreviewDialog(session.pick("FColorEn", "FColor"), inside(twips(4020, 2865))), selection_(session, this)
{
    for (const effects::Effect& effect : effects::EffectCatalogue()) {
        if (effect.dialog == effects::Dialog::FColor)
            panels_.try_emplace(effect.panel, effect, session, this);
    }

    if (session.isChinese()) {
        position_ = {twips(900), twips(2530)};
        addButtons({{"Command1", twips(120, 2040, 1065, 330)},
                    {"Command2", twips(1680, 2040, 825, 330)},
                    {"Command3", twips(2760, 2040, 825, 330)}});
        setButtonCaptions({"生成预览", "完成", "取消", "请稍候..."});
    } else {
        position_ = {0, twips(330)};
        addButtons({{"Command1", twips(240, 2115, 1305, 330)},
                    {"Command2", twips(1920, 2115, 825, 330)},
                    {"Command3", twips(2925, 2115, 825, 330)}});
        setButtonCaptions({"Show me", "Finish", "Cancel", "Wait..."});
    }
}

void ParameterDialog::run(effects::EditState& state, const effects::Effect& effect)
{
    EffectType = effect.panel;
    EffectPanel& panel = panels_.at(EffectType);
    panel.open();
    allowPreview(true);
    runCycle(state, effect, position_);
    panel.close();
}

void ParameterDialog::adjustSelection(effects::EditState& state)
{
    selection_.LoadSelectionPanel(state);
    runWithoutPreview(position_);
    selection_.close();
}

} // namespace effect_dialogs

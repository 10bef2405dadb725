// The dialog with one panel for each effect that has parameters.
#pragma once

#include "effect_dialogs/effect_panel.h"
#include "effect_dialogs/preview_dialog.h"
#include "effect_dialogs/selection_panel.h"

#include <map>

namespace effect_dialogs {

/// Is `FColor` or `FColorEn`, by the language that the session has when it is made.
class ParameterDialog : public PreviewDialog {
public:
    explicit ParameterDialog(const shell::Session& session);

    void run(effects::EditState& state, const effects::Effect& effect);
    void adjustSelection(effects::EditState& state);

private:
    effects::Values values() const override { return panels_.at(EffectType).values(); }

    QPoint position_;
    std::map<int, EffectPanel> panels_;
    SelectionPanel selection_;
    int EffectType = 0;
};

} // namespace effect_dialogs

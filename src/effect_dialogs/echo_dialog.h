// The dialog of the echo effect.
#pragma once

#include "effect_dialogs/preview_dialog.h"
#include "effect_dialogs/translations.h"

class QCheckBox;

namespace shell {
struct Session;
}

namespace effect_dialogs {

class ParameterSlider;

/// Unlike the parameter dialog, it opens with the values that it was left with.
class FEcho : public PreviewDialog {
public:
    explicit FEcho(const shell::Session& session);

    void run(effects::EditState& state);

private:
    effects::Values values() const override;

    const shell::Session& session_;
    const effects::Effect& effect_;
    Translations translations_;
    std::vector<ParameterSlider*> sliders_;
    QCheckBox* phasing_;
};

} // namespace effect_dialogs

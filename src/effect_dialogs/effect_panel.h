// One panel of the parameter dialog, built from an effect's row in the catalogue.
#pragma once

#include "effects/engine/effect.h"

class QCheckBox;
class QWidget;

namespace shell {
struct Session;
}

namespace effect_dialogs {

class PanelRows;
class ParameterSlider;
class Swatch;

class EffectPanel {
public:
    /// The controls belong to the dialog, and keep the language that the session has now.
    EffectPanel(const effects::Effect& effect, const shell::Session& session, QWidget* dialog);

    /// Shows the panel with its sliders and check box at their defaults. The colours stay as they were
    /// chosen.
    void open();
    void close();

    effects::Values values() const;

private:
    void addColour(const effects::Swatches& swatches, const shell::Session& session, PanelRows& rows);
    void addGradient(const effects::Swatches& swatches, const shell::Session& session, PanelRows& rows);
    Swatch* addSwatch(const QString& name, QRgb colour, const QString& captionName, const QString& caption,
                      const PanelRows& rows);

    QWidget* frame_;
    std::vector<ParameterSlider*> sliders_;
    std::vector<Swatch*> swatches_;
    QCheckBox* option_ = nullptr;
};

} // namespace effect_dialogs

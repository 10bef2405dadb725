// The panel of the parameter dialog whose sliders move and size the selection.
#pragma once

#include <QObject>

namespace effects {
class EditState;
}

namespace shell {
struct Session;
}

namespace effect_dialogs {

class ParameterSlider;

class SelectionPanel : public QObject {
public:
    SelectionPanel(const shell::Session& session, QWidget* dialog);

    /// Shows the selection without changing it. Until close(), it follows the sliders.
    void LoadSelectionPanel(effects::EditState& state);
    void close();

private:
    void ApplySelectionSliders();
    void centre();

    QWidget* frame_;
    ParameterSlider* left_;
    ParameterSlider* top_;
    ParameterSlider* width_;
    ParameterSlider* height_;
    /// Null until the sliders are ready.
    effects::EditState* state_ = nullptr;
};

} // namespace effect_dialogs

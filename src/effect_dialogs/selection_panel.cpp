// Keeps the selection where the four sliders put it.

#include "effect_dialogs/selection_panel.h"

#include "controls/layout.h"
#include "effect_dialogs/dialog_controls.h"
#include "effect_dialogs/panel_layout.h"
#include "effects/engine/edit_state.h"
#include "shell/session.h"

#include <QPushButton>

namespace effect_dialogs {

SelectionPanel::SelectionPanel(const shell::Session& session, QWidget* dialog)
    : frame_(addPanelFrame(dialog, selectionEffectType, "Adjust selection", session.isChinese()))
{
    constexpr int rowCount = 5;
    PanelRows rows(frame_, rowCount);
    const auto addSlider = [&](int index, const char* english, const char* chinese) {
        // The range comes with the picture.
        const effects::Slider parameter{
            effects::Quantity::Distance, {"HScroll13", index}, 0, 0, 1, 10, 0, {"Label50", index}, {3}};
        auto* slider =
            rows.addSlider(parameter, controls::indexed("Lab", index), session.pick(english, chinese));
        connect(slider, &QScrollBar::valueChanged, this, &SelectionPanel::ApplySelectionSliders);
        return slider;
    };
    left_ = addSlider(0, "Start left", "左边距");
    top_ = addSlider(1, "Start top", "上边距");
    width_ = addSlider(2, "Width", "宽度");
    height_ = addSlider(3, "Height", "高度");

    if (session.isChinese())
        addCaption(frame_, "Label19", rows.at(PanelRows::captionLeft, {160, 16}), "调整完后，按\"撤消\"返回");
    connect(addButton(frame_, "Command5", rows.atRight({60, 20}), session.pick("Center", "中心")),
            &QPushButton::clicked, this, &SelectionPanel::centre);
}

void SelectionPanel::LoadSelectionPanel(effects::EditState& state)
{
    const QSize picture = state.picture().size();
    left_->setLimits(-picture.width(), 2 * picture.width());
    top_->setLimits(-picture.height(), 2 * picture.height());
    width_->setLimits(1, picture.width());
    height_->setLimits(0, picture.height());

    const QRect selection = state.selection();
    left_->setValue(selection.left());
    top_->setValue(selection.top());
    width_->setValue(selection.width());
    height_->setValue(selection.height());

    state_ = &state;
    frame_->show();
}

void SelectionPanel::close()
{
    state_ = nullptr;
    frame_->hide();
}

void SelectionPanel::ApplySelectionSliders()
{
    if (state_)
        state_->UpdateSelection({left_->number(), top_->number(), width_->number(), height_->number()});
}

void SelectionPanel::centre()
{
    left_->setNumber((state_->picture().width() - width_->number()) / 2);
    top_->setNumber((state_->picture().height() - height_->number()) / 2);
}

} // namespace effect_dialogs

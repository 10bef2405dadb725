// The dialog that adds a line of text, with or without a shadow, to the picture.
#pragma once

#include "effect_dialogs/preview_dialog.h"
#include "effect_dialogs/translations.h"

#include <array>

class QAbstractButton;
class QCheckBox;
class QLineEdit;

namespace shell {
struct Session;
}

namespace effect_dialogs {

class ParameterSlider;
class Swatch;
class TextPreview;

/// The text is previewed on labels over the picture, which stays untouched until Apply.
class FText : public ToolDialog {
public:
    explicit FText(const shell::Session& session);

    void run(effects::EditState& state, TextPreview& preview);

private:
    /// One slider for each Axis.
    using SliderPair = std::array<ParameterSlider*, 2>;
    enum Axis { across, down };
    /// Where the text goes along an axis, in halves of the room that it leaves.
    enum Alignment { start, middle, end };
    struct SliderRow {
        QRect caption;
        QRect bar;
        QRect readout;
    };

    void addFontControls(QWidget* frame);
    void addStyleButtons(QWidget* frame);
    void addShadowControls(QWidget* frame);
    void addPositionControls(QWidget* frame);
    void addAnchorButtons(QWidget* frame);
    SliderPair addSliderPair(QWidget* frame, effects::Slider (*parameter)(int axis), const char* captionArray,
                             const SliderRow& upper);

    /// The preview follows this signal, after which typing goes on in the text box.
    template <class Control, class Signal>
    void follow(Control* control, Signal signal);
    void align(Axis axis, int alignment);
    void showPreview();
    void print(effects::EditState& state);

    const shell::Session& session_;
    Translations translations_;
    QLineEdit* Text1;
    QString family_ = "Times New Roman";
    ParameterSlider* size_;
    QAbstractButton* bold_;
    QAbstractButton* italic_;
    QAbstractButton* underline_;
    QCheckBox* hasShadow_;
    Swatch* textColour_;
    Swatch* shadowColour_;
    SliderPair shadowOffset_;
    SliderPair position_;

    /// These two are those of the showing under way.
    TextPreview* preview_ = nullptr;
    QSize picture_;
};

} // namespace effect_dialogs

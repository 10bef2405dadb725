// Where the panels of the parameter dialog lie, and where their controls lie in them.
#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace effects {
struct Slider;
}

namespace effect_dialogs {

class ParameterSlider;

inline constexpr int selectionEffectType = 48;

/// Adds the hidden frame `Frame1(effectType)`.
QWidget* addPanelFrame(QWidget* dialog, int effectType, const QString& englishCaption, bool chinese);

/// Shares a panel's height evenly among its rows, and hands out places in one row after another.
class PanelRows {
public:
    static constexpr int captionLeft = 8;
    static constexpr int controlLeft = 88;
    static constexpr int right = 235;

    PanelRows(QWidget* panel, int count);

    /// A place in the middle of the present row.
    QRect at(int left, QSize size) const;
    QRect atRight(QSize size) const { return at(right - size.width(), size); }
    QRect caption() const;
    /// The whole width, for a check box.
    QRect whole() const;
    void next() { ++row_; }

    /// Fills the present row with a slider, its caption and its readout, and goes on to the next.
    ParameterSlider* addSlider(const effects::Slider& parameter, const QString& captionName,
                               const QString& text);

private:
    QWidget* panel_;
    int pitch_;
    int row_ = 0;
};

} // namespace effect_dialogs

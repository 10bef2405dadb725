// The controls that all the effect dialogs are made of.
#pragma once

#include "controls/label.h"
#include "effects/engine/effect.h"

#include <QScrollBar>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace effect_dialogs {

inline constexpr QRgb readoutRed = qRgb(192, 0, 0);
inline constexpr QRgb headingBlue = qRgb(0, 0, 192);

/// A scroll bar for a parameter, with its readout beside it. A dragged thumb counts when it is let go.
/// A bar that is taller than wide stands upright, with its largest number at the top.
class ParameterSlider : public QScrollBar {
    Q_OBJECT

public:
    ParameterSlider(const effects::Slider& parameter, const QRect& area, const QRect& readoutArea,
                    QWidget* parent);

    int number() const { return direction() * value(); }
    /// A number outside the range is refused.
    void setNumber(int number);
    void setLimits(int lowest, int highest);
    void reset() { setNumber(initial_); }

    controls::Label& readout() { return *readout_; }
    /// Gives the readout the colours of its window; it stays boxed.
    void uncolourReadout();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int direction() const { return orientation() == Qt::Vertical ? -1 : 1; }

    int initial_;
    controls::Label* readout_;
};

/// A box of one colour, which a click lets the user change.
class Swatch : public controls::Link {
    Q_OBJECT

public:
    Swatch(QRgb colour, QWidget* parent);

    QRgb colour() const { return palette().color(backgroundRole()).rgb(); }
    void setColour(QRgb colour);
    void pick();

Q_SIGNALS:
    void changed();
};

controls::Label* addCaption(QWidget* parent, const QString& name, const QRect& area,
                            const QString& text = {});
QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QRect& area, const QString& text = {});
QGroupBox* addFrame(QWidget* parent, const QString& name, const QRect& area, const QString& caption = {});
QPushButton* addButton(QWidget* parent, const QString& name, const QRect& area, const QString& text = {});

} // namespace effect_dialogs

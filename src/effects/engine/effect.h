// What one row of the effect catalogue declares: a menu item, its parameters and the call.

#pragma once

#include "effects/engine/edges.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace effects {

class Edit;
class RandomSequence;

/// The name of a control or menu item, which may be one of a numbered array.
struct ControlName {
    const char* array = "";
    std::optional<int> index = {};

    /// The object name: "mnuFilter(0)", or "Check1" without an index.
    QString text() const;
};

/// How the label beside a slider shows its value.
struct Readout {
    enum class Unit { Whole, Percent, Tenths };

    int digits = 1; ///< The least number of digits before the point, not counting a minus sign.
    Unit unit = Unit::Whole;

    /// "-005%", "01.0" and the like.
    QString text(int value) const;
};

/// What a slider stands for, which is what its caption should say.
enum class Quantity {
    Red,
    Green,
    Blue,
    Brightness,
    Contrast,
    Amount,
    Width, ///< Of a blind's slat, a border or a mosaic's block.
    Distance,
    Transparency,
    Waves,
    Amplitude,
    Columns,
    Rows,
    Copies,
    Reduction,
    OffsetX,
    OffsetY,
};

struct Slider {
    Quantity quantity;
    ControlName name;
    int minimum;
    int maximum;
    int smallStep;
    int largeStep;
    int initial;
    ControlName readoutName;
    Readout readout;
};

/// The colours that an effect asks for.
struct Swatches {
    /// One colour in `Label9`(index), or for a gradient two, in `Ficolor`(index) and `SColor`(index).
    enum class Kind { Line, Border, Mix, Gradient };

    Kind kind;
    int index;

    std::vector<QRgb> initial() const;
};

/// A choice between yes and no: a check box, or the first of two option buttons.
struct Option {
    enum class Kind { Reverse, Vertical, Phasing, Stretch };

    Kind kind;
    ControlName name;
    bool initial = false;
};

/// What the user chose for one run of an effect.
struct Values {
    std::vector<int> sliders = {};  ///< In the order of Effect::sliders, each within its slider's range.
    std::vector<QRgb> colours = {}; ///< As many as Swatches::initial() has.
    bool option = false;
    QImage source = {}; ///< The picture or pattern to mix in. Without one, those two effects change nothing.
};

/// The dialog that asks for an effect's values. With none, the effect runs straight from its menu item.
enum class Dialog { None, FColor, FEcho, FPicture };

/// How an effect announces itself. Every effect ends with Phase::Done.
enum class Opening {
    Reading,      ///< Phase::Reading, then Phase::Adjusting.
    Painting,     ///< Phase::Painting.
    ProgressOnly, ///< No phase, but progress like the two above.
    Silent,
};

struct Effect {
    using Procedure = std::function<void(Edit&, Edges selection, const Values&)>;

    ControlName item = {};
    Dialog dialog = Dialog::None;
    int panel = 0;            ///< The `EffectType` in `FColor`, the `MixMode` in `FPicture`.
    const char* caption = ""; ///< The English caption of the panel in `FColor`.
    std::vector<Slider> sliders = {};
    std::optional<Swatches> swatches = {};
    std::optional<Option> option = {};
    Opening opening = Opening::Reading;
    int undoSteps = 1;
    Procedure procedure = {};

    Values defaults() const;

    /// The effect on the whole of a picture that is not being edited, such as a tile's sample.
    /// Throws std::bad_alloc.
    QImage appliedTo(const QImage& picture, const Values& values, RandomSequence& random) const;
};

} // namespace effects

// The notation in which the catalogue is written: a row names a procedure and its arguments, and an argument
// that is a control both declares that control and passes its value.

#pragma once

#include "effects/engine/edit.h"
#include "effects/engine/effect.h"
#include "effects/patterns/colour_ramp.h"

#include <tuple>
#include <utility>

namespace effects::rows {

/// Stands for the selection's edges.
constexpr struct Selection {
} selection;

/// Stands for the picture that the mixing dialog has loaded.
constexpr struct SourcePicture {
} sourcePicture;

/// The two swatches of a gradient.
struct GradientSwatches {
    int index;
};

// Each declare() enters an argument in the row, and returns the function that finds its value for a run.

template <typename Constant>
auto declare(Effect&, const Constant& constant)
{
    return [constant](Edges, const Values&) { return constant; };
}

inline auto declare(Effect&, Selection)
{
    return [](Edges edges, const Values&) { return edges; };
}

inline auto declare(Effect&, SourcePicture)
{
    return [](Edges, const Values& values) { return values.source; };
}

inline auto declare(Effect& effect, const Slider& slider)
{
    effect.sliders.push_back(slider);
    return
        [index = effect.sliders.size() - 1](Edges, const Values& values) { return values.sliders.at(index); };
}

inline auto declare(Effect& effect, Swatches swatch)
{
    effect.swatches = swatch;
    return [](Edges, const Values& values) { return values.colours.at(0); };
}

inline auto declare(Effect& effect, GradientSwatches swatches)
{
    effect.swatches = {Swatches::Kind::Gradient, swatches.index};
    return [](Edges, const Values& values) { return Gradient{values.colours.at(0), values.colours.at(1)}; };
}

inline auto declare(Effect& effect, const Option& option)
{
    effect.option = option;
    return [](Edges, const Values& values) { return values.option; };
}

/// Completes a row with the call procedure(edit, arguments...).
template <typename Procedure, typename... Arguments>
Effect row(Effect effect, Procedure procedure, const Arguments&... arguments)
{
    // The braces keep the sliders in the order of the arguments.
    const std::tuple<decltype(declare(effect, arguments))...> finders{declare(effect, arguments)...};
    effect.procedure = [procedure, finders](Edit& edit, Edges edges, const Values& values) {
        std::apply([&](const auto&... find) { procedure(edit, find(edges, values)...); }, finders);
    };
    return effect;
}

/// An effect that runs on the selection straight from its menu item.
template <typename Procedure, typename... Arguments>
Effect direct(ControlName item, Procedure procedure, const Arguments&... arguments)
{
    return row({.item = item}, procedure, selection, arguments...);
}

/// An effect with a panel in the parameter dialog.
template <typename Procedure, typename... Arguments>
Effect panel(ControlName item, int EffectType, const char* caption, Procedure procedure,
             const Arguments&... arguments)
{
    return row({.item = item, .dialog = Dialog::FColor, .panel = EffectType, .caption = caption}, procedure,
               arguments...);
}

inline Effect opening(Opening opening, Effect effect)
{
    effect.opening = opening;
    return effect;
}

} // namespace effects::rows

// The rows of the effect catalogue.

#include "effects/patterns/effect_catalogue.h"

#include "effects/engine/colour_effects.h"

#include <algorithm>

namespace effects {

const std::vector<Effect>& EffectCatalogue()
{
    static const std::vector<Effect> catalogue = {
        {.item = {"mnuCol", 7},
         .dialog = Dialog::FColor,
         .panel = 3,
         .caption = "Adjust Contrast",
         .sliders = {{Quantity::Contrast,
                      {"HScroll1", 4},
                      1,
                      50,
                      1,
                      10,
                      1,
                      {"Label1", 4},
                      {3, Readout::Unit::Percent}}},
         .procedure = [](Edit& edit, Edges edges,
                         const Values& v) { AdjustContrast(edit, edges, v.sliders[0]); }},
        {.item = {"mnuCol", 9},
         .procedure = [](Edit& edit, Edges edges, const Values&) { ApplyPhotonegative(edit, edges); }},
        {.item = {"mnuCol", 13},
         .procedure = [](Edit& edit, Edges edges, const Values&) { ApplyGreyscale(edit, edges); }},
    };
    return catalogue;
}

const Effect* findEffect(QStringView item)
{
    const auto found =
        std::ranges::find(EffectCatalogue(), item, [](const Effect& e) { return e.item.text(); });
    return found == EffectCatalogue().end() ? nullptr : &*found;
}

const Effect* findEffect(Dialog dialog, int panel)
{
    const auto found = std::ranges::find_if(
        EffectCatalogue(), [=](const Effect& e) { return e.dialog == dialog && e.panel == panel; });
    return found == EffectCatalogue().end() ? nullptr : &*found;
}

} // namespace effects

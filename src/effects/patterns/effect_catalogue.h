// The one table of effects, from which menus, tiles, dialog panels, benchmark and tests are all made.

#pragma once

#include "effects/engine/effect.h"

#include <QStringView>

#include <vector>

namespace effects {

/// Every effect, in the order of the menus.
const std::vector<Effect>& EffectCatalogue();

/// The effect of a menu item such as "mnuFilter(0)". Null for separators, submenus and other items.
const Effect* findEffect(QStringView item);

/// The effect that a dialog runs for an `EffectType` or `MixMode`. Null for a panel without one.
const Effect* findEffect(Dialog dialog, int panel = 0);

} // namespace effects

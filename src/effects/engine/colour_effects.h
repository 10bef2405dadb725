// The effects of the Color menu, and black and white.

#pragma once

#include "effects/engine/edit.h"

namespace effects {

enum class Component { Red, Green, Blue };

/// Which of the old channels become the new red, green and blue.
enum class Order { BGR, BRG, GBR, GRB, RBG };

void KillComponent(Edit& edit, Edges edges, Component component);
void InvertComponent(Edit& edit, Edges edges, Component component);
void SwapComponent(Edit& edit, Edges edges, Order order);
/// Each percentage runs from -100, which removes the channel, to 100, which doubles it.
void AdjustColor(Edit& edit, Edges edges, int red, int green, int blue);
void AdjustContrast(Edit& edit, Edges edges, int amount);
void ApplyPhotonegative(Edit& edit, Edges edges);
void ApplyGreyscale(Edit& edit, Edges edges);
void ApplyBlackAndWhite(Edit& edit, Edges edges, int threshold);

} // namespace effects

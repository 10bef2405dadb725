// Fading the sides of the picture to black.

#pragma once

#include "effects/engine/edit.h"

#include <vector>

namespace effects {

/// A straight ramp from black at one side to the unchanged picture further in.
struct EdgeFade {
    enum class Side { Left, Right, Top, Bottom };

    Side side;
    int parts; ///< The ramp takes up one of so many equal parts of the picture.
};

constexpr EdgeFade IncreaseEdgeLeft1{EdgeFade::Side::Left, 4};
constexpr EdgeFade IncreaseEdgeLeft2{EdgeFade::Side::Left, 2};
constexpr EdgeFade IncreaseEdgeLeft3{EdgeFade::Side::Left, 1};
constexpr EdgeFade IncreaseEdgeRight1{EdgeFade::Side::Right, 4};
constexpr EdgeFade IncreaseEdgeRight2{EdgeFade::Side::Right, 2};
constexpr EdgeFade IncreaseEdgeRight3{EdgeFade::Side::Right, 1};
constexpr EdgeFade IncreaseEdgeTop1{EdgeFade::Side::Top, 4};
constexpr EdgeFade IncreaseEdgeTop2{EdgeFade::Side::Top, 2};
constexpr EdgeFade IncreaseEdgeTop3{EdgeFade::Side::Top, 1};
constexpr EdgeFade IncreaseEdgeBottom1{EdgeFade::Side::Bottom, 4};
constexpr EdgeFade IncreaseEdgeBottom2{EdgeFade::Side::Bottom, 2};
constexpr EdgeFade IncreaseEdgeBottom3{EdgeFade::Side::Bottom, 1};

/// Fades the left and right sides, then the top and bottom of the result, so corners darken twice. Where the
/// ramps of opposite sides meet, the later one holds.
void fadeEdges(Edit& edit, const std::vector<EdgeFade>& fades);

} // namespace effects

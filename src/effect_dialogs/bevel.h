// A three-dimensional frame of light and dark lines around a control.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace effect_dialogs {

/// How the outer and the inner ring look. A ridge is raised outside and sunken inside; a groove the reverse.
enum class Bevel { Raised, Ridge, Groove, Sunken, Flat };

/// Whether the band between the two rings is left as it is or filled like the outer ring.
enum class Band { Open, Filled };

/// Draws one ring next to the control and one `distance` pixels further out, in shades of the back colour.
void Draw3DFrame(QPainter& painter, const QColor& back, const QRect& control, int distance, Bevel style,
                 Band band);

} // namespace effect_dialogs

// Rectangular and elliptic borders, made of nested strokes.

#include "effects/patterns/borders.h"

#include "effects/patterns/nested_shapes.h"
#include "effects/patterns/overlay.h"
#include "effects/patterns/scaled_copy.h"

#include <algorithm>

namespace effects {
namespace {

void addBorder(Edit& edit, int width, int transparency, const std::vector<Stroke>& strokes, Fit fit)
{
    BlendOverlay(edit, edit.wholePicture(), transparency, nestedBoxes(edit.wholePicture(), strokes));
    if (fit == Fit::Reduced)
        paintScaledCopy(edit, {width, width, edit.width() - 2 * width, edit.height() - 2 * width});
}

// Radii are measured along the picture's longer side.
void addCircularBorder(Edit& edit, int width, int transparency, const std::vector<Stroke>& strokes)
{
    const QSize size(edit.width(), edit.height());
    const double longerSide = std::max(size.width(), size.height());
    const Rings rings{.picture = size,
                      .outermost = rounded(longerSide / 2 + width),
                      .squeeze = QSizeF(size) / longerSide,
                      .clearRadius = longerSide / 2};
    BlendOverlay(edit, edit.wholePicture(), transparency, nestedRings(rings, strokes));
}

} // namespace

void AddSolidBorder(Edit& edit, int width, int transparency, QRgb colour, Fit fit)
{
    AddGradientBorder1(edit, width, transparency, {colour, colour}, fit);
}

void AddGradientBorder1(Edit& edit, int width, int transparency, Gradient gradient, Fit fit)
{
    addBorder(edit, width, transparency, strokesOneWay(gradient, width), fit);
}

void AddGradientBorder2(Edit& edit, int width, int transparency, Gradient gradient, Fit fit)
{
    addBorder(edit, width, transparency, strokesThereAndBack(gradient, width, width), fit);
}

void AddSolidCircularBorder(Edit& edit, int width, int transparency, QRgb colour)
{
    AddGradientCircularBorder1(edit, width, transparency, {colour, colour});
}

void AddGradientCircularBorder1(Edit& edit, int width, int transparency, Gradient gradient)
{
    addCircularBorder(edit, width, transparency, strokesOneWay(gradient, width));
}

void AddGradientCircularBorder2(Edit& edit, int width, int transparency, Gradient gradient)
{
    addCircularBorder(edit, width, transparency, strokesThereAndBack(gradient, width, width));
}

} // namespace effects

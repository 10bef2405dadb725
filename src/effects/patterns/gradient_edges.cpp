// The ramps of the gradient edges.

#include "effects/patterns/gradient_edges.h"

#include "effects/patterns/lines.h"

#include <algorithm>

namespace effects {
namespace {

using Side = EdgeFade::Side;

Lines linesAlong(Side side)
{
    return side == Side::Left || side == Side::Right ? Lines::Columns : Lines::Rows;
}

// Sets the share that each line of the ramp loses. It has single precision, and may be just below 0 at the
// ramp's inner end, which is rounded to a whole line.
void drawRamp(EdgeFade fade, std::vector<double>& EdgeFadeFactor)
{
    const int count = int(EdgeFadeFactor.size());
    const double band = double(count) / fade.parts;
    if (fade.side == Side::Left || fade.side == Side::Top) {
        for (int line = 0; line <= std::min(rounded(band), count - 1); ++line)
            EdgeFadeFactor[line] = inSinglePrecision(1 - double(line) / count * fade.parts);
    } else {
        const double start = count - band;
        for (int line = rounded(start); line < count; ++line)
            EdgeFadeFactor[line] = inSinglePrecision((line - start) / band);
    }
}

} // namespace

void fadeEdges(Edit& edit, const std::vector<EdgeFade>& fades)
{
    for (const Lines lines : {Lines::Columns, Lines::Rows}) {
        std::vector<double> factors;
        for (const EdgeFade fade : fades) {
            if (linesAlong(fade.side) == lines) {
                factors.resize(countOf(lines, edit));
                drawRamp(fade, factors);
            }
        }
        if (!factors.empty())
            mapChannelsByLine(edit, edit.wholePicture(), lines, factors,
                              [](double c, double k) { return c - c * k; });
    }
}

} // namespace effects

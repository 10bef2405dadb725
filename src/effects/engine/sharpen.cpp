// Sharpening compounds along each diagonal and nowhere else, so bands of diagonals are done side by side.

#include "effects/engine/sharpen.h"

#include "effects/engine/channels.h"
#include "effects/engine/parallel.h"

#include <algorithm>
#include <array>

namespace effects {
namespace {

constexpr int bandWidth = 512;

constexpr auto sharpened = [](double own, double upperLeft) {
    return std::min(std::max(own + 0.5 * (own - upperLeft), 0.0), double(brightest));
};

/// Sharpens the pixels of the area for which x - y lies between `first` and first + bandWidth - 1.
void sharpenBand(Pixels<const QRgb> before, Pixels<QRgb> after, Edges area, int first)
{
    // The unrounded channels of the latest pixel on each diagonal; to begin with, the one outside the area.
    std::array<double, bandWidth> red, green, blue;
    const auto remember = [&](int diagonal, Channels c) {
        red[diagonal] = c.red;
        green[diagonal] = c.green;
        blue[diagonal] = c.blue;
    };
    for (int i = 0; i < bandWidth && first + i <= area.right - area.top; ++i) {
        const int y = std::max(area.top, area.left - (first + i));
        remember(i, split(before[y - 1][first + i + y - 1]));
    }

    for (int y = area.top; y <= area.bottom; ++y) {
        QRgb* row = after[y];
        const int start = first + y;
        const int last = std::min(bandWidth - 1, area.right - start);
        for (int i = std::max(0, area.left - start); i <= last; ++i) {
            const Channels c = perChannel(sharpened, split(row[start + i]), Rgb{red[i], green[i], blue[i]});
            remember(i, c);
            row[start + i] = packed(c, 0);
        }
    }
}

} // namespace

void SharpenPicture(Edit& edit, Edges edges)
{
    const Edges area = edges.inner().clippedTo(edit.wholePicture().withoutFirstLine());
    if (area.isEmpty())
        return;

    const int diagonals = area.width() + area.height() - 1;
    const auto band = [area, before = edit.before(), after = edit.after()](int number) {
        vectorised([=] { sharpenBand(before, after, area, area.left - area.bottom + number * bandWidth); });
    };
    runTasks((diagonals - 1) / bandWidth + 1, band, edit.report());
}

} // namespace effects

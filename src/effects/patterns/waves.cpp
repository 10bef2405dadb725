// Displacing lines and pixels by a cosine. A displaced position is rounded anew for every pixel, so with a
// displacement of exactly k + 0.5, neighbours land on the same even line.

#include "effects/patterns/waves.h"

#include "effects/engine/passes.h"
#include "effects/patterns/overlay.h"

#include <algorithm>
#include <cmath>

namespace effects {
namespace {

/// The columns that one task takes on when pixels move up and down: whole cache lines, in many rows.
constexpr int stripWidth = 256;

enum class Angles { Single, Double };

/// The displacement of each line. The precision of the angle, and 3.14 for pi, are part of the wave's shape.
std::vector<double> displacements(int lines, double waves, int amplitude, Swing swing,
                                  Angles angles = Angles::Single)
{
    return tabulated(lines, [=](int line) {
        const double precise = line * waves / 180 * 3.14;
        const double angle = angles == Angles::Single ? inSinglePrecision(precise) : precise;
        const double plain = inSinglePrecision(std::cos(angle) * amplitude);
        return swing == Swing::Plain ? plain : swing == Swing::Absolute ? std::abs(plain) : -std::abs(plain);
    });
}

double fromTenths(int tenths)
{
    return inSinglePrecision(tenths / 10.0);
}

bool isWithin(int position, int count)
{
    return 0 <= position && position < count;
}

/// Calls work(pixels, left, right) for strips of columns that together make the picture.
template <typename Work>
void forEachStrip(Edit& edit, const Work& work)
{
    const auto strip = [&work, after = edit.after()](int number) {
        const int left = number * stripWidth;
        vectorised([work, after, left] { work(after, left, std::min(left + stripWidth, after.width) - 1); });
    };
    runTasks((edit.width() - 1) / stripWidth + 1, strip, edit.report());
}

} // namespace

void AddHorizontalWaveLines(Edit& edit, int transparency, int waves, int amplitude, QRgb colour, int distance,
                            Swing swing)
{
    const auto down = displacements(edit.width(), waves, amplitude, swing);
    forEachStrip(edit, [=, &down, mix = ChannelMix(transparency)](Pixels<QRgb> after, int left, int right) {
        for (int line = 0; line < after.height; line += distance) {
            for (int x = left; x <= right; ++x) {
                if (const int y = rounded(line + down[x]); isWithin(y, after.height))
                    after[y][x] = mix(after[y][x], colour);
            }
        }
    });
}

void AddVerticalWaveLines(Edit& edit, int transparency, int waves, int amplitude, QRgb colour, int distance,
                          Swing swing)
{
    const auto across = displacements(edit.height(), waves, amplitude, swing);
    forEachRow(edit, edit.wholePicture(),
               [=, &across, mix = ChannelMix(transparency)](QRgb* row, int y, int, int right) {
                   for (int line = 0; line <= right; line += distance) {
                       if (const int x = rounded(line + across[y]); isWithin(x, right + 1))
                           row[x] = mix(row[x], colour);
                   }
               });
}

// The gap that a shifted row leaves takes the colour of the end that moved away from it.
void ApplyWaveX(Edit& edit, int amplitude, int waves, Swing swing)
{
    const auto across = displacements(edit.height(), fromTenths(waves), amplitude, swing);
    forEachRow(edit, edit.wholePicture(),
               [&across, before = edit.before()](QRgb* row, int y, int, int right) {
                   std::fill_n(row, before.width, before[y][across[y] >= 0 ? 0 : right]);
                   for (int x = 0; x <= right; ++x) {
                       if (const int shifted = rounded(x + across[y]); isWithin(shifted, before.width))
                           row[shifted] = before[y][x];
                   }
               });
}

void ApplyWaveY(Edit& edit, int amplitude, int waves, Swing swing)
{
    const auto before = edit.before();
    const auto down = displacements(edit.width(), fromTenths(waves), amplitude, swing, Angles::Double);
    const auto gaps =
        tabulated(before.width, [&](int x) { return before[down[x] >= 0 ? 0 : before.height - 1][x]; });
    forEachRow(edit, edit.wholePicture(),
               [&gaps](QRgb* row, int, int, int) { std::ranges::copy(gaps, row); });
    forEachStrip(edit, [&down, before](Pixels<QRgb> after, int left, int right) {
        for (int y = 0; y < after.height; ++y) {
            for (int x = left; x <= right; ++x) {
                if (const int shifted = rounded(y + down[x]); isWithin(shifted, after.height))
                    after[shifted][x] = before[y][x];
            }
        }
    });
}

} // namespace effects

// A box filter, applied down the columns and then along the row.

#include "effects/patterns/scaled_copy.h"

#include "effects/engine/passes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace effects {
namespace {

/// The four bytes of a pixel as numbers that are added and multiplied together.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
constexpr int lanes = 4;

Edges covered(const QRect& place)
{
    const auto [left, beyondRight] = std::minmax({place.x(), place.x() + place.width()});
    const auto [top, beyondBottom] = std::minmax({place.y(), place.y() + place.height()});
    return {left, top, beyondRight - 1, beyondBottom - 1};
}

} // namespace

ScaledCopy::Taps::Taps(int sourceLength, int start, int extent, int firstLine, int lines) : count(0)
{
    if (lines == 0)
        return;
    const double scale = double(sourceLength) / extent;
    const double box = std::max(std::abs(scale), 1.0);
    count = std::min(int(std::ceil(box)) + 1, sourceLength);
    for (int line = firstLine; line < firstLine + lines; ++line) {
        const double middle = (line + 0.5 - start) * scale;
        const double from = std::max(middle - box / 2, 0.0);
        const double to = std::min(middle + box / 2, double(sourceLength));
        first.push_back(std::min(int(from), sourceLength - count));
        for (int tap = first.back(); tap < first.back() + count; ++tap) {
            const double overlap = std::min(to, tap + 1.0) - std::max(from, double(tap));
            weights.push_back(float(std::max(overlap, 0.0) / (to - from)));
        }
    }
}

ScaledCopy::ScaledCopy(Pixels<const QRgb> source, const QRect& place, Edges limits)
    : source_(source), area_(covered(place).clippedTo(limits)),
      across_(source.width, place.x(), place.width(), area_.left, area_.width()),
      down_(source.height, place.y(), place.height(), area_.top, area_.height())
{
}

void ScaledCopy::drawRow(int y, int left, int right, QRgb* out) const
{
    if (right < left)
        return;
    const int firstColumn = left - area_.left;
    const int columns = right - left + 1;
    const auto [sourceLeft, lastStart] =
        std::minmax(across_.first[firstColumn], across_.first[firstColumn + columns - 1]);

    vectorised([=, this, row = y - area_.top, sourceLeft = sourceLeft, lastStart = lastStart] {
        std::vector<float> line(lanes * (lastStart + across_.count - sourceLeft));
        for (int tap = 0; tap < down_.count; ++tap) {
            const float weight = down_.weights[row * down_.count + tap];
            const auto* bytes = reinterpret_cast<const uchar*>(source_[down_.first[row] + tap] + sourceLeft);
            if (weight > 0)
                std::transform(line.begin(), line.end(), bytes, line.begin(),
                               [weight](float sum, uchar byte) { return sum + weight * byte; });
        }

        std::vector<float> sums(lanes * columns);
        const int taps = across_.count;
        const int* first = &across_.first[firstColumn];
        const float* weights = &across_.weights[firstColumn * taps];
        for (int x = 0; x < columns; ++x) {
            Lanes sum = Lanes{} + 0.5f; // So that cutting off the fraction rounds.
            for (int tap = 0; tap < taps; ++tap) {
                Lanes pixel;
                std::memcpy(&pixel, &line[lanes * (first[x] - sourceLeft + tap)], sizeof pixel);
                sum += weights[x * taps + tap] * pixel;
            }
            std::memcpy(&sums[lanes * x], &sum, sizeof sum);
        }
        std::ranges::transform(sums, reinterpret_cast<uchar*>(out), [](float sum) { return uchar(sum); });
    });
}

void paintScaledCopy(Edit& edit, const QRect& place, Edges hidden)
{
    const ScaledCopy copy(edit.before(), place, edit.wholePicture());
    hidden = hidden.clippedTo(copy.area());
    forEachRow(edit, copy.area(), [&copy, hidden](QRgb* row, int y, int left, int right) {
        if (hidden.isEmpty() || !hidden.hasRow(y))
            return copy.drawRow(y, left, right, row + left);
        copy.drawRow(y, left, hidden.left - 1, row + left);
        copy.drawRow(y, hidden.right + 1, right, row + hidden.right + 1);
    });
}

} // namespace effects

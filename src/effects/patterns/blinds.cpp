// Blinds take a share off each line that depends on its place in the band.

#include "effects/patterns/blinds.h"

#include "effects/patterns/lines.h"

#include <algorithm>

namespace effects {
namespace {

/// Darkens the nth line of the rectangle by step(n) / period.
template <typename Step>
void addBlinds(Edit& edit, Edges edges, Lines lines, int period, const Step& step)
{
    const int first = lines == Lines::Rows ? edges.top : edges.left;
    const auto steps = tabulated(countOf(lines, edit), [&](int line) { return double(step(line - first)); });
    mapChannelsByLine(edit, edges.withoutLastLine(), lines, steps,
                      [period](double c, double k) { return std::max(c - k * c / period, 0.0); });
}

auto sawtooth(int period, bool reverse)
{
    return [=](int line) { return reverse ? period - line % period : line % period; };
}

// It climbs in twos, so an odd period is overshot by one.
auto triangle(int period)
{
    return [peak = period + period % 2](int line) { return 2 * std::min(line % peak, peak - line % peak); };
}

} // namespace

void AddHorizontalBlinds(Edit& edit, Edges edges, int period, bool reverse)
{
    addBlinds(edit, edges, Lines::Rows, period, sawtooth(period, reverse));
}

void AddVerticalBlinds(Edit& edit, Edges edges, int period, bool reverse)
{
    addBlinds(edit, edges, Lines::Columns, period, sawtooth(period, reverse));
}

void AddBumpedHorizontalBlinds(Edit& edit, Edges edges, int period)
{
    addBlinds(edit, edges, Lines::Rows, period, triangle(period));
}

void AddBumpedVerticalBlinds(Edit& edit, Edges edges, int period)
{
    addBlinds(edit, edges, Lines::Columns, period, triangle(period));
}

} // namespace effects

// The rectangle that an effect works on.

#pragma once

#include <algorithm>

namespace effects {

/// A rectangle by its four edges, all inclusive. It may be empty, and may lie outside the picture.
struct Edges {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    int width() const { return std::max(right - left + 1, 0); }
    int height() const { return std::max(bottom - top + 1, 0); }
    bool isEmpty() const { return right < left || bottom < top; }
    bool hasRow(int y) const { return top <= y && y <= bottom; }

    Edges withoutFirstLine() const { return {left + 1, top + 1, right, bottom}; }
    Edges withoutLastLine() const { return {left, top, right - 1, bottom - 1}; }
    Edges inner() const { return withoutFirstLine().withoutLastLine(); }

    Edges clippedTo(Edges limits) const
    {
        return {std::max(left, limits.left), std::max(top, limits.top), std::min(right, limits.right),
                std::min(bottom, limits.bottom)};
    }

    bool operator==(const Edges&) const = default;
};

} // namespace effects

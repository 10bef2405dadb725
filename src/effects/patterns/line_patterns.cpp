// The layers of the eight line patterns.

#include "effects/patterns/line_patterns.h"

#include "effects/engine/parallel.h"
#include "effects/patterns/nested_shapes.h"
#include "effects/patterns/overlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace effects {
namespace {

Layer both(Layer one, Layer other)
{
    return [one = std::move(one), other = std::move(other)](LayerRow row) {
        one(row);
        other(row);
    };
}

Layer horizontalLines(Edges edges, int distance, QRgb colour)
{
    return [=](LayerRow row) {
        if ((row.y - edges.top) % distance == 0)
            row.fill(edges.left, edges.right, colour);
    };
}

Layer verticalLines(Edges edges, int distance, QRgb colour)
{
    return [=](LayerRow row) { row.dot(edges.left, edges.right, distance, colour); };
}

Layer circles(int width, int height, int distance, QRgb colour)
{
    const double halfWidth = width / 2.0;
    const int count = int(std::sqrt(2 * halfWidth * halfWidth)) / distance + 1;
    return [=](LayerRow row) {
        vectorised([=] {
            const double down = std::abs(row.y - height / 2.0);
            for (int x = row.left; x <= row.right; ++x) {
                const double across = std::abs(x - halfWidth);
                const double square = across * across + down * down;
                const int nearest = std::min(std::max(rounded(std::sqrt(square) / distance), 1), int(count));
                const double radius = nearest * distance;
                // On the circle is what lies within half a pixel of it, along the axis that crosses it best.
                const bool onCircle = std::abs(radius * radius - square - 0.25) <= std::max(across, down);
                row[x] = onCircle ? colour : noOverlay;
            }
        });
    };
}

int lastDiagonalOffset(int width, int distance)
{
    return rounded(double(width) / distance * 3) * distance;
}

// Each runs from (0, offset) up to (offset, 0).
Layer rightDiagonals(int width, int distance, QRgb colour)
{
    return [=, last = lastDiagonalOffset(width, distance)](LayerRow row) {
        row.dot(-row.y, last - row.y, distance, colour);
    };
}

// Each is the picture's own diagonal, moved to begin at (0, height - offset).
Layer leftDiagonals(int width, int height, int distance, QRgb colour)
{
    const double run = double(width) / height;
    auto columnsInRow = tabulated(height + 1, [run](int y) {
        if (run <= 1)
            return std::pair(rounded(y * run), rounded(y * run));
        return std::pair(int(std::ceil((y - 0.5) * run)), int(std::ceil((y + 0.5) * run)) - 1);
    });
    return [=, last = lastDiagonalOffset(width, distance), columns = std::move(columnsInRow)](LayerRow row) {
        const int firstInRow = (height - row.y + distance - 1) / distance * distance;
        for (int offset = firstInRow; offset <= std::min(last, 2 * height - row.y); offset += distance) {
            const auto [left, right] = columns[row.y - (height - offset)];
            row.fill(left, right, colour);
        }
    };
}

} // namespace

void AddHorizontalLines(Edit& edit, Edges edges, int distance, int transparency, QRgb colour)
{
    BlendOverlay(edit, edges.withoutLastLine(), transparency,
                 horizontalLines(edges, distance, opaque(colour)));
}

void AddVerticalLines(Edit& edit, Edges edges, int distance, int transparency, QRgb colour)
{
    BlendOverlay(edit, edges.withoutLastLine(), transparency, verticalLines(edges, distance, opaque(colour)));
}

void AddSquares(Edit& edit, Edges edges, int distance, int transparency, QRgb colour)
{
    BlendOverlay(edit, edges.withoutLastLine(), transparency,
                 both(horizontalLines(edges, distance, visible(colour)),
                      verticalLines(edges, distance, visible(colour))));
}

// The last box is the first that is narrower than the distance.
void AddBoxes(Edit& edit, int distance, int transparency, QRgb colour)
{
    std::vector<Stroke> boxes{{distance, visible(colour)}};
    while (edit.width() - 2 * boxes.back().distance >= distance)
        boxes.push_back({boxes.back().distance + distance, visible(colour)});
    BlendOverlay(edit, edit.wholePicture(), transparency,
                 nestedBoxes({0, 0, edit.width(), edit.height()}, std::move(boxes)));
}

void AddCircles(Edit& edit, int distance, int transparency, QRgb colour)
{
    BlendOverlay(edit, edit.wholePicture(), transparency,
                 circles(edit.width(), edit.height(), distance, visible(colour)));
}

void AddDiagonalRightLines(Edit& edit, int distance, int transparency, QRgb colour)
{
    BlendOverlay(edit, edit.wholePicture(), transparency,
                 rightDiagonals(edit.width(), distance, visible(colour)));
}

void AddDiagonalLeftLines(Edit& edit, int distance, int transparency, QRgb colour)
{
    BlendOverlay(edit, edit.wholePicture(), transparency,
                 leftDiagonals(edit.width(), edit.height(), distance, visible(colour)));
}

void AddCrossedLines(Edit& edit, int distance, int transparency, QRgb colour)
{
    BlendOverlay(edit, edit.wholePicture(), transparency,
                 both(rightDiagonals(edit.width(), distance, visible(colour)),
                      leftDiagonals(edit.width(), edit.height(), distance, visible(colour))));
}

} // namespace effects

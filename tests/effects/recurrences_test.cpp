// The filters that feed on their own results, held against the plainest possible way of doing the same.

#include "effects/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace effects {
namespace {

/// One channel of a picture, with a spare column and row. A cell further out throws.
using Plane = std::vector<std::vector<double>>;
using Cell = std::function<double(int across, int down)>;

struct Recurrence {
    const char* item;
    int skippedLines;  ///< At the selection's left and top.
    bool repeatsEdges; ///< Whether the spare cells repeat the last line rather than hold 0.
    std::function<double(const Cell&)> formula;
};

auto meanWithin(int radius)
{
    return [radius](const Cell& p) {
        double sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            for (int j = -radius; j <= radius; ++j)
                sum += p(i, j);
        }
        return sum / ((2 * radius + 1) * (2 * radius + 1));
    };
}

const Recurrence recurrences[] = {
    {"mnuFilter(5)", 0, false,
     [](const Cell& p) { return std::abs(p(-1, 0) + p(0, 0) - p(1, 0) - p(2, 0) + 32); }},
    {"mnuFilter(7)", 1, true, meanWithin(1)},
    {"mnuFilter(8)", 2, true, meanWithin(2)},
    {"mnuFilter(10)", 1, false,
     [](const Cell& p) { return std::clamp(p(0, 0) + 0.5 * (p(0, 0) - p(-1, -1)), 0.0, 255.0); }},
};

Plane literalPlane(const Recurrence& filter, const QImage& picture, Edges edges, int (*channel)(QRgb))
{
    const int width = picture.width();
    const int height = picture.height();
    Plane plane(width + 1, std::vector<double>(height + 1));
    for (int x = 0; x <= width; ++x) {
        for (int y = 0; y <= height; ++y) {
            if (filter.repeatsEdges || picture.valid(x, y))
                plane[x][y] = channel(picture.pixel(std::min(x, width - 1), std::min(y, height - 1)));
        }
    }

    for (int x = edges.left + filter.skippedLines; x < edges.right; ++x) {
        for (int y = edges.top + filter.skippedLines; y < edges.bottom; ++y) {
            try {
                plane.at(x).at(y) = filter.formula([&](int i, int j) { return plane.at(x + i).at(y + j); });
            } catch (const std::out_of_range&) {
                continue;
            }
        }
    }
    return plane;
}

QImage literal(const Recurrence& filter, const QImage& picture, Edges edges)
{
    const Plane red = literalPlane(filter, picture, edges, qRed);
    const Plane green = literalPlane(filter, picture, edges, qGreen);
    const Plane blue = literalPlane(filter, picture, edges, qBlue);
    return drawn(picture.size(), [&](int x, int y) {
        const auto whole = [&](const Plane& plane) { return int(std::min(std::lrint(plane[x][y]), 255L)); };
        return qRgb(whole(red), whole(green), whole(blue));
    });
}

// Along a step of 4, 12, 20 and so on, the 3 x 3 mean tends to an exact half, where the last bit of the sum
// decides the rounding. So these pictures also notice a change in the order of the additions.
QImage steps(QSize size)
{
    return drawn(size,
                 [](int x, int y) { return qRgb(x / 3 * 20 % 256, y / 11 % 3 * 100, x / 37 % 2 * 252); });
}

TEST(Recurrences, MatchTheLiteralPass)
{
    const struct {
        QImage picture;
        Edges edges;
    } cases[] = {
        {noise({560, 40}), {0, 0, 559, 39}},  {steps({200, 330}), {0, 0, 200, 330}},
        {noise({130, 50}), {17, 9, 115, 41}}, {steps({110, 30}), {-3, -4, 113, 33}},
        {noise({66, 5}), {0, 0, 66, 5}},      {noise({4, 4}), {0, 0, 4, 4}},
        {noise({2, 2}), {-1, -1, 3, 3}},
    };
    for (const Recurrence& filter : recurrences) {
        for (const auto& [picture, edges] : cases) {
            EXPECT_TRUE(samePixels(after(filter.item, picture, {}, edges), literal(filter, picture, edges)))
                << filter.item << " on " << testing::PrintToString(edges);
        }
    }
}

TEST(Recurrences, NeonGivesUpWhereItsRunningValuePassesSixteenBits)
{
    std::vector<int> expected(1100, 0);
    for (int x = 1; x < 1024; ++x)
        expected[x] = std::min(32 * x, 255);
    EXPECT_EQ(rowOf(after("mnuFilter(5)", filled({1100, 2}, black)), 0), expected);
}

TEST(Recurrences, BlursDrawNoDarkLineAlongThePicturesEdge)
{
    const QImage picture = filled({12, 12}, white);
    for (const char* item : {"mnuFilter(7)", "mnuFilter(8)"})
        EXPECT_TRUE(samePixels(after(item, picture, {}, Edges{0, 0, 12, 12}), picture)) << item;
}

} // namespace
} // namespace effects

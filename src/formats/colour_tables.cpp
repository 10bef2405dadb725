// Chooses colour tables and maps colours onto them.

#include "formats/colour_tables.h"

#include <algorithm>
#include <map>

namespace formats {
namespace {

constexpr QRgb black = namedColours.front();
constexpr QRgb white = namedColours.back();

int squaredDistance(QRgb a, QRgb b)
{
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

// Keeps adding the colour that the table so far serves worst, so a picture whose colours fit loses none.
// No colour is ever mixed: a mixture could happen to be the one that means transparent.
std::vector<QRgb> mostNeededColours(std::span<const QRgb> pixels, size_t count)
{
    struct Need {
        qint64 pixelCount = 0;
        int distance = 0;
    };
    std::map<QRgb, Need> needs{{black, {}}};
    for (const QRgb pixel : pixels)
        needs[pixel] = {needs[pixel].pixelCount + 1, squaredDistance(pixel, black)};

    const auto error = [](const auto& entry) { return entry.second.pixelCount * entry.second.distance; };
    std::vector<QRgb> table{black};
    while (table.size() < std::min(count, needs.size())) {
        table.push_back(std::ranges::max_element(needs, {}, error)->first);
        for (auto& [colour, need] : needs)
            need.distance = std::min(need.distance, squaredDistance(colour, table.back()));
    }
    table.resize(count, black);
    return table;
}

} // namespace

std::vector<QRgb> chooseColourTable(std::span<const QRgb> pixels, int bitCount)
{
    if (bitCount == 1)
        return {black, white};
    if (bitCount == 4)
        return {namedColours.begin(), namedColours.end()};
    return mostNeededColours(pixels, size_t{1} << bitCount);
}

int nearestIndex(std::span<const QRgb> table, QRgb colour)
{
    const auto distance = [colour](QRgb entry) { return squaredDistance(entry, colour); };
    return int(std::ranges::min_element(table, {}, distance) - table.begin());
}

} // namespace formats

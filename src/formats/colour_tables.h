// The colours to which an icon is reduced when it is saved at 1, 4 or 8 bits.
#pragma once

#include <QRgb>

#include <array>
#include <span>
#include <vector>

namespace formats {

inline constexpr std::array<QRgb, 16> namedColours{
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};

/// Two to the power of `bitCount` (1, 4 or 8) colours for these opaque pixels, beginning with black.
std::vector<QRgb> chooseColourTable(std::span<const QRgb> pixels, int bitCount);

int nearestIndex(std::span<const QRgb> table, QRgb colour);

} // namespace formats

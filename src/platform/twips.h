// Windows are laid out in twips, fifteen to one logical pixel.
#pragma once

#include <QRect>

namespace platform {

inline constexpr int twipsPerPixel = 15;

/// The nearest whole number of pixels.
constexpr int twips(int length)
{
    constexpr int half = twipsPerPixel / 2;
    return (length + (length < 0 ? -half : half)) / twipsPerPixel;
}

constexpr QSize twips(int width, int height)
{
    return {twips(width), twips(height)};
}

constexpr QRect twips(int left, int top, int width, int height)
{
    return {QPoint(twips(left), twips(top)), twips(width, height)};
}

} // namespace platform

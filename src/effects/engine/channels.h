// A pixel as three numbers to calculate with, and the rule that turns them back into a pixel.

#pragma once

#include <QRgb>

#include <algorithm>
#include <vector>

namespace effects {

constexpr int brightest = 255;
constexpr int levels = brightest + 1;

template <typename Number>
struct Rgb {
    Number red;
    Number green;
    Number blue;

    /// Lets a formula choose its arithmetic by the type of its parameter.
    template <typename Wider>
    constexpr operator Rgb<Wider>() const
    {
        return {Wider(red), Wider(green), Wider(blue)};
    }
};

template <typename Number>
Rgb(Number, Number, Number) -> Rgb<Number>;

/// Channels that keep their fractions, and may leave the range of a pixel, until they are packed.
using Channels = Rgb<double>;
using WholeChannels = Rgb<int>;

/// The nearest whole number, halves going to the even neighbour. Unlike lrint(), this vectorises.
constexpr int rounded(double value)
{
    constexpr double noRoomForFractions = 0x1.8p52;
    return int(value + noRoomForFractions - noRoomForFractions);
}

constexpr int rounded(int value)
{
    return value;
}

/// The nearest single-precision number. A cast will not do: GCC 12 drops it from code that it vectorises.
inline double inSinglePrecision(double value)
{
    const volatile float narrow = float(value);
    return narrow;
}

/// Applies a formula to the reds, to the greens and to the blues of the colours.
template <typename Formula, typename... Numbers>
constexpr auto perChannel(const Formula& formula, Rgb<Numbers>... colours)
{
    return Rgb{formula(colours.red...), formula(colours.green...), formula(colours.blue...)};
}

template <typename Number>
constexpr Rgb<Number> grey(Number level)
{
    return {level, level, level};
}

constexpr WholeChannels split(QRgb pixel)
{
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

/// The pixel for these channels, each rounded and limited to 255. A channel that is negative or beyond
/// 16 bits makes no colour at all, and `otherwise` is returned: several effects owe their look to that.
template <typename Number>
constexpr QRgb packed(Rgb<Number> channels, QRgb otherwise)
{
    constexpr unsigned largestChannel = 32767;
    const auto [red, green, blue] = perChannel([](Number c) { return rounded(c); }, channels);
    const QRgb pixel = qRgb(0, 0, 0) | std::min<unsigned>(red, brightest) << 16 |
                       std::min<unsigned>(green, brightest) << 8 | std::min<unsigned>(blue, brightest);
    return unsigned(red | green | blue) <= largestChannel ? pixel : otherwise;
}

/// The values of a function for 0 to count - 1, for a formula to look up instead of working them out.
template <typename Function>
auto tabulated(int count, const Function& function)
{
    std::vector<decltype(function(0))> table(count);
    for (int i = 0; i < count; ++i)
        table[i] = function(i);
    return table;
}

} // namespace effects

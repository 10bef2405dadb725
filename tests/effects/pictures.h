// Pictures to try the effects on, and a short way to run an effect by its menu item.

#pragma once

#include "effects/engine/effect.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace effects {

constexpr QRgb greyPixel(int level)
{
    return qRgb(level, level, level);
}

constexpr QRgb black = greyPixel(0);
constexpr QRgb white = greyPixel(255);

QImage drawn(QSize size, const std::function<QRgb(int x, int y)>& pixel);
QImage filled(QSize size, QRgb colour);
QImage noise(QSize size);

/// The picture after the effect of a menu item. Sliders and colours that are left out have their defaults.
QImage after(const char* item, const QImage& picture, Values values = {},
             std::optional<Edges> selection = {});

/// The reds of a row, and of a column.
std::vector<int> rowOf(const QImage& picture, int y);
std::vector<int> columnOf(const QImage& picture, int x);

/// The smallest rectangle that holds all the pixels in which two pictures differ.
Edges changedArea(const QImage& one, const QImage& other);

testing::AssertionResult samePixels(const QImage& actual, const QImage& expected);

void PrintTo(Edges edges, std::ostream* out);

} // namespace effects

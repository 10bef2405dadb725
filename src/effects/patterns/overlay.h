// The layer on which patterns, borders and fills are drawn, and its blend into the picture.

#pragma once

#include "effects/engine/channels.h"
#include "effects/engine/edit.h"

#include <algorithm>
#include <functional>
#include <span>

namespace effects {

/// Where the layer holds this, the picture is left alone.
constexpr QRgb noOverlay = 0;

/// A colour that shows on the layer even if it is black.
constexpr QRgb opaque(QRgb colour)
{
    return colour | ~RGB_MASK;
}

/// Black stands for no overlay in the pictures and ramps that are drawn on the layer.
constexpr QRgb unlessBlack(QRgb colour)
{
    return (colour & RGB_MASK) == 0 ? noOverlay : colour;
}

/// The colour in which a chosen one is drawn: black becomes the nearest grey, so as to show.
constexpr QRgb visible(QRgb colour)
{
    return unlessBlack(colour) == noOverlay ? qRgb(1, 1, 1) : colour;
}

/// Mixes so many tenths of a colour into a pixel.
class ChannelMix {
public:
    explicit ChannelMix(int transparency)
        : weight_(inSinglePrecision(transparency / 10.0)), rest_(inSinglePrecision(1 - weight_))
    {
    }

    QRgb operator()(QRgb pixel, QRgb colour) const
    {
        const auto mix = [this](double own, double other) { return own * rest_ + weight_ * other; };
        return packed(perChannel(mix, split(pixel), split(colour)), pixel);
    }

private:
    // Their single precision decides the way that many halves round.
    double weight_;
    double rest_;
};

/// One row of the layer, from column `left` to column `right`. The layer never exists as a whole.
struct LayerRow {
    int y;
    int left;
    int right;
    std::span<QRgb> pixels;

    QRgb& operator[](int x) const { return pixels[x - left]; }

    /// Colours a column if the row has it.
    void set(int x, QRgb colour) const
    {
        if (left <= x && x <= right)
            (*this)[x] = colour;
    }

    /// Colours the columns from `first` to `last`, as far as the row has them.
    void fill(int first, int last, QRgb colour) const
    {
        for (int x = std::max(first, left), end = std::min(last, right); x <= end; ++x)
            (*this)[x] = colour;
    }

    /// Colours every so many columns from `first` to `last`, as far as the row has them.
    void dot(int first, int last, int distance, QRgb colour) const
    {
        const int skipped = (std::max(left - first, 0) + distance - 1) / distance;
        for (int x = first + skipped * distance, end = std::min(last, right); x <= end; x += distance)
            (*this)[x] = colour;
    }
};

/// Draws any row of a layer, which it is handed empty, on any thread.
using Layer = std::function<void(LayerRow)>;

/// Mixes a layer into the picture. `transparency` is the layer's weight in tenths, from 1 to 10.
void BlendOverlay(Edit& edit, Edges area, int transparency, const Layer& layer);

} // namespace effects

// The loops that the effects share. An effect supplies its formula; the threads and vector code are here.

#pragma once

#include "effects/engine/channels.h"
#include "effects/engine/edges.h"
#include "effects/engine/edit.h"
#include "effects/engine/parallel.h"

namespace effects {

/// Calls work(row, y, left, right) for each row of the part of `area` that lies in the picture, in any order
/// and on any thread. `row` points at column 0 of the result.
template <typename Work>
void forEachRow(Edit& edit, Edges area, const Work& work)
{
    area = area.clippedTo(edit.wholePicture());
    const auto band = [&work, area, after = edit.after()](int top, int bottom) {
        // The copies are what tells the compiler that writing a pixel changes none of them.
        vectorised([work, area, after, top, bottom] {
            for (int y = top; y <= bottom; ++y)
                work(after[y], y, area.left, area.right);
        });
    };
    runBands(area.top, area.bottom, area.width(), band, edit.report());
}

/// Gives each pixel the channels formula(its channels, x, y).
template <typename Formula>
void mapPixelsAt(Edit& edit, Edges area, const Formula& formula)
{
    forEachRow(edit, area, [formula](QRgb* __restrict row, int y, int left, int right) {
        for (int x = left; x <= right; ++x)
            row[x] = packed(formula(split(row[x]), x, y), row[x]);
    });
}

/// Gives each pixel the channels formula(its channels).
template <typename Formula>
void mapPixels(Edit& edit, Edges area, const Formula& formula)
{
    mapPixelsAt(edit, area, [formula](WholeChannels c, int, int) { return formula(c); });
}

/// Gives each channel of each pixel the value formula(that channel).
template <typename Formula>
void mapChannels(Edit& edit, Edges area, const Formula& formula)
{
    mapPixels(edit, area, [formula](WholeChannels c) { return perChannel(formula, c); });
}

/// Random numbers for a pass: so many of its own for each pixel of the area that lies in the picture,
/// dealt out column by column.
class PixelDraws {
public:
    PixelDraws(Edit& edit, Edges area, unsigned perPixel)
        : area_(area.clippedTo(edit.wholePicture())), perPixel_(perPixel),
          draws_(edit.random().draw(perPixel * area_.width() * area_.height()))
    {
    }

    float operator()(int x, int y, unsigned which = 0) const
    {
        return draws_[(unsigned(x - area_.left) * area_.height() + (y - area_.top)) * perPixel_ + which];
    }

    Rgb<float> three(int x, int y) const { return {(*this)(x, y, 0), (*this)(x, y, 1), (*this)(x, y, 2)}; }

private:
    Edges area_;
    unsigned perPixel_;
    RandomSequence draws_;
};

} // namespace effects

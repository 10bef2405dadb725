// Effects that rebuild the picture from scaled copies or from samples of itself.

#include "effects/patterns/deformations.h"

#include "effects/engine/passes.h"
#include "effects/patterns/scaled_copy.h"

#include <algorithm>

namespace effects {
namespace {

/// How a mosaic's blocks divide the columns, or the rows, of the picture.
struct Blocks {
    Blocks(int lines, int start, int size) : sampled(lines), isFrame(lines)
    {
        for (int line = std::max(start, 0); line < lines; ++line) {
            const int inBlock = (line - start) % size;
            sampled[line] = std::clamp(line - inBlock + size / 2, 0, lines - 1);
            isFrame[line] = inBlock == 0 || inBlock == size - 1;
        }
    }

    std::vector<int> sampled; ///< The middle of each line's block, or the picture's line nearest to it.
    std::vector<int> isFrame; ///< Whether each line is the first or last of its block.
};

} // namespace

void EchoPicture(Edit& edit, int count, int reduction, int offsetX, int offsetY, bool phasing)
{
    const auto reduced = [reduction](int length) { return rounded(length * (100 - reduction) / 100.0); };
    std::vector<QRect> places;
    QSize size(edit.width() - 1, edit.height() - 1);
    for (int copy = 0; copy < count; ++copy) {
        size = {reduced(size.width()), reduced(size.height())};
        const int moves = phasing ? copy + 1 : 1;
        places.emplace_back(QPoint(rounded((edit.width() - size.width()) / 2.0 + moves * offsetX),
                                   rounded((edit.height() - size.height()) / 2.0 + moves * offsetY)),
                            size);
    }

    // Most of each copy disappears under the next, and need not be scaled at all.
    for (int copy = 0; copy < count; ++copy) {
        const QRect next = copy + 1 < count ? places[copy + 1] : QRect();
        paintScaledCopy(edit, places[copy], {next.left(), next.top(), next.right(), next.bottom()});
    }
}

void TilePicture(Edit& edit, int columns, int rows)
{
    const QSize cell(edit.width() / columns, edit.height() / rows);
    const ScaledCopy copy(edit.before(), {{0, 0}, cell}, edit.wholePicture());
    forEachRow(edit, copy.area(), [=, &copy, after = edit.after()](QRgb* first, int y, int left, int right) {
        copy.drawRow(y, left, right, first);
        for (int i = 1; i < columns * rows; ++i)
            std::copy_n(first, cell.width(),
                        after[y + i / columns * cell.height()] + i % columns * cell.width());
    });
}

void ApplyMozaic(Edit& edit, Edges edges, int size)
{
    const Blocks across(edit.width(), edges.left, size);
    const Blocks down(edit.height(), edges.top, size);
    forEachRow(edit, edges, [&, before = edit.before()](QRgb* row, int y, int left, int right) {
        const QRgb* samples = before[down.sampled[y]];
        for (int x = left; x <= right; ++x)
            row[x] = samples[across.sampled[x]];
    });
}

void ApplyBlurredMozaic(Edit& edit, Edges edges, int size)
{
    ApplyMozaic(edit, edges, size);

    const Blocks across(edit.width(), edges.left, size);
    const Blocks down(edit.height(), edges.top, size);
    const auto jittered = [](double c, float draw) { return std::max(c - (draw * 10 - 5), 0.0); };
    const PixelDraws draws(edit, edges, 3);
    forEachRow(edit, edges, [&, draws, before = edit.before()](QRgb* row, int y, int left, int right) {
        const int wholeRow = down.isFrame[y];
        for (int x = left; x <= right; ++x) {
            const QRgb framed = packed(perChannel(jittered, split(before[y][x]), draws.three(x, y)), 0);
            row[x] = wholeRow | across.isFrame[x] ? framed : row[x];
        }
    });
}

} // namespace effects

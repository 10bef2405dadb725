// Flips and mirrors, each of which fills a part of the picture from the opposite side.

#include "effects/engine/flips.h"

#include "effects/engine/passes.h"

#include <algorithm>

namespace effects {
namespace {

void reflectIntoColumns(Edit& edit, int first, int count)
{
    const Edges columns{first, 0, first + count - 1, edit.height() - 1};
    forEachRow(edit, columns, [before = edit.before()](QRgb* row, int y, int left, int right) {
        const QRgb* end = before[y] + before.width;
        std::reverse_copy(end - right - 1, end - left, row + left);
    });
}

void reflectIntoRows(Edit& edit, int first, int count)
{
    const Edges rows{0, first, edit.width() - 1, first + count - 1};
    forEachRow(edit, rows, [before = edit.before()](QRgb* row, int y, int, int) {
        std::copy_n(before[before.height - 1 - y], before.width, row);
    });
}

} // namespace

void FlipPictureX(Edit& edit)
{
    reflectIntoColumns(edit, 0, edit.width());
}

void FlipPictureY(Edit& edit)
{
    reflectIntoRows(edit, 0, edit.height());
}

void MirrorX(Edit& edit)
{
    reflectIntoColumns(edit, edit.width() - edit.width() / 2, edit.width() / 2);
}

void MirrorXReversed(Edit& edit)
{
    reflectIntoColumns(edit, 0, edit.width() / 2);
}

void MirrorY(Edit& edit)
{
    reflectIntoRows(edit, edit.height() - edit.height() / 2, edit.height() / 2);
}

void MirrorYReversed(Edit& edit)
{
    reflectIntoRows(edit, 0, edit.height() / 2);
}

} // namespace effects

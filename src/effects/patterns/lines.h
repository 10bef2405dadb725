// The choice between rows and columns that many effects come in.

#pragma once

#include "effects/engine/passes.h"

#include <vector>

namespace effects {

enum class Lines { Rows, Columns };

inline int countOf(Lines lines, const Edit& edit)
{
    return lines == Lines::Rows ? edit.height() : edit.width();
}

/// Gives each channel the value formula(that channel, the entry of its row or column).
template <typename Formula>
void mapChannelsByLine(Edit& edit, Edges area, Lines lines, const std::vector<double>& entries,
                       const Formula& formula)
{
    const auto changed = [formula, table = entries.data()](Channels c, int line) {
        return perChannel(formula, c, grey(table[line]));
    };
    if (lines == Lines::Rows)
        mapPixelsAt(edit, area, [changed](Channels c, int, int y) { return changed(c, y); });
    else
        mapPixelsAt(edit, area, [changed](Channels c, int x, int) { return changed(c, x); });
}

} // namespace effects

#include "stats/DrawCells.h"

#include "core/SharedState.h"

#include <algorithm>

namespace DrawCells {

int highestNumber(const SharedState& state)
{
    return std::clamp<int>(state.HighNum, 0, Limits::StatRows - 1);
}

int recordCount(const SharedState& state)
{
    return std::clamp<int>(state.NumRecs, 0, state.DrawData.rows() - 1);
}

int lastNumberColumn(const SharedState& state)
{
    return std::min<int>(state.NumCols, state.DrawData.cols()) - 1;
}

void ensureStatShape(IntTable& table)
{
    if (table.rows() != Limits::StatRows || table.cols() != 2)
        table.resize(Limits::StatRows, 2);
}

} // namespace DrawCells

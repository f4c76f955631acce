#pragma once

#include "core/Cell.h"

#include <cmath>
#include <utility>

struct SharedState;

// HighNum, NumRecs and NumCols may come from a damaged file; every loop over the draw
// and statistics tables is held to the tables through these, so no value can index
// outside them.
namespace DrawCells {

// HighNum within the statistics rows (0..60).
int highestNumber(const SharedState& state);
// NumRecs within the records DrawData holds.
int recordCount(const SharedState& state);
// The last column of a record that holds a drawn number: NumCols - 1, within DrawData.
int lastNumberColumn(const SharedState& state);

// A per-number table (NumStat, NumStatA, NumPool) given its rows 0..60 and two columns
// when a damaged state left it otherwise; a table of the right shape is kept as it is.
void ensureStatShape(IntTable& table);

// The number 1..high a cell holds, or 0 when it matches none (0, a fraction, a value
// out of range). Inline: it runs once for every drawn number.
inline int matchedNumber(const Cell& cell, int high)
{
    const double v = fastNumericValue(cell);
    if (v < 1 || v > high || v != std::floor(v))
        return 0;
    return static_cast<int>(v);
}

// Exchanges two rows of a two-column statistics table.
inline void swapRows(IntTable& t, int a, int b)
{
    std::swap(t.at(a, 0), t.at(b, 0));
    std::swap(t.at(a, 1), t.at(b, 1));
}

} // namespace DrawCells

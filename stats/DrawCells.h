#pragma once

#include "core/Cell.h"
#include "core/CutTowardZero.h"

#include <algorithm>
#include <array>
#include <limits>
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
    if (!(v >= 1 && v <= high)) // NaN fails too
        return 0;
    // In range, so the conversion is exact for a whole number and drops a fraction.
    const int n = static_cast<int>(v);
    return n == v ? n : 0;
}

// Which number a drawn number's value is, found with one look-up: entry n holds n for
// each number added and NaN elsewhere, which equals nothing, so a fraction, a value out
// of range and NaN are no number of the table. For loops over every drawn number.
class NumberTable {
public:
    static constexpr int Entries = 64;
    NumberTable() { m_entries.fill(std::numeric_limits<double>::quiet_NaN()); }
    // The numbers 1..high, as the statistics count them.
    static NumberTable upTo(int high)
    {
        NumberTable table;
        for (int n = 1; n <= std::min(high, Entries - 1); ++n)
            table.add(n);
        return table;
    }
    void add(int n) { m_entries[static_cast<std::size_t>(n)] = n; } // 1..Entries - 1
    // That number, or 0. The cut picks the only entry v can equal; a value out of range
    // cuts to a slot whose entry it is not.
    int find(double v) const
    {
        const int slot = cutTowardZero(v) & (Entries - 1);
        return m_entries[static_cast<std::size_t>(slot)] == v ? slot : 0;
    }

private:
    std::array<double, Entries> m_entries;
};

// Exchanges two rows of a two-column statistics table.
inline void swapRows(IntTable& t, int a, int b)
{
    std::swap(t.at(a, 0), t.at(b, 0));
    std::swap(t.at(a, 1), t.at(b, 1));
}

} // namespace DrawCells

#include "stats/NumberStats.h"

#include "core/Names.h"
#include "core/SharedState.h"
#include "stats/DrawCells.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace DrawCells;

void CalcNumStat(SharedState& state)
{
    IntTable& stat = state.NumStat;
    ensureStatShape(stat);
    stat.clear();

    const int high = highestNumber(state);
    const int records = recordCount(state);
    const int lastCol = lastNumberColumn(state);

    // Both statistics gathered per number in one pass: how often it was drawn and the
    // last record that holds it. Entry 0 takes every cell that holds no number, so the
    // loop needs no test.
    std::array<int, Limits::StatRows> timesDrawn{};
    std::array<int, Limits::StatRows> lastRecord{};
    const NumberTable numbers = NumberTable::upTo(high);
    state.DrawData.forEachRow(1, records, [&](int r, const Cell* row) {
        for (int c = 2; c <= lastCol; ++c) {
            const int n = numbers.find(fastNumericValue(row[c]));
            ++timesDrawn[static_cast<std::size_t>(n)];
            lastRecord[static_cast<std::size_t>(n)] = r;
        }
    });

    for (int n = 1; n <= high; ++n) {
        const std::size_t i = static_cast<std::size_t>(n);
        const bool drawn = timesDrawn[i] > 0;
        if (drawn)
            stat.at(n, 0) = static_cast<qint16>(n);
        if (state.CountMode == CountBy::TimesDrawn)
            stat.at(n, 1) = static_cast<qint16>(timesDrawn[i]);
        else // draws since: NumRecs - r for a number last drawn in record r, NumRecs if never
            stat.at(n, 1) = static_cast<qint16>(drawn ? state.NumRecs - lastRecord[i] : state.NumRecs);
    }
}

void addNewestToNumStat(SharedState& state)
{
    IntTable& stat = state.NumStat;
    ensureStatShape(stat);
    const int high = highestNumber(state);
    const int newest = recordCount(state);
    if (newest < 1)
        return;
    const int lastCol = lastNumberColumn(state);
    const bool timesDrawn = state.CountMode == CountBy::TimesDrawn;

    // Draws since: one more draw has passed for every number, the newest one's aside.
    if (!timesDrawn) {
        for (int n = 1; n <= high; ++n)
            ++stat.at(n, 1);
    }
    const Cell* row = state.DrawData.row(newest);
    if (!row)
        return;
    for (int c = 2; c <= lastCol; ++c) {
        const int n = matchedNumber(row[c], high);
        if (n == 0)
            continue;
        if (timesDrawn)
            ++stat.at(n, 1);
        else
            stat.at(n, 1) = 0;
        stat.at(n, 0) = static_cast<qint16>(n);
    }
}

void SortNumStat(SharedState& state)
{
    IntTable& sorted = state.NumStatA;
    ensureStatShape(sorted);
    ensureStatShape(state.NumStat);
    sorted.clear();

    const int n = highestNumber(state);
    for (int k = 1; k <= n; ++k) {
        sorted.at(k, 0) = static_cast<qint16>(k);
        sorted.at(k, 1) = state.NumStat.at(k, 1);
    }
    if (state.ModeFlag == SortMode::NumberOrder)
        return;
    sortByStatistic(sorted, n);
}

void sortByStatistic(IntTable& sorted, int count)
{
    // Sorted as a plain array of rows, where an exchange of rows is one step, and
    // written back.
    struct Row {
        qint16 number;
        qint16 value;
    };
    count = std::clamp(count, 0, std::min(sorted.rows() - 1, Limits::StatRows - 1));
    std::array<Row, Limits::StatRows> rows{};
    for (int k = 1; k <= count; ++k)
        rows[static_cast<std::size_t>(k)] = {sorted.at(k, 0), sorted.at(k, 1)};
    const auto row = [&rows](int k) -> Row& { return rows[static_cast<std::size_t>(k)]; };

    for (int gap = count / 2; gap > 0; gap /= 2) {
        for (int i = gap; i <= count - 1; ++i) {
            for (int j = i - gap + 1; j >= 1; j -= gap) {
                if (row(j).value >= row(j + gap).value)
                    break;
                std::swap(row(j), row(j + gap));
            }
        }
    }

    // Five passes only, not until nothing moves: the order of equal statistics this
    // leaves is the one the positions shown to the user, the picks and the lists the
    // user has printed are based on, so a number left far behind its equals stays behind.
    for (int pass = 0; pass < TiePasses; ++pass) {
        for (int i = 1; i <= count - 1; ++i) {
            if (row(i).value == row(i + 1).value && row(i).number > row(i + 1).number)
                std::swap(row(i), row(i + 1));
        }
    }

    for (int k = 1; k <= count; ++k) {
        sorted.at(k, 0) = row(k).number;
        sorted.at(k, 1) = row(k).value;
    }
}

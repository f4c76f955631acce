#include "database/engine/CsvImport.h"

#include "core/GameShape.h"
#include "core/SharedState.h"
#include "database/engine/CsvColumns.h"
#include "database/engine/CsvHeaderNames.h"
#include "database/engine/CsvTokens.h"

#include <algorithm>

// The extra balls of a draw: a bonus of the main drum or the balls of a second drum,
// in the columns after the main numbers.
namespace CsvImport {

namespace {

using Columns::columnData;
using Columns::ColumnData;
using Columns::DataRows;
using Columns::dataRows;
using Columns::firstDataRow;
using HeaderNames::drumFromName;
using HeaderNames::rangeFromName;
using Tokens::Balls;
using Tokens::eachToken;
using Tokens::MaxNumbersPerRow;
using Tokens::numberColumns;
using Tokens::RowNumbers;
using Tokens::rowNumbers;

// What the balls of column c show over the rows: a 0 among them, and how many rows hold
// one equal to a main number of the row.
struct ExtraColumnData {
    bool zero = false;
    int repeats = 0;
};

ExtraColumnData extraColumnData(const Sheet& sheet, const Options& o, int c, const std::vector<int>& rows)
{
    ExtraColumnData d;
    RowNumbers mains;
    const std::vector<int> mainColumns = numberColumns(o);
    for (int r : rows) {
        bool numeric = true;
        QByteArrayView bad;
        bool repeats = false;
        rowNumbers(sheet, mainColumns, r, mains);
        eachToken(sheet.value(r, c), sheet.field(r, c), numeric, bad, [&](qint64 v) {
            d.zero = d.zero || v == 0;
            for (int i = 0; i < std::min(mains.count, MaxNumbersPerRow); ++i)
                repeats = repeats || mains.values[static_cast<std::size_t>(i)] == v;
        });
        d.repeats += repeats;
    }
    return d;
}

} // namespace

void fitExtraToData(const Sheet& sheet, Options& o)
{
    const DataRows data = dataRows(sheet, o, firstDataRow(sheet, o));
    std::array<int, MaxNumbersPerRow + 1> counts{};
    qint64 highest = 0;
    bool zero = false;
    RowNumbers balls;
    const std::vector<int> extraColumns = numberColumns(o, Balls::Extra);
    for (int r : data.rows) {
        rowNumbers(sheet, extraColumns, r, balls);
        if (!balls.numeric)
            continue;
        ++counts[static_cast<std::size_t>(std::min(balls.count, MaxNumbersPerRow))];
        for (int i = 0; i < std::min(balls.count, MaxNumbersPerRow); ++i) {
            const qint64 v = balls.values[static_cast<std::size_t>(i)];
            zero = zero || v == 0;
            if (v < Limits::StatRows)
                highest = std::max(highest, v);
        }
    }
    int mode = 0;
    for (int k = 1; k <= MaxNumbersPerRow; ++k)
        if (counts[static_cast<std::size_t>(k)] > counts[static_cast<std::size_t>(mode)])
            mode = k;
    o.extra = std::clamp(mode, 0, Game::maxExtra(std::clamp(o.picks, 1, Limits::MaxPicks)));
    // A bonus of the main drum is numbered as the main numbers are, and the highest
    // bonus is a number of the main range too.
    o.extraFromZero = o.secondDrum && zero;
    if (!o.secondDrum && o.extra > 0)
        o.highNum = std::max(o.highNum, static_cast<int>(highest));
    if (!o.secondDrum || o.extra == 0)
        return;
    int named = 0;
    for (const Column& column : o.columns)
        if (column.extra && named == 0)
            named = rangeFromName(column.name);
    const qint64 top = named > 0 ? named : highest + (o.extraFromZero ? 1 : 0);
    o.extraHigh = static_cast<int>(std::clamp<qint64>(top, 1, Limits::MaxHighNum));
}

void findExtraBalls(const Sheet& sheet, Options& o)
{
    for (Column& column : o.columns)
        column.extra = false;
    o.extra = 0;
    o.secondDrum = false;
    o.extraHigh = 0;
    o.extraFromZero = false;
    int firstMain = -1;
    for (int c = 0; c < o.columns.size() && firstMain < 0; ++c)
        if (o.columns[c].include)
            firstMain = c;
    if (firstMain < 0)
        return;
    const DataRows data = dataRows(sheet, o, firstDataRow(sheet, o));
    std::optional<bool> drum; // the first extra column's says which the others must share
    int balls = 0;
    const int room = Game::maxExtra(std::clamp(o.picks, 1, Limits::MaxPicks));
    for (int c = firstMain + 1; c < o.columns.size() && balls < room; ++c) {
        Column& column = o.columns[c];
        if (column.include || c == o.dateColumn
            || (column.kind != ColumnKind::Bonus && column.kind != ColumnKind::Extra))
            continue;
        const ColumnData d = columnData(sheet, c, data.rows);
        // Balls the database can hold: numbers of 1..60 (or 0, numbered from it) in nearly
        // every row.
        if (d.numeric == 0 || d.numeric * 10 < d.nonEmpty * 9 || d.drawable * 4 < d.values * 3)
            continue;
        const ExtraColumnData e = extraColumnData(sheet, o, c, data.rows);
        // A bonus is drawn from the balls left after the main numbers: never one of them,
        // never 0, never past the main range. A range of its own says a second drum too.
        // One row in a hundred may be a mistake of the file; more are balls of a second drum.
        const bool repeats = e.repeats > 0 && e.repeats * 100 >= static_cast<int>(data.rows.size());
        const bool second = e.zero || repeats || drumFromName(column.name).value_or(column.kind == ColumnKind::Extra)
                            || rangeFromName(column.name) > 0;
        if (drum && *drum != second)
            continue;
        drum = second;
        column.extra = true;
        balls += std::max(1, d.values / std::max(1, d.numeric));
    }
    o.secondDrum = drum.value_or(false);
    fitExtraToData(sheet, o);
    if (o.extra == 0) {
        for (Column& column : o.columns)
            column.extra = false;
        o.secondDrum = false;
        o.extraHigh = 0;
        o.extraFromZero = false;
    }
}

} // namespace CsvImport

#include "database/engine/CsvColumns.h"

#include "core/SharedState.h"
#include "database/engine/CsvHeaderNames.h"
#include "database/engine/CsvTokens.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace CsvImport::Columns {

using Dates::numericAs;
using Dates::parseDate;
using Dates::ReadDate;
using HeaderNames::fieldText;
using HeaderNames::kindFromName;
using Tokens::eachToken;
using Tokens::MaxColumns;

std::vector<int> sampleRows(const Sheet& sheet, int first)
{
    std::vector<int> rows;
    const int n = sheet.rows();
    if (n - first <= SampleRows) {
        for (int r = first; r < n; ++r)
            rows.push_back(r);
        return rows;
    }
    for (int r = first; r < first + SampleRows / 2; ++r)
        rows.push_back(r);
    const int rest = SampleRows / 2;
    for (int i = 0; i < rest; ++i)
        rows.push_back(first + SampleRows / 2 + int(qint64(n - first - SampleRows / 2 - 1) * i / (rest - 1)));
    return rows;
}

DataRows dataRows(const Sheet& sheet, const Options& o, int first, const std::vector<ReadDate>* read)
{
    DataRows d;
    const std::size_t rows = static_cast<std::size_t>(std::max(0, sheet.rows() - first));
    d.rows.reserve(rows);
    if (o.dateColumn >= 0)
        d.days.reserve(rows);
    const auto add = [&d](int r, std::optional<int> day) {
        if (day) {
            d.rows.push_back(r);
            d.days.push_back(*day);
        }
    };
    if (o.dateColumn >= 0 && read) {
        // The reading of the date form's own reader, kept when the form was found.
        const ReadDate::Kind kind = o.dateForm == DateForm::Iso         ? ReadDate::Kind::Iso
                                    : o.dateForm == DateForm::MonthName ? ReadDate::Kind::MonthName
                                    : o.dateForm == DateForm::Compact   ? ReadDate::Kind::Compact
                                                                        : ReadDate::Kind::Numeric;
        for (int r = first; r < sheet.rows(); ++r) {
            const ReadDate& got = (*read)[static_cast<std::size_t>(r - first)];
            if (got.kind != kind)
                continue;
            add(r, kind == ReadDate::Kind::Numeric ? numericAs(got.numeric, o.dateForm == DateForm::DayMonthYear)
                                                   : std::optional<int>(got.day));
        }
        d.dated = !d.rows.empty();
    } else if (o.dateColumn >= 0) {
        for (int r = first; r < sheet.rows(); ++r)
            add(r, parseDate(sheet.field(r, o.dateColumn), o.dateForm));
        d.dated = !d.rows.empty();
    }
    if (!d.dated)
        for (int r = first; r < sheet.rows(); ++r)
            d.rows.push_back(r);
    return d;
}

namespace {

// A field of a column whose text must be read, counted into `d`: its one number, or -1
// when it holds none, more than one or something else. Apart from the loop of
// columnData, so that the loop keeps its counts in registers.
Q_NEVER_INLINE qint64 textField(QByteArrayView f, ColumnData& d)
{
    ++d.nonEmpty;
    bool numeric = true;
    QByteArrayView bad;
    qint64 only = -1;
    const int count = eachToken(f, numeric, bad, [&](qint64 v) {
        d.lowest = d.lowest < 0 ? v : std::min(d.lowest, v);
        d.highest = std::max(d.highest, v);
        ++d.values;
        d.drawable += v >= 1 && v < Limits::StatRows;
        only = v;
    });
    if (!numeric || count == 0)
        return -1;
    ++d.numeric;
    if (count > 1) {
        ++d.multi;
        return -1;
    }
    return only;
}

} // namespace

ColumnData columnData(const Sheet& sheet, int column, const std::vector<int>& rows)
{
    ColumnData d;
    qint64 previous = -1;
    // Of the fields the split read as one number, which most are: counted apart in
    // locals, which no store to `d` (the caller's) can be taken to change, and added at
    // the end, as their order matters only to the steps.
    int singles = 0;
    int drawable = 0;
    int pairs = 0;
    int steps = 0;
    qint32 lowest = std::numeric_limits<qint32>::max();
    qint32 highest = 0;
    for (int r : rows) {
        const qint32 value = column < sheet.fieldCount(r) ? sheet.values(r)[column] : FieldEmpty;
        if (value >= 0) {
            ++singles;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            drawable += unsigned(value - 1) < unsigned(Limits::StatRows - 1);
            if (previous >= 0) {
                ++pairs;
                // A difference of one either way: value - previous + 1 is 0 or 2.
                steps += ((value - previous + 1) & ~qint64(2)) == 0;
            }
            previous = value;
            continue;
        }
        if (value == FieldEmpty) {
            previous = -1;
            continue;
        }
        const qint64 only = textField(sheet.field(r, column), d);
        if (only < 0) {
            previous = -1;
            continue;
        }
        if (previous >= 0) {
            ++pairs;
            if (only - previous == 1 || previous - only == 1)
                ++steps;
        }
        previous = only;
    }
    d.pairs = pairs;
    d.steps = steps;
    if (singles > 0) {
        d.nonEmpty += singles;
        d.numeric += singles;
        d.values += singles;
        d.drawable += drawable;
        d.lowest = d.lowest < 0 ? lowest : std::min<qint64>(d.lowest, lowest);
        d.highest = std::max<qint64>(d.highest, highest);
    }
    return d;
}

namespace {

// Drawn numbers are 1..60 and change from draw to draw. A sequence number left at 0,
// a constant game code or a column of winner counts, mostly 0 or in the thousands,
// holds something else.
bool couldBeDrawn(const ColumnData& d)
{
    constexpr int FewestToCallConstant = 10;
    if (d.drawable == 0 || d.drawable * 4 < d.values * 3)
        return false;
    return d.values < FewestToCallConstant || d.lowest != d.highest;
}

// The single number of row r in column c, or -1.
qint64 singleNumber(const Sheet& sheet, int r, int c)
{
    bool numeric = true;
    QByteArrayView bad;
    qint64 value = -1;
    const int count = eachToken(sheet.value(r, c), sheet.field(r, c), numeric, bad, [&](qint64 v) { value = v; });
    return numeric && count == 1 ? value : -1;
}

// Whether column `later` holds a smaller number than column `earlier` in nine rows of ten.
bool fallsFrom(const Sheet& sheet, const std::vector<int>& rows, int earlier, int later)
{
    int both = 0;
    int falls = 0;
    for (int r : rows) {
        const qint64 a = singleNumber(sheet, r, earlier);
        const qint64 b = singleNumber(sheet, r, later);
        if (a < 0 || b < 0)
            continue;
        ++both;
        falls += b < a;
    }
    return both > 0 && falls * 10 >= both * 9;
}

// A second drum's number follows the main ones: a Superzahl of 0..9, a numero chance
// of 1..10, stars of 1..12. Sorted main numbers or drawn order, such a column keeps to
// a range of its own, far below the highest main number, over more draws than chance
// would keep a main number there. A column named as a drawn number ("N6") stays one
// whatever its range: the program's own export names its main numbers so, and what it
// writes must read back as it was. In numbers sorted from the highest down the last
// places keep low by their order alone.
void markTrailingExtra(const Sheet& sheet, Options& o, const std::vector<int>& rows,
                       const std::vector<ColumnData>& data, const std::vector<bool>& named)
{
    constexpr double Chance = 0.001;
    std::vector<int> numbers;
    for (int c = 0; c < o.columns.size(); ++c)
        if (o.columns[c].kind == ColumnKind::Main || o.columns[c].kind == ColumnKind::Bonus)
            numbers.push_back(c);
    while (numbers.size() >= 2) {
        const int last = numbers.back();
        const ColumnData& d = data[static_cast<std::size_t>(last)];
        if (d.multi > 0 || d.values == 0)
            return;
        if (o.columns[last].kind == ColumnKind::Main && named[static_cast<std::size_t>(last)])
            return;
        qint64 high = 0;
        for (std::size_t i = 0; i + 1 < numbers.size(); ++i)
            high = std::max(high, data[static_cast<std::size_t>(numbers[i])].highest);
        if (d.highest * 2 > high || std::pow(double(d.highest) / double(high), d.values) > Chance)
            return;
        const std::size_t k = numbers.size();
        if (k >= 3 && fallsFrom(sheet, rows, numbers[k - 3], numbers[k - 2])
            && fallsFrom(sheet, rows, numbers[k - 2], last))
            return;
        o.columns[last].kind = ColumnKind::Extra;
        numbers.pop_back();
    }
}

// Published main numbers are usually sorted; single columns after them that mostly
// break that order are bonus numbers. Columns in drawn order show no order at all,
// and a few bad rows in sorted columns do not make a bonus.
void markTrailingBonus(const Sheet& sheet, Options& o, const std::vector<int>& rows, const std::vector<bool>& named)
{
    std::vector<int> singles;
    for (int c = 0; c < o.columns.size(); ++c)
        if (o.columns[c].kind == ColumnKind::Main && !named[static_cast<std::size_t>(c)])
            singles.push_back(c);
    const int k = static_cast<int>(singles.size());
    if (k < 3)
        return;
    // ascending[j]: complete rows whose first j + 1 columns ascend and no more
    std::vector<int> ascending(static_cast<std::size_t>(k), 0);
    int complete = 0;
    for (int r : rows) {
        qint64 previous = -1;
        int length = 0;
        bool whole = true;
        bool ordered = true;
        for (int c : singles) {
            bool numeric = true;
            QByteArrayView bad;
            qint64 value = -1;
            const int count
                = eachToken(sheet.value(r, c), sheet.field(r, c), numeric, bad, [&](qint64 v) { value = v; });
            if (!numeric || count != 1) {
                whole = false;
                break;
            }
            ordered = ordered && value > previous;
            length += ordered;
            previous = value;
        }
        if (!whole)
            continue;
        ++complete;
        ++ascending[static_cast<std::size_t>(length - 1)];
    }
    if (complete == 0)
        return;
    std::vector<int> atLeast(static_cast<std::size_t>(k + 2), 0); // rows ascending through j columns
    for (int j = k; j >= 1; --j)
        atLeast[static_cast<std::size_t>(j)]
            = atLeast[static_cast<std::size_t>(j + 1)] + ascending[static_cast<std::size_t>(j - 1)];
    for (int j = k - 1; j >= 2; --j) {
        if (atLeast[static_cast<std::size_t>(j)] * 10 < complete * 9)
            continue;
        if (atLeast[static_cast<std::size_t>(j + 1)] * 2 < complete)
            for (int i = j; i < k; ++i)
                o.columns[singles[static_cast<std::size_t>(i)]].kind = ColumnKind::Bonus;
        return;
    }
}

} // namespace

void classifyColumns(const Sheet& sheet, Options& o, int first, const DataRows& data)
{
    // Without dates to tell, the first line may be a header nobody marked, as for the
    // date column.
    std::vector<int> unmarked = data.rows;
    const bool allRows = !(!data.dated && first == 0 && sheet.rows() > 1);
    if (!allRows)
        unmarked.erase(unmarked.begin());
    const int columns = std::min(sheet.columns(), MaxColumns);
    o.columns.clear();
    std::vector<bool> named(static_cast<std::size_t>(columns), false);
    std::vector<ColumnData> values(static_cast<std::size_t>(columns));
    bool multiSeen = false;
    for (int c = 0; c < columns; ++c) {
        Column column;
        column.name = o.header ? fieldText(sheet.field(0, c)) : QString();
        if (column.name.isEmpty())
            column.name = QStringLiteral("Column %1").arg(c + 1);
        std::optional<ColumnKind> kind;
        if (c == o.dateColumn)
            kind = ColumnKind::Date;
        else if (o.header)
            kind = kindFromName(column.name);
        ColumnData& d = values[static_cast<std::size_t>(c)];
        if (kind) {
            column.kind = *kind;
            named[static_cast<std::size_t>(c)] = true;
            if (column.kind == ColumnKind::Main || column.kind == ColumnKind::Bonus)
                d = columnData(sheet, c, data.rows);
            // A name says what the column was meant for; a column of zeros under it
            // (a lottery that draws fewer numbers than its file has columns) holds none.
            if (column.kind == ColumnKind::Main && d.values > 0 && d.drawable == 0)
                column.kind = ColumnKind::Other;
        } else {
            d = columnData(sheet, c, unmarked);
            if (d.nonEmpty == 0 || d.numeric * 10 < d.nonEmpty * 9)
                column.kind = ColumnKind::Other;
            else if (d.multi == 0 && d.pairs >= 2 && d.steps * 10 >= d.pairs * 9)
                column.kind = ColumnKind::DrawNumber;
            else if (d.highest > 99 || !couldBeDrawn(d))
                column.kind = ColumnKind::Other;
            else if (multiSeen && d.multi == 0)
                column.kind = ColumnKind::Bonus; // one number after the column of all the numbers
            else
                column.kind = ColumnKind::Main;
            multiSeen = multiSeen || (column.kind == ColumnKind::Main && d.multi > 0);
        }
        o.columns.push_back(column);
    }
    markTrailingExtra(sheet, o, data.rows, values, named);
    if (!multiSeen)
        markTrailingBonus(sheet, o, data.rows, named);
    for (Column& column : o.columns)
        column.include = column.kind == ColumnKind::Main;
}

} // namespace CsvImport::Columns

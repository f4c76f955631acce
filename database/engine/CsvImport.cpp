#include "database/engine/CsvImport.h"

#include "core/SharedState.h"
#include "database/engine/CsvColumns.h"
#include "database/engine/CsvDates.h"
#include "database/engine/CsvRecords.h"
#include "database/engine/CsvTokens.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>

// Detection, the fit of the game to the rows, and reading in one. The parts: the field
// splitter (CsvSplit), the text encoding and delimiter (CsvEncoding), the date readers
// (CsvDates), the header names (CsvHeaderNames), the column classifier (CsvColumns),
// the extra balls (CsvExtraBalls) and the record builder (CsvRecords).
namespace CsvImport {

namespace {

using Columns::DataRows;
using Columns::dataRows;
using Columns::firstDataRow;
using Tokens::MaxNumbersPerRow;
using Tokens::numberColumns;
using Tokens::RowNumbers;
using Tokens::rowNumbers;

// `known`, when given, becomes the numbers of each of data.rows.
void fitToRows(const Sheet& sheet, Options& o, const DataRows& data, FieldTable<Columns::KnownNumbers>* known = nullptr)
{
    // Rows by how many numbers they hold, and for each count the highest number any
    // lottery of ours can draw among them: each row's numbers are read once.
    std::array<int, MaxNumbersPerRow + 1> counts{};
    std::array<qint64, MaxNumbersPerRow + 1> highest{};
    RowNumbers numbers;
    const std::vector<int> columns = numberColumns(o);
    // The columns ascend: a row that reaches the last holds them all.
    const int lastColumn = columns.empty() ? -1 : columns.back();
    const bool allFit = columns.size() <= static_cast<std::size_t>(MaxNumbersPerRow);
    if (known) {
        known->clear();
        known->resize(data.rows.size());
    }
    Columns::KnownNumbers* nextKnown = known ? known->data() : nullptr;
    for (int r : data.rows) {
        // Most rows hold plain numbers or nothing under every number column: read from
        // the values alone, with the row's highest drawable number on the way. They go
        // where rowNumbers puts them, as the rest of `numbers` stays as the rows before
        // left it: a row with something else than numbers counts more than it holds.
        const qint32* const values = sheet.values(r);
        const int fields = sheet.fieldCount(r);
        int count = 0;
        // A number no lottery of ours can draw is a bad row, not a wider range.
        qint64 rowHigh = 0;
        bool plain = true;
        if (allFit && lastColumn < fields) {
            // Every number column within the row, and room for a number from each.
            qint32 high32 = 0;
            for (int c : columns) {
                const qint32 value = values[c];
                if (value >= 0) {
                    numbers.values[static_cast<std::size_t>(count++)] = value;
                    high32 = value < Limits::StatRows && value > high32 ? value : high32;
                } else if (value == FieldText) {
                    plain = false;
                    break;
                }
            }
            rowHigh = high32;
        } else {
            for (int c : columns) {
                const qint32 value = c < fields ? values[c] : FieldEmpty;
                if (value >= 0) {
                    if (count < MaxNumbersPerRow)
                        numbers.values[static_cast<std::size_t>(count)] = value;
                    ++count;
                    if (value < Limits::StatRows)
                        rowHigh = std::max<qint64>(rowHigh, value);
                } else if (value == FieldText) {
                    plain = false;
                    break;
                }
            }
        }
        if (plain) {
            numbers.count = count;
            numbers.numeric = true;
            numbers.firstBad = {};
        } else {
            rowNumbers(sheet, columns, r, numbers);
            count = numbers.count;
            rowHigh = 0;
            for (int i = 0; i < std::min(count, MaxNumbersPerRow); ++i)
                if (numbers.values[static_cast<std::size_t>(i)] < Limits::StatRows)
                    rowHigh = std::max(rowHigh, numbers.values[static_cast<std::size_t>(i)]);
        }
        if (nextKnown) {
            Columns::KnownNumbers& k = *nextKnown++;
            k.count = numbers.count;
            k.numeric = numbers.numeric;
            k.firstBad = numbers.firstBad;
            std::memcpy(k.values.data(), numbers.values.data(), sizeof(k.values));
        }
        ++counts[static_cast<std::size_t>(std::min(count, MaxNumbersPerRow))];
        if (count > MaxNumbersPerRow)
            continue;
        qint64& high = highest[static_cast<std::size_t>(count)];
        high = std::max(high, rowHigh);
    }
    int mode = 0;
    for (int k = 1; k <= MaxNumbersPerRow; ++k)
        if (counts[static_cast<std::size_t>(k)] > (mode ? counts[static_cast<std::size_t>(mode)] : 0))
            mode = k;
    if (mode > 0) {
        o.picks = std::clamp(mode, 1, Limits::DrawCols - 2);
        if (highest[static_cast<std::size_t>(mode)] > 0)
            o.highNum = static_cast<int>(highest[static_cast<std::size_t>(mode)]);
    }

    o.drawDays.fill(false);
    if (o.dateColumn < 0)
        return;
    std::vector<int> days = data.days;
    // The schedule of the last hundred draws: lotteries change their draw days over the
    // years, and a draw moved for a holiday should not make a new draw day.
    constexpr std::size_t Recent = 100;
    if (days.size() > Recent) {
        std::nth_element(days.begin(), days.end() - Recent, days.end());
        days.erase(days.begin(), days.end() - Recent);
    }
    std::array<int, 7> weekdays{};
    for (int jd : days)
        ++weekdays[static_cast<std::size_t>(QDate::fromJulianDay(jd).dayOfWeek() % 7)]; // Sunday first
    for (std::size_t d = 0; d < 7; ++d)
        o.drawDays[d] = weekdays[d] > 0 && weekdays[d] * 10 >= static_cast<int>(days.size());
}

// `found`, when given, becomes the rows whose dates read and their days, for reading
// the sheet with the very options detection made.
Options detect(const Sheet& sheet, std::optional<bool> header, DataRows* found)
{
    Options o;
    o.delimiter = sheet.delimiter();
    const int columns = std::min(sheet.columns(), Tokens::MaxColumns);

    // The date column is the one most rows read as a date in; the first line is left
    // out, as it may be a header.
    const std::vector<int> sample = Columns::sampleRows(sheet, sheet.rows() > 1 ? 1 : 0);
    int bestCount = 0;
    for (int c = 0; c < columns; ++c) {
        int count = 0;
        for (int r : sample)
            count += Dates::anyDate(sheet.field(r, c));
        if (count > bestCount) {
            bestCount = count;
            o.dateColumn = c;
        }
    }

    if (header) {
        o.header = *header;
    } else if (sheet.rows() > 0) {
        bool letters = false;
        for (int c = 0; c < sheet.fieldCount(0) && !letters; ++c)
            for (char ch : sheet.field(0, c))
                letters = letters || Tokens::isLetter(ch);
        o.header = letters && (o.dateColumn < 0 || !Dates::anyDate(sheet.field(0, o.dateColumn)));
    }
    const int first = firstDataRow(sheet, o);
    std::vector<Dates::ReadDate> dates;
    if (o.dateColumn >= 0) {
        const Dates::DateColumnForm form = Dates::detectDateForm(sheet, o.dateColumn, first, &dates);
        o.dateForm = form.form;
        o.dayOrderSettled = form.settled;
    }
    // The rows whose dates read, found once for the columns, the fit and the reading.
    DataRows own;
    DataRows& data = found ? *found : own;
    data = dataRows(sheet, o, first, o.dateColumn >= 0 ? &dates : nullptr);
    Columns::classifyColumns(sheet, o, first, data);
    fitToRows(sheet, o, data, found && data.dated ? &data.numbers : nullptr);
    return o;
}

} // namespace

Options detect(const Sheet& sheet, std::optional<bool> header)
{
    return detect(sheet, header, nullptr);
}

void fitToData(const Sheet& sheet, Options& o)
{
    fitToRows(sheet, o, dataRows(sheet, o, firstDataRow(sheet, o)));
}

void chooseDateColumn(const Sheet& sheet, Options& o, int column)
{
    if (o.dateColumn >= 0 && o.dateColumn < o.columns.size())
        o.columns[o.dateColumn] = {o.columns[o.dateColumn].name, ColumnKind::Other, false};
    o.dateColumn = column >= 0 && column < o.columns.size() ? column : -1;
    if (o.dateColumn >= 0) {
        o.columns[o.dateColumn].kind = ColumnKind::Date;
        o.columns[o.dateColumn].include = false;
        const Dates::DateColumnForm form = Dates::detectDateForm(sheet, o.dateColumn, firstDataRow(sheet, o));
        o.dateForm = form.form;
        o.dayOrderSettled = form.settled;
    }
    fitToData(sheet, o);
}

Result read(const Sheet& sheet, const Options& o)
{
    return Records::readRecords(sheet, o);
}

Result read(const QByteArray& bytes, Options* detected)
{
    const Sheet sheet(bytes, detectDelimiter(bytes));
    DataRows found;
    const Options o = detect(sheet, {}, &found);
    if (detected)
        *detected = o;
    return Records::readRecords(sheet, o, &found);
}

Result readGame(const QByteArray& bytes, Options* detected)
{
    const Sheet sheet(bytes, detectDelimiter(bytes));
    DataRows found;
    Options o = detect(sheet, {}, &found);
    findExtraBalls(sheet, o);
    if (detected)
        *detected = o;
    return Records::readRecords(sheet, o, &found);
}

QString titleFromPath(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

} // namespace CsvImport

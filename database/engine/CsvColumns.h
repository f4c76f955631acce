#pragma once

#include "database/engine/CsvDates.h"
#include "database/engine/CsvImport.h"

#include "core/SharedState.h"

#include <QByteArrayView>

#include <array>

#include <vector>

// What each column of a draw history holds, worked out from the rows that are draws.
namespace CsvImport::Columns {

// Detection looks at this many rows of a long file; the day/month order and the
// reading itself always use every row.
inline constexpr int SampleRows = 600;

// Rows from `first` on for detection: every one, or the first half of SampleRows and
// the rest spread over the file.
std::vector<int> sampleRows(const Sheet& sheet, int first);

inline int firstDataRow(const Sheet& sheet, const Options& o)
{
    return o.header && sheet.rows() > 0 ? 1 : 0;
}

// What the fit read of a dated row's numbers, for reading the sheet with the same options.
struct KnownNumbers {
    int count = 0;
    bool numeric = true;
    QByteArrayView firstBad;
    std::array<qint64, Limits::DrawCols - 2> values{}; // the first ones, as many as a draw holds
};

struct DataRows {
    std::vector<int> rows;
    std::vector<int> days; // when dated, the Julian day of each row
    bool dated = false;
    // Filled by detection alone, when dated: the numbers of each row, so that reading
    // with the options detection made takes them rather than reading them again.
    std::vector<KnownNumbers> numbers;
};

// The rows that say what the columns hold: those whose date reads in the date form. A
// prize table printed after the draws, a title or a second header line has no date of
// a draw, and its counts and amounts must not make a number column look like something
// else. Every row when none has a date to go by. `read`: what detectDateForm read of
// the date column from row `first` on, taken rather than reading the dates again.
DataRows dataRows(const Sheet& sheet, const Options& o, int first, const std::vector<Dates::ReadDate>* read = nullptr);

struct ColumnData {
    int nonEmpty = 0;
    int numeric = 0;
    qint64 lowest = -1;
    qint64 highest = 0;
    int values = 0;   // numbers in all the fields
    int drawable = 0; // of which any lottery of ours could draw (1..60)
    int multi = 0;    // fields holding more than one number
    int pairs = 0;    // neighbouring rows both holding one number
    int steps = 0;    // of which differ by exactly one
};

ColumnData columnData(const Sheet& sheet, int column, const std::vector<int>& rows);

// The columns' kinds and names, and which are included as main numbers.
void classifyColumns(const Sheet& sheet, Options& o, int first, const DataRows& data);

} // namespace CsvImport::Columns

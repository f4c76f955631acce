#pragma once

#include "database/engine/CsvImport.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <array>
#include <vector>

// The characters and numbers of a draw history's fields, shared by the parts of the
// import: what a field's numbers are, and which of a row's columns give a draw.
namespace CsvImport::Tokens {

// Wider rows are kept only this far: no draw history has more columns, and a hostile
// line of commas must not cost a field each.
inline constexpr int MaxColumns = 64;
inline constexpr int MaxNumbersPerRow = 64;

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The longest field of plain digits the split reads as a number: eachToken reads it
// whole too, below the cap it puts on longer tokens.
inline constexpr qsizetype MostValueDigits = 7;

// A field's value as the split keeps it (Sheet::value).
inline qint32 valueOf(QByteArrayView s)
{
    if (s.isEmpty())
        return FieldEmpty;
    if (s.size() > MostValueDigits)
        return FieldText;
    qint32 value = 0;
    for (char c : s) {
        const unsigned digit = unsigned(static_cast<unsigned char>(c)) - unsigned('0');
        if (digit > 9)
            return FieldText;
        value = value * 10 + qint32(digit);
    }
    return value;
}

// The numbers of one field: digits separated by blanks or dashes. Returns the count of
// tokens; `numeric` becomes false at the first token that is not plain digits.
template<typename Each>
int eachToken(QByteArrayView s, bool& numeric, QByteArrayView& firstBad, Each&& each)
{
    // Most fields hold one number of a few digits, which the cap below cannot reach.
    if (s.size() > 0 && s.size() <= MostValueDigits) {
        qint64 value = 0;
        qsizetype i = 0;
        for (; i < s.size(); ++i) {
            const unsigned digit = unsigned(static_cast<unsigned char>(s[i])) - unsigned('0');
            if (digit > 9)
                break;
            value = value * 10 + digit;
        }
        if (i == s.size()) {
            each(value);
            return 1;
        }
    }
    int count = 0;
    const char* p = s.data();
    const char* const end = p + s.size();
    while (p != end) {
        if (isBlank(*p) || *p == '-') {
            ++p;
            continue;
        }
        // One token, up to the next blank or dash, read as a number as it goes.
        const char* const start = p;
        qint64 value = 0;
        bool digits = true;
        for (; p != end && !isBlank(*p) && *p != '-'; ++p) {
            if (!isDigit(*p))
                digits = false;
            else if (digits && value < 1000000)
                value = value * 10 + (*p - '0');
        }
        ++count;
        if (!digits) {
            if (numeric)
                firstBad = QByteArrayView(start, p - start);
            numeric = false;
            continue;
        }
        each(value);
    }
    return count;
}

// The same for a field whose value the split kept: its one number and none are known
// without its text.
template<typename Each>
int eachToken(qint32 value, QByteArrayView s, bool& numeric, QByteArrayView& firstBad, Each&& each)
{
    if (value >= 0) {
        each(qint64(value));
        return 1;
    }
    if (value == FieldEmpty)
        return 0;
    return eachToken(s, numeric, firstBad, each);
}

// The drawn numbers of one row under some columns.
struct RowNumbers {
    int count = 0;
    bool numeric = true;
    QByteArrayView firstBad;
    std::array<qint64, MaxNumbersPerRow> values{};
};

// Which columns a row's numbers are read from.
enum class Balls { Main, Extra };

// The columns whose numbers make a draw (or its extra balls), in order, looked up once
// for every row.
inline std::vector<int> numberColumns(const Options& o, Balls balls = Balls::Main)
{
    std::vector<int> columns;
    for (int c = 0; c < o.columns.size(); ++c) {
        const Column& column = o.columns[c];
        if ((balls == Balls::Main ? column.include : column.extra) && c != o.dateColumn)
            columns.push_back(c);
    }
    return columns;
}

// A row the sheet holds, read like a row a RowReader is on.
struct HeldRow {
    const Sheet& sheet;
    int r;
    QByteArrayView field(int c) const { return sheet.field(r, c); }
    int fieldCount() const { return sheet.fieldCount(r); }
    const qint32* values() const { return sheet.values(r); }
};

// The numbers of a field that is not one plain number, kept in `out` from `stored` on;
// its count of numbers and where the next goes. Apart from rowNumbers, so that the
// loop there keeps its counts in registers.
struct FieldNumbers {
    int count;
    int stored;
};

Q_NEVER_INLINE inline FieldNumbers fieldNumbers(QByteArrayView s, RowNumbers& out, int stored)
{
    const int count = eachToken(s, out.numeric, out.firstBad, [&](qint64 v) {
        if (stored < MaxNumbersPerRow)
            out.values[static_cast<std::size_t>(stored++)] = v;
    });
    return {count, stored};
}

template<typename Row>
void rowNumbers(const Row& row, const std::vector<int>& columns, RowNumbers& out)
{
    out.numeric = true;
    out.firstBad = {};
    // Columns past the row's end are empty.
    const qint32* const values = row.values();
    const int fields = row.fieldCount();
    int count = 0;
    int stored = 0;
    for (int c : columns) {
        const qint32 value = c < fields ? values[c] : FieldEmpty;
        if (value >= 0) {
            ++count;
            if (stored < MaxNumbersPerRow)
                out.values[static_cast<std::size_t>(stored++)] = value;
            continue;
        }
        if (value == FieldEmpty)
            continue;
        // The count goes on past the array, so a long row still shows its length.
        const FieldNumbers read = fieldNumbers(row.field(c), out, stored);
        count += read.count;
        stored = read.stored;
    }
    out.count = count;
}

inline void rowNumbers(const Sheet& sheet, const std::vector<int>& columns, int r, RowNumbers& out)
{
    rowNumbers(HeldRow{sheet, r}, columns, out);
}

} // namespace CsvImport::Tokens

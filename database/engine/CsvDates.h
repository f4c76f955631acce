#pragma once

#include "database/engine/CsvImport.h"

#include <QByteArrayView>

#include <array>
#include <optional>
#include <vector>

// The dates of a draw history: each form's reader, straight from the field's bytes to
// a Julian day, and the form a column's dates are written in.
namespace CsvImport::Dates {

// The Julian day of a day of the Gregorian calendar, counted as QDate counts it, or
// nullopt for a day that does not exist. Worked out here rather than through QDate: a
// history has a date on every row.
inline constexpr std::array<int, 12> MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::optional<int> validDate(int y, int m, int d)
{
    if (y < 1000 || m < 1 || m > 12 || d < 1)
        return std::nullopt;
    // Unsigned from here, every term being positive: cheaper divisions.
    const unsigned uy = unsigned(y);
    const bool leap = (uy % 4 == 0 && uy % 100 != 0) || uy % 400 == 0;
    if (d > MonthLengths[static_cast<std::size_t>(m - 1)] + (m == 2 && leap))
        return std::nullopt;
    // Years from March, so that the leap day ends a year.
    const unsigned a = m <= 2 ? 1 : 0;
    const unsigned year = uy + 4800 - a;
    const unsigned month = unsigned(m) + 12 * a - 3;
    return int(unsigned(d) + (153 * month + 2) / 5 + 365 * year + year / 4 - year / 100 + year / 400) - 32045;
}

// A date of digits only, whose day and month are told apart by the column's form.
struct NumericDate {
    int first;
    int second;
    int year;
};

inline std::optional<int> numericAs(const NumericDate& n, bool dayFirst)
{
    return dayFirst ? validDate(n.year, n.second, n.first) : validDate(n.year, n.first, n.second);
}

// The Julian day of a field in the given form.
std::optional<int> parseDate(QByteArrayView s, DateForm form);

// Whether the field reads as a date in any form.
bool anyDate(QByteArrayView s);

// What a date field reads as: the forms exclude each other, so at most one of their
// readers takes a field, and what it read stands for every later look at the field.
struct ReadDate {
    enum class Kind : quint8 { None, Numeric, Iso, MonthName, Compact };
    Kind kind = Kind::None;
    NumericDate numeric{}; // Numeric: the day and the month are told apart later
    int day = 0;           // Iso, MonthName, Compact: the Julian day
};

struct DateColumnForm {
    DateForm form = DateForm::Iso;
    bool settled = true;
};

// The form most of the column's dates from row `first` on are written in; `read`, when
// given, becomes what each of those rows read as.
DateColumnForm detectDateForm(const Sheet& sheet, int column, int first, std::vector<ReadDate>* read = nullptr);

} // namespace CsvImport::Dates

#include "database/engine/CsvDates.h"

#include "database/engine/CsvTokens.h"

#include <QtEndian>

#include <algorithm>
#include <string_view>

namespace CsvImport::Dates {

using Tokens::isBlank;
using Tokens::isDigit;
using Tokens::isLetter;
using Tokens::lower;

namespace {

// Reads up to maxDigits digits at pos; the value, or -1 when there is none.
int readNumber(QByteArrayView s, qsizetype& pos, int minDigits, int maxDigits)
{
    int value = 0;
    int digits = 0;
    while (pos < s.size() && isDigit(s[pos]) && digits < maxDigits) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++digits;
    }
    if (digits < minDigits || (pos < s.size() && isDigit(s[pos])))
        return -1;
    return value;
}

// A date may carry a time of day after a blank or a 'T'; nothing else may follow.
bool endsDate(QByteArrayView s, qsizetype pos)
{
    return pos == s.size() || isBlank(s[pos]) || s[pos] == 'T';
}

bool isDateSeparator(char c)
{
    return c == '/' || c == '.' || c == '-';
}

// The digits a field of a numeric date may have.
struct FieldDigits {
    int least;
    int most;
};

// Three fields of digits split by one separator, '/', '.' or '-', used both times;
// nullopt when anything else stands between them or after the date.
std::optional<std::array<int, 3>> dateFields(QByteArrayView s, const std::array<FieldDigits, 3>& digits)
{
    std::array<int, 3> fields{};
    qsizetype pos = 0;
    char sep = 0;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) {
            if (pos >= s.size() || (k == 1 ? !isDateSeparator(s[pos]) : s[pos] != sep))
                return std::nullopt;
            sep = s[pos++];
        }
        fields[k] = readNumber(s, pos, digits[k].least, digits[k].most);
        if (fields[k] < 0)
            return std::nullopt;
    }
    if (!endsDate(s, pos))
        return std::nullopt;
    return fields;
}

std::optional<int> parseIso(QByteArrayView s)
{
    const auto f = dateFields(s, {{{4, 4}, {1, 2}, {1, 2}}});
    if (!f)
        return std::nullopt;
    return validDate((*f)[0], (*f)[1], (*f)[2]);
}

std::optional<NumericDate> parseNumeric(QByteArrayView s)
{
    const auto f = dateFields(s, {{{1, 2}, {1, 2}, {4, 4}}});
    if (!f)
        return std::nullopt;
    return NumericDate{(*f)[0], (*f)[1], (*f)[2]};
}

// Views with their lengths, so no comparison has to measure a name first.
constexpr std::array<std::string_view, 12> MonthNames
    = {"january", "february", "march",     "april",   "may",      "june",
       "july",    "august",   "september", "october", "november", "december"};

constexpr quint32 threeLetters(char a, char b, char c)
{
    return quint32(quint8(lower(a))) << 16 | quint32(quint8(lower(b))) << 8 | quint32(quint8(lower(c)));
}

// The first three letters tell every month from the others.
constexpr std::array<quint32, 12> MonthKeys = [] {
    std::array<quint32, 12> keys{};
    for (std::size_t m = 0; m < keys.size(); ++m)
        keys[m] = threeLetters(MonthNames[m][0], MonthNames[m][1], MonthNames[m][2]);
    return keys;
}();

// The month of a key, looked up by a multiplicative hash that gives each of the twelve
// keys a place of its own among 32: one look-up and one comparison a date.
constexpr quint32 MonthHash = 331520;

constexpr std::size_t monthPlace(quint32 key)
{
    return std::size_t(quint32(key * MonthHash) >> 27);
}

constexpr std::array<quint8, 32> MonthsByPlace = [] {
    std::array<quint8, 32> months{};
    for (std::size_t m = 0; m < MonthKeys.size(); ++m)
        months[monthPlace(MonthKeys[m])] = quint8(m + 1);
    return months;
}();

static_assert(
    [] {
        int placed = 0;
        for (quint8 m : MonthsByPlace)
            placed += m != 0;
        return placed == 12;
    }(),
    "every month has a place of its own");

// A three-letter abbreviation or the full English name (and "sept"), any case, of a
// word of letters alone.
int monthOf(QByteArrayView word)
{
    if (word.size() < 3)
        return 0;
    // The word is letters alone: the bit of 0x20 makes each lower case.
    const quint32 key
        = (quint32(quint8(word[0])) << 16 | quint32(quint8(word[1])) << 8 | quint32(quint8(word[2]))) | 0x202020;
    const int placed = MonthsByPlace[monthPlace(key)];
    if (placed == 0 || MonthKeys[static_cast<std::size_t>(placed - 1)] != key)
        return 0;
    const int m = placed - 1;
    const std::string_view name = MonthNames[static_cast<std::size_t>(m)];
    const auto length = static_cast<qsizetype>(name.size());
    if (word.size() > length)
        return 0;
    for (qsizetype i = 3; i < word.size(); ++i)
        if (lower(word[i]) != name[static_cast<std::size_t>(i)])
            return 0;
    return word.size() == 3 || word.size() == length || (m == 8 && word.size() == 4) ? m + 1 : 0;
}

// A month-name date's day, month and year as written, before the calendar is asked.
struct WrittenDate {
    int year;
    int month;
    int day;
};

// The month of three letters at p (any case), or 0: the key matches only letters.
Q_ALWAYS_INLINE int threeLetterMonth(const char* p)
{
    const quint32 key = (quint32(quint8(p[0])) << 16 | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2]))) | 0x202020;
    const int placed = MonthsByPlace[monthPlace(key)];
    return placed != 0 && MonthKeys[static_cast<std::size_t>(placed - 1)] == key ? placed : 0;
}

// The year of the four digits at p, or -1. The four bytes are read at once, the first in
// the lowest byte: each is a digit when its high half is 3 and adding 6 keeps it so (no
// byte carries into the next then).
Q_ALWAYS_INLINE int fourDigitYear(const char* p)
{
    const quint32 four = qFromLittleEndian<quint32>(p);
    if ((four & 0xF0F0F0F0u) != 0x30303030u || ((four + 0x06060606u) & 0xF0F0F0F0u) != 0x30303030u)
        return -1;
    const quint32 digits = four - 0x30303030u;
    const quint32 pairs = digits * 10 + (digits >> 8); // the first and the third byte: two digits each
    return int((pairs & 0xFFu) * 100 + ((pairs >> 16) & 0xFFu));
}

Q_NEVER_INLINE std::optional<WrittenDate> monthNamePartsOfAnyShape(QByteArrayView s)
{
    // Read with pointers: this runs once a row of most histories.
    const char* p = s.data();
    const char* const end = p + s.size();
    // A day of one or two digits; a third makes the separator test fail.
    if (p == end || !isDigit(*p))
        return std::nullopt;
    int d = *p++ - '0';
    if (p != end && isDigit(*p))
        d = d * 10 + (*p++ - '0');
    if (p == end || !(isDateSeparator(*p) || *p == ' '))
        return std::nullopt;
    const char sep = *p++;
    int m = 0;
    // Most months are written in three letters: the key matches only letters, and the
    // separator after them is none.
    if (end - p >= 4 && p[3] == sep) {
        m = threeLetterMonth(p);
        if (m != 0)
            p += 4;
    }
    if (m == 0) {
        const char* const word = p;
        while (p != end && unsigned((static_cast<unsigned char>(*p) | 0x20) - 'a') < 26)
            ++p;
        m = monthOf(QByteArrayView(word, p - word));
        if (m == 0 || p == end || *p != sep)
            return std::nullopt;
        ++p;
    }
    if (end - p < 4)
        return std::nullopt;
    const int y = fourDigitYear(p);
    if (y < 0)
        return std::nullopt;
    p += 4;
    // endsDate, which a fifth digit fails too.
    if (p != end && !isBlank(*p) && *p != 'T')
        return std::nullopt;
    return WrittenDate{y, m, d};
}

// A day of two digits, known to be digits.
inline int twoDigits(char a, char b)
{
    return (a - '0') * 10 + (b - '0');
}

// What monthNamePartsOfAnyShape reads of a field, read at once for the shape most
// month-name dates have: "d-Mmm-yyyy" or "dd-Mmm-yyyy" with a time of day at most after
// it. Any other field is read by the general reader.
Q_ALWAYS_INLINE std::optional<WrittenDate> monthNameParts(QByteArrayView s)
{
    const char* const p = s.data();
    const qsizetype size = s.size();
    if (size >= 10 && isDigit(p[0])) {
        const qsizetype k = isDigit(p[1]) ? 2 : 1; // the separator's place
        const char sep = p[k];
        if (size >= k + 9 && (isDateSeparator(sep) || sep == ' ') && p[k + 4] == sep
            && (size == k + 9 || isBlank(p[k + 9]) || p[k + 9] == 'T')) {
            const int m = threeLetterMonth(p + k + 1);
            const int y = fourDigitYear(p + k + 5);
            if (m != 0 && y >= 0) {
                const int d = k == 2 ? twoDigits(p[0], p[1]) : p[0] - '0';
                return WrittenDate{y, m, d};
            }
        }
    }
    return monthNamePartsOfAnyShape(s);
}

std::optional<int> parseMonthName(QByteArrayView s)
{
    if (const auto w = monthNameParts(s))
        return validDate(w->year, w->month, w->day);
    return std::nullopt;
}

// The Julian days of the month of the last date asked: the dates of a column run
// through a month before the next, so the calendar is worked out once a month.
class MonthDays {
public:
    // validDate(w.year, w.month, w.day), which is the month's first day plus the day.
    std::optional<int> dayOf(const WrittenDate& w)
    {
        if (w.year != m_year || w.month != m_month) {
            const std::optional<int> first = validDate(w.year, w.month, 1);
            if (!first)
                return std::nullopt; // no day of that month and year exists
            const unsigned y = unsigned(w.year);
            const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
            m_year = w.year;
            m_month = w.month;
            m_first = *first;
            m_length = MonthLengths[static_cast<std::size_t>(w.month - 1)] + (w.month == 2 && leap);
        }
        if (w.day < 1 || w.day > m_length)
            return std::nullopt;
        return m_first + w.day - 1;
    }

private:
    int m_year = 0;
    int m_month = 0;
    int m_first = 0;
    int m_length = 0;
};

std::optional<int> parseCompact(QByteArrayView s)
{
    qsizetype pos = 0;
    const int all = readNumber(s, pos, 8, 8);
    if (all < 0 || !endsDate(s, pos))
        return std::nullopt;
    return validDate(all / 10000, all / 100 % 100, all % 100);
}

// Which reader alone could take a field, by the digits it starts with and what follows
// them: a numeric date has a digit after the first separator, a month-name date a
// letter, an ISO date starts with four digits and a compact one is eight. The readers
// that cannot take a field need not look at it.
enum class DateShape { None, Numeric, Iso, MonthName, Compact };

DateShape dateShape(QByteArrayView s)
{
    qsizetype k = 0;
    while (k < s.size() && k < 9 && isDigit(s[k]))
        ++k;
    if (k == 4)
        return DateShape::Iso;
    if (k == 8)
        return DateShape::Compact;
    if (k == 0 || k > 2 || k + 1 >= s.size())
        return DateShape::None;
    if (isDigit(s[k + 1]))
        return DateShape::Numeric;
    return isLetter(s[k + 1]) ? DateShape::MonthName : DateShape::None;
}

} // namespace

std::optional<int> parseDate(QByteArrayView s, DateForm form)
{
    switch (form) {
    case DateForm::Iso: return parseIso(s);
    case DateForm::DayMonthYear:
    case DateForm::MonthDayYear:
        if (const auto n = parseNumeric(s))
            return numericAs(*n, form == DateForm::DayMonthYear);
        return std::nullopt;
    case DateForm::MonthName: return parseMonthName(s);
    case DateForm::Compact: return parseCompact(s);
    }
    return std::nullopt;
}

bool anyDate(QByteArrayView s)
{
    switch (dateShape(s)) {
    case DateShape::None: return false;
    case DateShape::Numeric:
        if (const auto n = parseNumeric(s))
            return numericAs(*n, true) || numericAs(*n, false);
        return false;
    case DateShape::Iso: return bool(parseIso(s));
    case DateShape::MonthName: return bool(parseMonthName(s));
    case DateShape::Compact: return bool(parseCompact(s));
    }
    return false;
}

DateColumnForm detectDateForm(const Sheet& sheet, int column, int first, std::vector<ReadDate>* read)
{
    int iso = 0, numeric = 0, monthName = 0, compact = 0, dayFirst = 0, monthFirst = 0;
    MonthDays month;
    if (read)
        read->assign(static_cast<std::size_t>(std::max(0, sheet.rows() - first)), ReadDate{});
    for (int r = first; r < sheet.rows(); ++r) {
        const QByteArrayView f = sheet.field(r, column);
        ReadDate got;
        std::optional<int> date;
        switch (dateShape(f)) {
        case DateShape::None: break;
        case DateShape::Numeric:
            if (const auto n = parseNumeric(f)) {
                ++numeric;
                got = {ReadDate::Kind::Numeric, *n, 0};
                // Only a value above 12 tells the day from the month.
                if (n->first > 12 && n->second <= 12)
                    ++dayFirst;
                else if (n->second > 12 && n->first <= 12)
                    ++monthFirst;
            }
            break;
        case DateShape::Iso:
            if ((date = parseIso(f))) {
                ++iso;
                got.kind = ReadDate::Kind::Iso;
            }
            break;
        case DateShape::MonthName:
            if (const auto w = monthNameParts(f); w && (date = month.dayOf(*w))) {
                ++monthName;
                got.kind = ReadDate::Kind::MonthName;
            }
            break;
        case DateShape::Compact:
            if ((date = parseCompact(f))) {
                ++compact;
                got.kind = ReadDate::Kind::Compact;
            }
            break;
        }
        if (date)
            got.day = *date;
        if (read)
            (*read)[static_cast<std::size_t>(r - first)] = got;
    }
    DateColumnForm result;
    const int best = std::max({iso, numeric, monthName, compact});
    if (best == iso)
        result.form = DateForm::Iso;
    else if (best == compact)
        result.form = DateForm::Compact;
    else if (best == monthName)
        result.form = DateForm::MonthName;
    else {
        result.form = dayFirst >= monthFirst ? DateForm::DayMonthYear : DateForm::MonthDayYear;
        result.settled = dayFirst + monthFirst > 0;
    }
    return result;
}

} // namespace CsvImport::Dates

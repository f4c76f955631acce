#pragma once

#include "core/DrawFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Reading a draw history as lotteries publish it (CSV or plain text) into a draw
// database. Detection proposes a layout; every part of it can be changed and the
// file read again with the changed layout.
namespace CsvImport {

enum class Delimiter { Comma, Semicolon, Tab, Blanks };

enum class DateForm {
    Iso,          // yyyy-MM-dd
    DayMonthYear, // d/M/yyyy, d.M.yyyy, d-M-yyyy
    MonthDayYear, // M/d/yyyy and the same separators
    MonthName,    // d-MMM-yyyy, English month names
    Compact,      // yyyymmdd
};

// What a column looks like; only columns marked include give drawn numbers. A bonus
// comes from the drum of the main numbers; an extra column after them has a range of
// its own: a ball from a second drum (0..9, 1..10, ...) or other data.
enum class ColumnKind { Date, Main, Bonus, DrawNumber, Other, Extra };

struct Column {
    QString name;
    ColumnKind kind = ColumnKind::Other;
    bool include = false; // the column's numbers are main numbers of the draw
    bool extra = false;   // they are the draw's extra balls; never both
};

struct Options {
    Delimiter delimiter = Delimiter::Comma;
    bool header = false;
    int dateColumn = -1; // -1: no column holds dates
    DateForm dateForm = DateForm::Iso;
    // False when the dates are numeric and no day above 12 tells day from month.
    bool dayOrderSettled = true;
    QList<Column> columns;
    int picks = 6;    // 1..10
    int highNum = 49; // 1..60
    std::array<bool, 7> drawDays{}; // Sunday .. Saturday
    // The extra balls of a draw, read from the columns marked extra: none unless
    // findExtraBalls or the player marks some. From the main drum (a bonus, within
    // 1..highNum and apart from the main numbers) or from a second drum 1..extraHigh.
    int extra = 0; // 0..3, and picks + extra at most 10
    bool secondDrum = false;
    int extraHigh = 0; // 1..60 for a second drum
    // The second drum's balls are numbered from 0 (a Superzahl of 0..9): a 0 is kept as
    // the drum's top number, extraHigh, as the program keeps a game drawn from 0.
    bool extraFromZero = false;
};

// No draw history comes near this. A file with more rows is held by its first and last
// MaxRows / 2 rows, which are plenty to work out its layout; reading still goes through
// every row (RowReader), so a huge file of something else cannot exhaust the memory and
// the newest draws of a huge history are still found.
inline constexpr int MaxRows = 200000;

// What the split keeps of a field's number besides its text, so that the columns, the
// fit and the reading take the common field of a few plain digits without reading it
// again: its value when it is one to seven digits and nothing else, or one of these.
inline constexpr qint32 FieldEmpty = -2; // nothing: no number, and nothing wrong
inline constexpr qint32 FieldText = -1;  // anything else: its text says what it holds

// Where a sheet keeps a field's bytes.
struct FieldSpan {
    const char* data;
    qsizetype size;
};

// Room in a table of trivial values that is written before it is read: resizing leaves
// the new places as they are rather than zeroing them.
template<typename T>
struct RoomAllocator : std::allocator<T> {
    template<typename U>
    struct rebind {
        using other = RoomAllocator<U>;
    };
    RoomAllocator() = default;
    template<typename U>
    RoomAllocator(const RoomAllocator<U>&) noexcept
    {
    }
    template<typename U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template<typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
template<typename T>
using FieldTable = std::vector<T, RoomAllocator<T>>;

// The file's fields, split once for one delimiter. Blank lines hold no row.
class Sheet {
public:
    Sheet(const QByteArray& bytes, Delimiter delimiter);

    Delimiter delimiter() const { return m_delimiter; }
    // Rows held: every row of the file, or its first and last MaxRows / 2.
    int rows() const { return static_cast<int>(m_rows.size()); }
    // Whether the rows held are all the rows of the file.
    bool complete() const { return m_complete; }
    int columns() const { return m_columns; }
    // Line of the file where row r starts, counting from 1.
    int line(int r) const { return m_rows[static_cast<std::size_t>(r)].line; }
    int fieldCount(int r) const { return m_rows[static_cast<std::size_t>(r)].count; }
    // Field c of row r without its quotes and surrounding blanks; empty past the row's end.
    QByteArrayView field(int r, int c) const
    {
        const Row& row = m_rows[static_cast<std::size_t>(r)];
        if (c < 0 || c >= row.count)
            return {};
        const FieldSpan& f = m_fields[static_cast<std::size_t>(row.first + c)];
        return QByteArrayView(f.data, f.size);
    }
    // The values of row r's fields, fieldCount(r) of them.
    const qint32* values(int r) const { return m_values.data() + m_rows[static_cast<std::size_t>(r)].first; }
    // Field c of row r as a number of a few digits, FieldEmpty or FieldText.
    qint32 value(int r, int c) const
    {
        const Row& row = m_rows[static_cast<std::size_t>(r)];
        if (c < 0 || c >= row.count)
            return FieldEmpty;
        return m_values[static_cast<std::size_t>(row.first + c)];
    }

private:
    friend class RowReader;
    struct Row {
        int line;
        int first;
        int count;
    };
    void split();
    template<Delimiter D>
    void splitAs();
    // Room for the rows and fields of a file of `size` bytes whose rows held so far end at `pos`.
    void reserveLike(qsizetype pos, qsizetype size);
    static constexpr std::size_t EstimateAfter = 64; // rows split before the estimate

    QByteArray m_bytes;
    Delimiter m_delimiter;
    qsizetype m_start = 0; // past a byte-order mark
    std::vector<Row> m_rows;
    // The fields of the rows in order, and of each its value(); the first m_used of
    // them are the rows', the rest room for the next lines.
    FieldTable<FieldSpan> m_fields;
    FieldTable<qint32> m_values;
    std::size_t m_used = 0;
    std::vector<QByteArray> m_unquoted; // quoted fields with doubled quotes, undoubled
    int m_columns = 0;
    bool m_complete = true;
};

// Every row of a sheet's file in order, held or not, one at a time: for a sheet that
// holds them all, its rows; otherwise each line split again as it comes, so that the
// memory stays that of one row.
class RowReader {
public:
    explicit RowReader(const Sheet& sheet);
    // Moves to the next row; false after the last.
    bool next()
    {
        if (!m_sheet.complete())
            return nextSplit();
        if (m_row + 1 >= m_sheet.rows())
            return false;
        ++m_row;
        const Sheet::Row& row = m_sheet.m_rows[static_cast<std::size_t>(m_row)];
        m_line = row.line;
        m_first = m_sheet.m_fields.data() + row.first;
        m_firstValue = m_sheet.m_values.data() + row.first;
        m_count = row.count;
        return true;
    }
    int line() const { return m_line; }
    int fieldCount() const { return m_count; }
    QByteArrayView field(int c) const
    {
        return c >= 0 && c < m_count ? QByteArrayView(m_first[c].data, m_first[c].size) : QByteArrayView();
    }
    qint32 value(int c) const { return c >= 0 && c < m_count ? m_firstValue[c] : FieldEmpty; }
    const qint32* values() const { return m_firstValue; }

private:
    // The next line of a sheet that does not hold every row, split as it comes.
    bool nextSplit();
    template<Delimiter D>
    bool nextAs();

    const Sheet& m_sheet;
    int m_row = -1;
    qsizetype m_pos = 0;
    int m_nextLine = 1;
    int m_line = 0;
    const FieldSpan* m_first = nullptr;
    const qint32* m_firstValue = nullptr;
    int m_count = 0;
    FieldTable<FieldSpan> m_fields; // of the row split last
    FieldTable<qint32> m_values;
    std::vector<QByteArray> m_unquoted;
};

// The delimiter the file's first lines use most consistently; Blanks when none.
Delimiter detectDelimiter(QByteArrayView bytes);

// The layout of the sheet: header, date column and form, each column's kind, then
// picks, highest number and draw days from the rows. `header` forces the header choice.
Options detect(const Sheet& sheet, std::optional<bool> header = {});

// Picks, highest number and draw days taken from the rows under the options' columns
// and date form: the most common count of numbers, the highest number among rows of
// that count, and the weekdays of at least a tenth of the last hundred dates.
void fitToData(const Sheet& sheet, Options& options);

// The game's extra balls, found without help: the columns kept apart from the main
// numbers after them, named as a bonus, supplementary, star, lucky or power ball, mega
// ball, chance or Superzahl, or told apart by a range of their own. A bonus of the main
// drum never repeats a number of its draw; a name or a ball that does says second drum.
// Marks those columns extra and sets extra, secondDrum, extraHigh and extraFromZero;
// with none found the options read the main numbers alone, as detect left them.
void findExtraBalls(const Sheet& sheet, Options& options);

// extra, extraFromZero and, for a second drum, extraHigh taken from the rows under the
// columns marked extra: the most common count of balls and the highest ball (the range
// a column's name gives, as "(1-12)", when it gives one). A bonus of the main drum
// raises highNum to the highest bonus.
void fitExtraToData(const Sheet& sheet, Options& options);

// Makes `column` the date column (-1 for none) and reads its date form; the column
// that held the dates before becomes an other column. Then fits to the data.
void chooseDateColumn(const Sheet& sheet, Options& options, int column);

enum class Problem {
    NoDate,
    UnreadableDate,
    NotANumber,
    WrongCount,
    OutOfRange,
    RepeatedNumber,
    RepeatedDate, // not rejected: the row with the same date earlier in the file is kept
    WrongExtraCount,
    ExtraOutOfRange,
    RepeatedExtra, // a bonus repeating a number of its draw, or two equal balls of a second drum
};

struct LogEntry {
    int line = 0;
    Problem problem = Problem::NoDate;
    qint64 value = 0;  // the count, the number, or the line of the row kept
    int expected = 0;  // picks or extra balls for the counts, the highest number for the ranges
    QString text;      // the field as read, for unreadable dates and numbers; the lowest extra ball
                       // when it is not 1
};

// "Line 12: number 61 is out of range 1..49" and the like.
QString describe(const LogEntry& entry);

struct Result {
    DrawDatabase database; // title empty; records oldest first, numbered 1..NumRecs
    int rowsRead = 0;      // rows of the file, header and blank lines not counted
    int rejected = 0;
    int repeatedDates = 0;
    int leftOut = 0; // valid older rows beyond the newest Limits::MaxRecords
    int kept() const { return database.NumRecs; }
    // Rejected rows and repeated dates in line order; only the first MaxLogEntries.
    QList<LogEntry> log;
};

inline constexpr int MaxLogEntries = 5000;

Result read(const Sheet& sheet, const Options& options);

// Detection and reading in one, of the main numbers alone.
Result read(const QByteArray& bytes, Options* detected = nullptr);
// The same with the extra balls found (findExtraBalls): what opening a file shows first.
Result readGame(const QByteArray& bytes, Options* detected = nullptr);

// The database title for a file: its name without folder and ending.
QString titleFromPath(const QString& path);

} // namespace CsvImport

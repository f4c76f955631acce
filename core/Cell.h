#pragma once

#include <QDate>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// A tagged value of the draw database and the work tables: empty, 16-bit integer,
// double, calendar day or text. Hand-tagged rather than a std::variant: every search and
// statistic copies and tests cells by the thousand, and a cell that holds no text is
// copied as its eight bytes and tag, with no visit of the kinds.
class Cell {
public:
    enum class Kind : quint8 { Empty, Integer, Number, Date, Text };

    Cell() noexcept
        : m_plain{}
    {
    }
    Cell(const Cell& other)
        : m_kind(other.m_kind)
    {
        if (m_kind == Kind::Text)
            new (&m_text) QString(other.m_text);
        else
            new (&m_plain) Plain(other.m_plain);
    }
    // A text leaves the cell it came from holding an empty text, as a moved QString does.
    Cell(Cell&& other) noexcept
        : m_kind(other.m_kind)
    {
        if (m_kind == Kind::Text)
            new (&m_text) QString(std::move(other.m_text));
        else
            new (&m_plain) Plain(other.m_plain);
    }
    Cell& operator=(const Cell& other)
    {
        if (other.m_kind == Kind::Text) {
            assignText(other.m_text);
        } else {
            if (m_kind == Kind::Text)
                dropText();
            m_plain = other.m_plain;
            m_kind = other.m_kind;
        }
        return *this;
    }
    // Inline throughout: a temporary handed to a function out of line would have to be
    // kept in memory and checked for a text when it ends.
    Cell& operator=(Cell&& other) noexcept
    {
        if (other.m_kind == Kind::Text) {
            if (m_kind == Kind::Text) {
                m_text = std::move(other.m_text);
            } else {
                new (&m_text) QString(std::move(other.m_text));
                m_kind = Kind::Text;
            }
        } else {
            if (m_kind == Kind::Text)
                dropText();
            m_plain = other.m_plain;
            m_kind = other.m_kind;
        }
        return *this;
    }
    ~Cell()
    {
        if (m_kind == Kind::Text)
            m_text.~QString();
    }

    static Cell integer(qint16 v)
    {
        Cell c;
        c.m_plain.integer = v;
        c.m_kind = Kind::Integer;
        return c;
    }
    static Cell number(double v)
    {
        Cell c;
        c.m_plain.number = v;
        c.m_kind = Kind::Number;
        return c;
    }
    static Cell date(QDate v)
    {
        Cell c;
        c.m_plain.date = v;
        c.m_kind = Kind::Date;
        return c;
    }
    static Cell text(QString v)
    {
        Cell c;
        new (&c.m_text) QString(std::move(v));
        c.m_kind = Kind::Text;
        return c;
    }

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return kind() == Kind::Empty; }

    // Asking a cell for a kind it does not hold throws std::bad_variant_access.
    qint16 asInteger() const { return static_cast<qint16>(holding(Kind::Integer).m_plain.integer); }
    double asNumber() const { return holding(Kind::Number).m_plain.number; }
    QDate asDate() const { return holding(Kind::Date).m_plain.date; }
    const QString& asText() const { return holding(Kind::Text).m_text; }
    // The number a number cell holds, or null for any other kind: one test where
    // kind() and asNumber() make two.
    const double* ifNumber() const { return m_kind == Kind::Number ? &m_plain.number : nullptr; }

    // Same kind and same value; numbers compare as doubles (NaN equals nothing).
    friend bool operator==(const Cell& a, const Cell& b)
    {
        if (a.m_kind != b.m_kind)
            return false;
        switch (a.m_kind) {
        case Kind::Empty: return true;
        case Kind::Integer: return a.m_plain.integer == b.m_plain.integer; // both from a qint16
        case Kind::Number: return a.m_plain.number == b.m_plain.number;
        case Kind::Date: return a.m_plain.date == b.m_plain.date;
        case Kind::Text: return a.m_text == b.m_text;
        }
        return false;
    }
    friend void swap(Cell& a, Cell& b) noexcept
    {
        Cell held(std::move(a));
        a = std::move(b);
        b = std::move(held);
    }

private:
    // Every kind but text, copied as a whole whichever of them it holds. Each fills the
    // eight bytes, the 16-bit integer held wide, so a new cell's value is made in a
    // register rather than over a zeroed one in memory.
    union Plain {
        quint64 empty = 0;
        qint64 integer;
        double number;
        QDate date;
    };
    static_assert(sizeof(QDate) == sizeof(quint64));
    static_assert(std::is_trivially_copyable_v<Plain> && std::is_trivially_destructible_v<Plain>);

    const Cell& holding(Kind kind) const
    {
        if (m_kind != kind) [[unlikely]]
            wrongKind();
        return *this;
    }
    [[noreturn]] static void wrongKind();
    void assignText(const QString& text);
    // Ends the text this cell holds; its caller gives the cell its next kind.
    void dropText() noexcept;

    union {
        Plain m_plain;
        QString m_text;
    };
    Kind m_kind = Kind::Empty;
};

// Every index into a table is checked in debug builds and in the sanitizer and fuzz
// builds (QLS_CHECK_BOUNDS), which are optimised: there a read just past the last row
// lands inside the row block's storage, where the address sanitizer sees nothing wrong.
#if defined(QLS_CHECK_BOUNDS) || !defined(NDEBUG)
#define QLS_TABLE_BOUNDS_CHECKED 1
#else
#define QLS_TABLE_BOUNDS_CHECKED 0
#endif
// Reports the cell and the table's shape and aborts.
[[noreturn]] void outsideTable(int r, int c, int rows, int cols);

// A table sized once and cleared rather than grown; rows and columns start at 0.
// Rows are stored in blocks made on first write, so the 2003-row draw table of a
// small file costs only the rows it uses; a cell's address stays the same until the
// table is resized or cleared.
class CellTable {
public:
    CellTable() = default;
    CellTable(int rows, int cols) { resize(rows, cols); }

    // Sizes the table to rows x cols and empties every cell.
    void resize(int rows, int cols);
    void clear();

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    Cell& at(int r, int c)
    {
        check(r, c);
        return writableRow(r)[c];
    }
    const Cell& at(int r, int c) const
    {
        check(r, c);
        const Cell* cells = row(r);
        return cells ? cells[c] : emptyCell();
    }
    // Row r made ready for writing: its block is created on first use.
    Cell* writableRow(int r)
    {
        check(r, 0);
        std::vector<Cell>& block = m_blocks[static_cast<std::size_t>(r / RowsPerBlock)];
        if (block.empty())
            block.resize(static_cast<std::size_t>(RowsPerBlock) * static_cast<std::size_t>(m_cols));
        return block.data() + static_cast<std::size_t>((r % RowsPerBlock) * m_cols);
    }
    // The cols() cells of row r for loops over whole rows; null when every cell of the
    // row is empty and was never written.
    const Cell* row(int r) const
    {
        check(r, 0);
        const std::vector<Cell>& block = m_blocks[static_cast<std::size_t>(r / RowsPerBlock)];
        return block.empty() ? nullptr : block.data() + static_cast<std::size_t>((r % RowsPerBlock) * m_cols);
    }
    // Calls f(r, cells) for each row first..last, in order, that row() would give cells
    // for: the rows of a block lie one after another, so a block is looked up once.
    template<typename F>
    void forEachRow(int first, int last, F&& f) const
    {
        if (first > last)
            return;
        check(first, 0);
        check(last, 0);
        const int cols = m_cols; // f may write to another table's cells
        for (int r = first; r <= last;) {
            const int block = r / RowsPerBlock;
            const int blockLast = std::min(last, (block + 1) * RowsPerBlock - 1);
            const std::vector<Cell>& cells = m_blocks[static_cast<std::size_t>(block)];
            if (!cells.empty()) {
                const Cell* row = cells.data() + static_cast<std::size_t>((r % RowsPerBlock) * cols);
                const Cell* const end = row + static_cast<std::size_t>((blockLast - r + 1) * cols);
                for (int at = r; row != end; ++at, row += cols)
                    f(at, row);
            }
            r = blockLast + 1;
        }
    }
    bool operator==(const CellTable& other) const;

private:
    static constexpr int RowsPerBlock = 64;
    static const Cell& emptyCell();
    void check([[maybe_unused]] int r, [[maybe_unused]] int c) const
    {
#if QLS_TABLE_BOUNDS_CHECKED
        if (r < 0 || r >= m_rows || c < 0 || c >= m_cols) [[unlikely]]
            outsideTable(r, c, m_rows, m_cols);
#endif
    }
    int m_rows = 0;
    int m_cols = 0;
    std::vector<std::vector<Cell>> m_blocks;
};

// A fixed-shape table of 16-bit integers (NumStat, NumStatA, NumPool, PickGrid).
class IntTable {
public:
    IntTable() = default;
    IntTable(int rows, int cols) { resize(rows, cols); }
    void resize(int rows, int cols);
    void clear();
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    qint16& at(int r, int c) { return m_cells[index(r, c)]; }
    qint16 at(int r, int c) const { return m_cells[index(r, c)]; }
    bool operator==(const IntTable&) const = default;

private:
    // Inline: every read and write of the statistics and picks tables comes through here.
    std::size_t index(int r, int c) const
    {
#if QLS_TABLE_BOUNDS_CHECKED
        if (r < 0 || r >= m_rows || c < 0 || c >= m_cols) [[unlikely]]
            outsideTable(r, c, m_rows, m_cols);
#endif
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(m_cols) + static_cast<std::size_t>(c);
    }
    int m_rows = 0;
    int m_cols = 0;
    std::vector<qint16> m_cells;
};

// Numeric value of a text: blanks, tabs and line feeds skipped wherever they stand, an
// optional sign, digits and at most one point; 0 when there is no leading number.
double Val(QStringView text);

// Numeric value of a cell: a number or integer gives itself, a text its Val, an
// empty cell 0. A date is not converted this way and gives 0.
double numericValue(const Cell& cell);
// The same, kept inline for the loops over every drawn number.
inline double fastNumericValue(const Cell& cell)
{
    if (const double* number = cell.ifNumber())
        return *number;
    switch (cell.kind()) {
    case Cell::Kind::Integer: return cell.asInteger();
    case Cell::Kind::Empty: return 0;
    default: return numericValue(cell);
    }
}

// Text of a cell: plain decimal for numbers, the short date for dates, "" for empty.
QString cellText(const Cell& cell);

// Date value of a cell: a date gives itself, a text is read in the short date format.
std::optional<QDate> dateValue(const Cell& cell);

// Number to 16-bit integer, nearest with halves to even; nullopt when out of range.
std::optional<qint16> toInt16(double v);

// Like toInt16 but for values already known to be in range (clamps otherwise).
qint16 cInt(double v);

#include "database/engine/CsvImport.h"

#include "database/engine/CsvEncoding.h"
#include "database/engine/CsvTokens.h"

#include <algorithm>
#include <array>

// The field splitter: one pass over the bytes that keeps each field's text and what it
// says of its number (Sheet::value).
namespace CsvImport {

namespace {

using Tokens::isBlank;
using Tokens::MaxColumns;

using CharSet = std::array<bool, 256>;

constexpr CharSet charSet(std::initializer_list<char> chars)
{
    CharSet set{};
    for (char c : chars)
        set[static_cast<unsigned char>(c)] = true;
    return set;
}

// What splitting a line asks of its delimiter, known when the splitter is compiled, so
// that the scans look their characters up in tables of their own.
template<Delimiter D>
struct SplitRule {
    static constexpr bool blanks = D == Delimiter::Blanks;
    static constexpr char sep = D == Delimiter::Comma       ? ','
                                : D == Delimiter::Semicolon ? ';'
                                : D == Delimiter::Tab       ? '\t'
                                                            : ' ';
    // The characters that end a field: a line end, the delimiter, or with Blanks any
    // blank.
    static constexpr CharSet ends = blanks ? charSet({'\r', '\n', ' ', '\t'}) : charSet({'\r', '\n', sep});
    // Where a scan for a field's end stops: those, and a zero byte, which ends the bytes
    // (a QByteArray's own terminator) or is passed over. The terminator saves the scan
    // a bounds test a byte.
    static constexpr CharSet stops = blanks ? charSet({'\r', '\n', ' ', '\t', '\0'}) : charSet({'\r', '\n', sep, '\0'});
};

// The digits from p on added to `value` (which keeps those before them), p moved past
// them. A digit is never the zero byte past the data, so the scan stops there.
Q_ALWAYS_INLINE void addDigits(const char*& p, quint32& value)
{
    for (unsigned digit; (digit = unsigned(static_cast<unsigned char>(*p)) - unsigned('0')) <= 9; ++p)
        value = value * 10 + digit;
}

// Where a line's fields go: the first `used` of the tables are taken, and the tables
// grow a line's room at a time, so that each field is two stores.
struct FieldRoom {
    FieldTable<FieldSpan>& fields;
    FieldTable<qint32>& values;
    std::size_t& used;
};

// Splits one line of the file into fields; the one splitting rule for the rows a sheet
// holds and for the rows read past them.
template<Delimiter D>
class LineSplitter {
public:
    // `bytes` ends with a zero byte past its size, as a QByteArray that owns its data does.
    explicit LineSplitter(const QByteArray& bytes)
        : m_data(bytes.constData())
        , m_size(bytes.size())
    {
    }

    // The fields of the line at pos and their values, added to `room` (at most
    // MaxColumns a line; doubled quotes undone into `unquoted`); pos moves past the
    // line's end, CRLF, LF or a lone CR. True when any field holds something.
    bool split(qsizetype& pos, FieldRoom room, std::vector<QByteArray>& unquoted, int& count) const;

private:
    const char* m_data;
    qsizetype m_size;
};

template<Delimiter D>
Q_ALWAYS_INLINE bool LineSplitter<D>::split(qsizetype& pos, FieldRoom room, std::vector<QByteArray>& unquoted,
                                            int& count) const
{
    if (room.fields.size() < room.used + MaxColumns) {
        const std::size_t size = std::max(room.used + MaxColumns, room.fields.size() * 2);
        room.fields.resize(size);
        room.values.resize(size);
    }
    // Where the next field goes, and the end of the line's room.
    FieldSpan* field = room.fields.data() + room.used;
    qint32* value = room.values.data() + room.used;
    FieldSpan* const roomEnd = field + (MaxColumns - count);
    // Locals rather than the references and members, which every store to `fields`
    // could otherwise have changed: this runs once a field.
    const char* const data = m_data;
    const char* const end = data + m_size;
    using Rule = SplitRule<D>;
    static constexpr const CharSet& stops = Rule::stops;
    static constexpr const CharSet& ends = Rule::ends;
    constexpr bool blanks = Rule::blanks;
    constexpr bool tabPads = Rule::sep != '\t';
    const auto isPad = [](char c) { return c == ' ' || (c == '\t' && tabPads); };
    // Past the field to its end: the delimiter, the line's end or the end of the bytes.
    const auto toEnd = [end](const char* q) {
        while (true) {
            while (!stops[static_cast<unsigned char>(*q)])
                ++q;
            if (*q != '\0' || q == end)
                return q;
            ++q;
        }
    };
    const char* p = data + pos;
    qsizetype content = 0; // the sizes of the fields, or'ed
    // What a field may start with that asks for more than its scan (the zero byte that
    // ends the bytes among them).
    static constexpr CharSet startsApart = charSet({' ', '\t', '"', '\r', '\n', '\0'});
    // Where a field ends its line; past toEnd a zero byte is the end of the bytes.
    static constexpr CharSet endsLine = charSet({'\r', '\n', '\0'});
    while (true) {
        // Most fields are a few digits up to the delimiter: their number is read on the
        // way past them, and they are stored at once. A field that starts with a digit
        // is neither padded nor quoted.
        // The first two digits are read apart from the loop: most numbers have one or
        // two. A digit is never the zero byte that ends the bytes, so the byte after it
        // can be read.
        const char* start = p;
        quint32 digits = 0;
        qsizetype size = 0;
        if (const unsigned first = unsigned(static_cast<unsigned char>(p[0])) - unsigned('0'); first <= 9) {
            const unsigned second = unsigned(static_cast<unsigned char>(p[1])) - unsigned('0');
            if (second > 9) {
                digits = first;
                p += 1;
            } else {
                digits = first * 10 + second;
                p += 2;
                addDigits(p, digits);
            }
            size = p - start;
            if (*p == Rule::sep && size <= Tokens::MostValueDigits) {
                content |= size;
                if (field != roomEnd) {
                    *field++ = {start, size};
                    *value++ = qint32(digits);
                }
                ++p;
                continue;
            }
        }
        const bool apart = size == 0 && startsApart[static_cast<unsigned char>(*p)];
        if (apart) {
            while (isPad(*p))
                ++p;
            if (blanks && (p == end || *p == '\r' || *p == '\n'))
                break;
        }
        qint32 number;
        if (apart && p != end && *p == '"') {
            // A quoted field ends at its closing quote or, left open, at the line's end:
            // one stray quote must not swallow the rest of the file.
            const char* const open = ++p;
            // Most quoted fields are a few digits: what the scan below, the trimming and
            // valueOf would make of them is known at their closing quote. The zero byte
            // past the data stands for the quote that ends nothing.
            quint32 quotedDigits = 0;
            const char* q = open;
            addDigits(q, quotedDigits);
            if (q != open && *q == '"' && q[1] != '"' && q - open <= Tokens::MostValueDigits) {
                p = toEnd(q + 1);
                start = open;
                size = q - open;
                number = qint32(quotedDigits);
            } else {
                bool doubled = false;
                static constexpr CharSet quoteStops = charSet({'"', '\r', '\n'});
                while (p != end) {
                    if (!quoteStops[static_cast<unsigned char>(*p)]) {
                        ++p;
                    } else if (*p == '"' && p + 1 != end && p[1] == '"') {
                        doubled = true;
                        p += 2;
                    } else {
                        break; // the closing quote or the line's end
                    }
                }
                QByteArrayView quoted(open, p - open);
                if (p != end && *p == '"')
                    ++p;
                if (doubled) {
                    QByteArray plain = quoted.toByteArray();
                    plain.replace("\"\"", "\"");
                    unquoted.push_back(std::move(plain));
                    quoted = QByteArrayView(unquoted.back());
                }
                p = toEnd(p);
                // Blanks inside the quotes belong to the field; only the outside is trimmed.
                while (!quoted.isEmpty() && isBlank(quoted.front()))
                    quoted = quoted.sliced(1);
                while (!quoted.isEmpty() && isBlank(quoted.back()))
                    quoted.chop(1);
                start = quoted.data();
                size = quoted.size();
                number = Tokens::valueOf(quoted);
            }
        } else {
            if (apart) {
                // Past the padding: the digits from here.
                start = p;
                addDigits(p, digits);
                size = p - start;
            }
            if ((ends[static_cast<unsigned char>(*p)] || p == end) && size <= Tokens::MostValueDigits) {
                // Digits alone, or nothing: no blank to trim.
                number = size == 0 ? FieldEmpty : qint32(digits);
            } else {
                p = toEnd(p);
                const char* last = p;
                while (last != start && isBlank(last[-1]))
                    --last;
                size = last - start;
                number = Tokens::valueOf(QByteArrayView(start, size));
            }
        }
        content |= size;
        if (field != roomEnd) {
            *field++ = {start, size};
            *value++ = number;
        }
        if (!endsLine[static_cast<unsigned char>(*p)]) {
            ++p; // the delimiter (or, with blanks, the first blank)
            continue;
        }
        break;
    }
    if (*p == '\r')
        ++p;
    if (*p == '\n')
        ++p;
    pos = p - data;
    const std::size_t added = static_cast<std::size_t>(field - (room.fields.data() + room.used));
    room.used += added;
    count += static_cast<int>(added);
    return content != 0;
}

// The bytes the splitter can read: its scans stop at the zero byte past the data, which
// a QByteArray made over raw bytes lacks.
QByteArray splittable(QByteArray bytes)
{
    if (!bytes.isEmpty() && bytes.capacity() < bytes.size())
        bytes = QByteArray(bytes.constData(), bytes.size());
    return bytes;
}

} // namespace

Sheet::Sheet(const QByteArray& bytes, Delimiter delimiter)
    : m_bytes(splittable(Encoding::asUtf8(bytes)))
    , m_delimiter(delimiter)
{
    split();
}

void Sheet::split()
{
    switch (m_delimiter) {
    case Delimiter::Comma: splitAs<Delimiter::Comma>(); return;
    case Delimiter::Semicolon: splitAs<Delimiter::Semicolon>(); return;
    case Delimiter::Tab: splitAs<Delimiter::Tab>(); return;
    case Delimiter::Blanks: break;
    }
    splitAs<Delimiter::Blanks>();
}

template<Delimiter D>
void Sheet::splitAs()
{
    const LineSplitter<D> splitter(m_bytes);
    const qsizetype n = m_bytes.size();
    m_start = m_bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype pos = m_start;
    int line = 1;
    // Past the first half of the rows held, where each row starts, for the last half:
    // a ring of MaxRows / 2 places, so a file of any length costs no more.
    constexpr int Head = MaxRows / 2;
    constexpr std::size_t Tail = MaxRows - Head;
    struct Start {
        qsizetype pos;
        int line;
    };
    std::vector<Start> tail;
    std::size_t rowsPastHead = 0;
    FieldTable<FieldSpan> scratch;
    FieldTable<qint32> scratchValues;
    std::vector<QByteArray> scratchUnquoted;
    const FieldRoom room{m_fields, m_values, m_used};

    while (pos < n) {
        const Start start{pos, line};
        bool content;
        if (m_rows.size() < static_cast<std::size_t>(MaxRows)) {
            m_rows.push_back(Row{line, static_cast<int>(m_used), 0});
            content = splitter.split(pos, room, m_unquoted, m_rows.back().count);
            if (!content) {
                m_used = static_cast<std::size_t>(m_rows.back().first);
                m_rows.pop_back();
            }
        } else {
            scratchUnquoted.clear();
            std::size_t used = 0;
            int count = 0;
            content = splitter.split(pos, {scratch, scratchValues, used}, scratchUnquoted, count);
            m_complete = m_complete && !content;
        }
        ++line;
        if (m_rows.size() == EstimateAfter && content && pos < n)
            reserveLike(pos, n);
        if (!content || m_rows.size() <= static_cast<std::size_t>(Head))
            continue;
        if (tail.size() < Tail)
            tail.push_back(start);
        else
            tail[rowsPastHead % Tail] = start;
        ++rowsPastHead;
    }

    if (!m_complete) {
        // Only the first half stays; the last rows of the file are split again.
        m_used = static_cast<std::size_t>(m_rows[Head].first);
        m_rows.resize(Head);
        for (std::size_t i = 0; i < tail.size(); ++i) {
            const Start& start = tail[(rowsPastHead + i) % tail.size()];
            qsizetype at = start.pos;
            m_rows.push_back(Row{start.line, static_cast<int>(m_used), 0});
            splitter.split(at, room, m_unquoted, m_rows.back().count);
        }
    }
    for (const Row& row : m_rows)
        m_columns = std::max(m_columns, row.count);
}

void Sheet::reserveLike(qsizetype pos, qsizetype size)
{
    // The rest of the file as dense as its first rows, and a little more, so that the
    // tables are not copied as they grow; a file whose first rows say more than this
    // grows them as it goes.
    constexpr double Margin = 1.1;
    constexpr std::size_t MostFields = 1 << 20;
    const double scale = double(size - m_start) / double(pos - m_start) * Margin;
    const std::size_t fields = std::min(MostFields, std::size_t(double(m_used) * scale));
    if (fields > m_fields.size()) {
        m_fields.resize(fields);
        m_values.resize(fields);
    }
    m_rows.reserve(std::min(std::size_t(MaxRows), std::size_t(double(m_rows.size()) * scale)));
}

RowReader::RowReader(const Sheet& sheet)
    : m_sheet(sheet)
    , m_pos(sheet.m_start)
{
}

bool RowReader::nextSplit()
{
    switch (m_sheet.m_delimiter) {
    case Delimiter::Comma: return nextAs<Delimiter::Comma>();
    case Delimiter::Semicolon: return nextAs<Delimiter::Semicolon>();
    case Delimiter::Tab: return nextAs<Delimiter::Tab>();
    case Delimiter::Blanks: break;
    }
    return nextAs<Delimiter::Blanks>();
}

template<Delimiter D>
bool RowReader::nextAs()
{
    const LineSplitter<D> splitter(m_sheet.m_bytes);
    while (m_pos < m_sheet.m_bytes.size()) {
        m_unquoted.clear();
        m_line = m_nextLine++;
        std::size_t used = 0;
        int count = 0;
        if (splitter.split(m_pos, {m_fields, m_values, used}, m_unquoted, count)) {
            m_first = m_fields.data();
            m_firstValue = m_values.data();
            m_count = count;
            return true;
        }
    }
    return false;
}

} // namespace CsvImport

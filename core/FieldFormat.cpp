#include "core/FieldFormat.h"

#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <limits>

namespace Fields {

Reader::Reader(QByteArrayView bytes)
    : m_bytes(bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes)
{
}

namespace {

bool isSeparator(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Optional sign and at least one digit, nothing else.
bool isIntegerToken(QByteArrayView t)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    if (i == t.size())
        return false;
    for (; i < t.size(); ++i)
        if (!isDigit(t[i]))
            return false;
    return true;
}

std::optional<qint16> parseInteger(QByteArrayView t)
{
    bool negative = false;
    qsizetype i = 0;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        ++i;
    }
    while (i < t.size() - 1 && t[i] == '0')
        ++i;
    if (t.size() - i > 5)
        return std::nullopt;
    int value = 0;
    for (; i < t.size(); ++i)
        value = value * 10 + (t[i] - '0');
    if (negative)
        value = -value;
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(value);
}

// Decimal with at most one point and an optional exponent; never "inf" or "nan".
std::optional<double> parseNumber(QByteArrayView t)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const qsizetype mantissa = i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i]))
            ++digits;
        else if (t[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E')
            return std::nullopt;
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (i == t.size())
            return std::nullopt;
        for (; i < t.size(); ++i)
            if (!isDigit(t[i]))
                return std::nullopt;
    }
    // from_chars takes a minus sign but no plus sign.
    const char* first = t.data() + (t[0] == '-' ? 0 : mantissa);
    const char* last = t.data() + t.size();
    double value = 0;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The digits of a run of 1..maxLength digits; nullopt otherwise.
std::optional<int> digitRun(QByteArrayView t, qsizetype& i, int maxLength)
{
    int value = 0;
    int length = 0;
    while (i < t.size() && isDigit(t[i]) && length < maxLength) {
        value = value * 10 + (t[i] - '0');
        ++i;
        ++length;
    }
    if (length == 0)
        return std::nullopt;
    return value;
}

// The inside of #yyyy-mm-dd#.
std::optional<QDate> parseDate(QByteArrayView t)
{
    qsizetype i = 0;
    const auto year = digitRun(t, i, 4);
    if (!year || i >= t.size() || t[i++] != '-')
        return std::nullopt;
    const auto month = digitRun(t, i, 2);
    if (!month || i >= t.size() || t[i++] != '-')
        return std::nullopt;
    const auto day = digitRun(t, i, 2);
    if (!day || i != t.size())
        return std::nullopt;
    const QDate d(*year, *month, *day);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace

QString decodeText(QByteArrayView bytes)
{
    bool ascii = true;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString s = decoder.decode(bytes);
    if (decoder.hasError())
        return QString::fromLatin1(bytes);
    return s;
}

void Reader::skipToSeparator()
{
    while (m_pos < m_bytes.size() && !isSeparator(m_bytes[m_pos]))
        ++m_pos;
}

void Reader::consumeSeparator()
{
    if (m_pos >= m_bytes.size())
        return;
    const char c = m_bytes[m_pos++];
    if (c == ',') {
        m_afterComma = true;
        return;
    }
    ++m_lineEnds;
    if (c == '\r' && m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
        ++m_pos;
}

std::optional<Reader::Field> Reader::next()
{
    if (m_pos >= m_bytes.size() && !m_afterComma)
        return std::nullopt;
    m_afterComma = false;
    while (m_pos < m_bytes.size() && (m_bytes[m_pos] == ' ' || m_bytes[m_pos] == '\t'))
        ++m_pos;

    Field f;
    const qsizetype start = m_pos;
    if (m_pos < m_bytes.size() && (m_bytes[m_pos] == '"' || m_bytes[m_pos] == '#')) {
        const char close = m_bytes[m_pos];
        qsizetype i = m_pos + 1;
        while (i < m_bytes.size() && m_bytes[i] != close && m_bytes[i] != '\r' && m_bytes[i] != '\n'
               && (close == '"' || m_bytes[i] != ','))
            ++i;
        if (i >= m_bytes.size() || m_bytes[i] != close)
            return std::nullopt;
        if (close == '"') {
            f.kind = Kind::Quoted;
            f.raw = m_bytes.sliced(start + 1, i - start - 1);
        } else {
            const auto d = parseDate(m_bytes.sliced(start + 1, i - start - 1));
            if (!d)
                return std::nullopt;
            f.kind = Kind::Date;
            f.raw = m_bytes.sliced(start, i + 1 - start);
            f.date = *d;
        }
        // Whatever follows the closing mark up to the separator is not part of the field.
        m_pos = i + 1;
        skipToSeparator();
    } else {
        skipToSeparator();
        qsizetype end = m_pos;
        while (end > start && (m_bytes[end - 1] == ' ' || m_bytes[end - 1] == '\t'))
            --end;
        f.raw = m_bytes.sliced(start, end - start);
        f.kind = f.raw.isEmpty() ? Kind::Empty : Kind::Bare;
    }
    consumeSeparator();
    return f;
}

std::optional<qint16> Reader::integer()
{
    const auto f = next();
    if (!f || f->kind != Kind::Bare)
        return std::nullopt;
    if (isIntegerToken(f->raw))
        return parseInteger(f->raw);
    // A number read into an integer rounds as every such conversion does, halves to even.
    const auto v = parseNumber(f->raw);
    return v ? toInt16(*v) : std::nullopt;
}

std::optional<QString> Reader::text()
{
    const auto f = next();
    if (!f)
        return std::nullopt;
    return decodeText(f->raw);
}

std::optional<Cell> Reader::cell()
{
    const auto f = next();
    if (!f)
        return std::nullopt;
    if (f->kind == Kind::Bare && isIntegerToken(f->raw)) {
        if (const auto i = parseInteger(f->raw))
            return Cell::integer(*i);
    }
    return cellOf(*f);
}

std::optional<Cell> Reader::numberCell()
{
    const auto f = next();
    if (!f)
        return std::nullopt;
    return cellOf(*f);
}

Cell Reader::cellOf(const Field& f)
{
    switch (f.kind) {
    case Kind::Empty:
        return Cell();
    case Kind::Quoted:
        return Cell::text(decodeText(f.raw));
    case Kind::Date:
        return Cell::date(f.date);
    case Kind::Bare:
        break;
    }
    if (const auto v = parseNumber(f.raw))
        return Cell::number(*v);
    return Cell::text(decodeText(f.raw));
}

QByteArray integer(qint64 value)
{
    return QByteArray::number(value);
}

QByteArray number(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QByteArrayLiteral("0");
    char buffer[512];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc())
        return QByteArrayLiteral("0");
    return QByteArray(buffer, end - buffer);
}

QByteArray date(QDate value)
{
    if (!value.isValid() || value.year() < 1 || value.year() > 9999)
        return QByteArray();
    const int y = value.year(), m = value.month(), d = value.day();
    const char s[] = {'#',
                      char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10), char('0' + y % 10),
                      '-', char('0' + m / 10), char('0' + m % 10),
                      '-', char('0' + d / 10), char('0' + d % 10), '#'};
    return QByteArray(s, sizeof s);
}

QByteArray text(const QString& value)
{
    QString clean;
    clean.reserve(value.size());
    for (QChar ch : value) {
        if (ch == QLatin1Char('"'))
            continue;
        clean.append(ch == QLatin1Char('\r') || ch == QLatin1Char('\n') ? QLatin1Char(' ') : ch);
    }
    return '"' + clean.toUtf8() + '"';
}

QByteArray cell(const Cell& value)
{
    switch (value.kind()) {
    case Cell::Kind::Empty:
        return QByteArray();
    case Cell::Kind::Integer:
        return integer(value.asInteger());
    case Cell::Kind::Number:
        return number(value.asNumber());
    case Cell::Kind::Date:
        return date(value.asDate());
    case Cell::Kind::Text:
        return text(value.asText());
    }
    return QByteArray();
}

} // namespace Fields

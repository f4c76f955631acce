#include "core/Cell.h"

#include "core/ShortDate.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

void Cell::wrongKind()
{
    throw std::bad_variant_access();
}

// A copy that fails to allocate leaves this cell as it was.
void Cell::assignText(const QString& text)
{
    if (m_kind == Kind::Text) {
        m_text = text;
    } else {
        new (&m_text) QString(text);
        m_kind = Kind::Text;
    }
}

void Cell::dropText() noexcept
{
    m_text.~QString();
}

double Val(QStringView text)
{
    // Blanks, tabs and line feeds are skipped wherever they stand, so " 1 2" reads 12.
    auto skippable = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };

    std::string digits;
    digits.reserve(static_cast<std::size_t>(text.size()));
    bool sawSign = false;
    bool sawDigit = false;
    bool sawPoint = false;
    for (QChar c : text) {
        if (skippable(c))
            continue;
        const char16_t u = c.unicode();
        if ((u == u'+' || u == u'-') && !sawSign && !sawDigit && !sawPoint) {
            sawSign = true;
            if (u == u'-')
                digits += '-';
        } else if (u >= u'0' && u <= u'9') {
            sawDigit = true;
            digits += static_cast<char>(u);
        } else if (u == u'.' && !sawPoint) {
            sawPoint = true;
            digits += '.';
        } else {
            break;
        }
    }
    if (!sawDigit)
        return 0.0;

    const char* first = digits.data();
    if (*first == '-')
        ++first;
    double v = 0.0;
    // Digits and one point always parse; a value beyond double range becomes infinite.
    const auto [ptr, ec] = std::from_chars(first, digits.data() + digits.size(), v, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range && ptr != first)
        v = std::numeric_limits<double>::infinity();
    return digits.front() == '-' ? -v : v;
}

double numericValue(const Cell& cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Integer: return cell.asInteger();
    case Cell::Kind::Number: return cell.asNumber();
    case Cell::Kind::Text: return Val(cell.asText());
    case Cell::Kind::Empty:
    case Cell::Kind::Date: break;
    }
    return 0.0;
}

namespace {

// Plain decimal, shortest text that reads back as the same double, never an exponent.
QString numberText(double v)
{
    if (!std::isfinite(v))
        return QString::number(v);
    if (v == 0.0)
        return QStringLiteral("0");
    // The largest double written in full needs 309 digits; subnormals need ~770.
    char buf[800];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec != std::errc())
        return QString::number(v, 'g', 17);
    return QString::fromLatin1(buf, ptr - buf);
}

} // namespace

QString cellText(const Cell& cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Integer: return QString::number(cell.asInteger());
    case Cell::Kind::Number: return numberText(cell.asNumber());
    case Cell::Kind::Date: return ShortDate::format(cell.asDate());
    case Cell::Kind::Text: return cell.asText();
    case Cell::Kind::Empty: break;
    }
    return QString();
}

std::optional<QDate> dateValue(const Cell& cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Date:
        if (cell.asDate().isValid())
            return cell.asDate();
        return std::nullopt;
    case Cell::Kind::Text: return ShortDate::parse(cell.asText());
    case Cell::Kind::Empty:
    case Cell::Kind::Integer:
    case Cell::Kind::Number: break;
    }
    return std::nullopt;
}

namespace {

double roundHalfEven(double v)
{
    const double lower = std::floor(v);
    const double diff = v - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

} // namespace

std::optional<qint16> toInt16(double v)
{
    if (std::isnan(v))
        return std::nullopt;
    const double r = roundHalfEven(v);
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<qint16>(r);
}

qint16 cInt(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = roundHalfEven(v);
    if (r < -32768.0)
        return std::numeric_limits<qint16>::min();
    if (r > 32767.0)
        return std::numeric_limits<qint16>::max();
    return static_cast<qint16>(r);
}

#include "core/ShortDate.h"

#include <array>
#include <charconv>
#include <optional>

namespace {

enum class Field { Day, Month, Year };

struct Layout {
    std::array<Field, 3> order{Field::Year, Field::Month, Field::Day};
    QChar separator = u'-';
    bool dayPadded = true;
    bool monthPadded = true;

    QString pattern() const
    {
        QString p;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i > 0)
                p += separator;
            switch (order[i]) {
            case Field::Day: p += dayPadded ? u"dd" : u"d"; break;
            case Field::Month: p += monthPadded ? u"MM" : u"M"; break;
            case Field::Year: p += u"yyyy"; break;
            }
        }
        return p;
    }
};

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'-' || c == u'.';
}

// Reads the locale's short pattern; anything but three numeric fields joined by one
// of the separators we can also type keeps the unambiguous ISO layout.
Layout layoutFor(const QLocale& locale)
{
    const Layout iso;
    const QString p = locale.dateFormat(QLocale::ShortFormat);

    Layout out;
    int fields = 0;
    bool seen[3] = {false, false, false};
    std::optional<QChar> separator;
    qsizetype i = 0;
    while (i < p.size()) {
        const QChar c = p.at(i);
        qsizetype run = 1;
        while (i + run < p.size() && p.at(i + run) == c)
            ++run;
        if (c == u'd' || c == u'M' || c == u'y') {
            Field f = c == u'd' ? Field::Day : c == u'M' ? Field::Month : Field::Year;
            const auto idx = static_cast<std::size_t>(f);
            if (seen[idx] || fields >= 3)
                return iso;
            // Three or more letters of a day or month are names, which typing cannot match.
            if (f != Field::Year && run > 2)
                return iso;
            seen[idx] = true;
            out.order[static_cast<std::size_t>(fields)] = f;
            ++fields;
            if (f == Field::Day)
                out.dayPadded = run == 2;
            else if (f == Field::Month)
                out.monthPadded = run == 2;
        } else {
            // Exactly one separator character between two fields, the same both times.
            if (run != 1 || !isSeparator(c) || fields == 0 || fields == 3)
                return iso;
            if (separator && *separator != c)
                return iso;
            separator = c;
            const qsizetype next = i + 1;
            if (next >= p.size())
                return iso;
            const QChar n = p.at(next);
            if (n != u'd' && n != u'M' && n != u'y')
                return iso;
        }
        i += run;
    }
    if (fields != 3 || !separator)
        return iso;
    out.separator = *separator;
    return out;
}

struct Current {
    Layout layout;
    QString pattern;
};

Current& current()
{
    static Current c = [] {
        Current init;
        init.layout = layoutFor(QLocale::system());
        init.pattern = init.layout.pattern();
        return init;
    }();
    return c;
}

// v in at least `width` digits, zeros in front; appended in place, as the records
// grid writes thousands of dates when it is filled.
void appendNumber(QString& out, int v, int width)
{
    char digits[16];
    const int length = static_cast<int>(std::to_chars(digits, digits + sizeof digits, v).ptr - digits);
    for (int i = length; i < width; ++i)
        out += u'0';
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(digits[i]);
}

// One to maxDigits ASCII digits; nullopt for anything else.
std::optional<int> readDigits(QStringView s, int maxDigits)
{
    if (s.isEmpty() || s.size() > maxDigits)
        return std::nullopt;
    int v = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

} // namespace

namespace ShortDate {

QString pattern()
{
    return current().pattern;
}

void useLocale(const QLocale& locale)
{
    Current& c = current();
    c.layout = layoutFor(locale);
    c.pattern = c.layout.pattern();
}

QString format(QDate date)
{
    if (!date.isValid())
        return QString();
    const Layout& l = current().layout;
    int day = 0;
    int month = 0;
    int year = 0;
    date.getDate(&year, &month, &day);
    QString out;
    out.reserve(12);
    for (std::size_t i = 0; i < l.order.size(); ++i) {
        if (i > 0)
            out += l.separator;
        switch (l.order[i]) {
        case Field::Day: appendNumber(out, day, l.dayPadded ? 2 : 1); break;
        case Field::Month: appendNumber(out, month, l.monthPadded ? 2 : 1); break;
        case Field::Year:
            if (year < 0)
                out += u'-';
            appendNumber(out, year < 0 ? -year : year, 4);
            break;
        }
    }
    return out;
}

std::optional<QDate> parse(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;

    qsizetype first = -1;
    qsizetype second = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!isSeparator(t.at(i)))
            continue;
        if (first < 0)
            first = i;
        else if (second < 0)
            second = i;
        else
            return std::nullopt;
    }
    if (second < 0 || t.at(first) != t.at(second))
        return std::nullopt;

    const std::array<QStringView, 3> parts{t.first(first), t.sliced(first + 1, second - first - 1), t.sliced(second + 1)};
    const Layout& l = current().layout;
    int day = 0;
    int month = 0;
    int year = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        switch (l.order[i]) {
        case Field::Day: {
            const auto v = readDigits(part, 2);
            if (!v)
                return std::nullopt;
            day = *v;
            break;
        }
        case Field::Month: {
            const auto v = readDigits(part, 2);
            if (!v)
                return std::nullopt;
            month = *v;
            break;
        }
        case Field::Year: {
            if (part.size() != 2 && part.size() != 4)
                return std::nullopt;
            const auto v = readDigits(part, 4);
            if (!v)
                return std::nullopt;
            year = *v;
            if (part.size() == 2)
                year += year < 50 ? 2000 : 1900;
            break;
        }
        }
    }
    const QDate d(year, month, day);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace ShortDate

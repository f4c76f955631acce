#include "database/engine/CsvHeaderNames.h"

#include "core/FieldFormat.h"
#include "core/SharedState.h"

namespace CsvImport::HeaderNames {

namespace {

bool contains(const QString& text, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (text.contains(QLatin1String(w)))
            return true;
    return false;
}

// "N1", "Ball 2", "NUMBER DRAWN 3", "boule_4", "Z5": a word for a drawn number and its
// place in the draw, nothing more. A longer name that only starts with an n and holds a
// digit, such as "nombre_de_gagnant_au_rang1" (a count of winners), says nothing.
bool namesDrawnNumber(const QString& lowered)
{
    qsizetype end = lowered.size();
    while (end > 0 && lowered[end - 1].isDigit())
        --end;
    if (end == lowered.size() || lowered.size() - end > 2)
        return false;
    QString word;
    for (QChar c : QStringView(lowered).first(end).toString().normalized(QString::NormalizationForm_D)) {
        if (c.isLetter())
            word += c;
        else if (!c.isMark() && c != u' ' && c != u'_' && c != u'-' && c != u'.' && c != u'#' && c != u'°')
            return false;
    }
    for (const char* w :
         {"n", "no", "nr", "num", "number", "numero", "nummer", "numberdrawn", "drawnnumber", "winningnumber",
          "mainnumber", "ball", "ballnumber", "boule", "bola", "z", "zahl", "gewinnzahl"})
        if (word == QLatin1String(w))
            return true;
    return false;
}

} // namespace

QString fieldText(QByteArrayView raw)
{
    return Fields::decodeText(raw).trimmed();
}

std::optional<ColumnKind> kindFromName(const QString& name)
{
    const QString n = name.toLower();
    // A prize multiplier drawn beside the balls is named after them: no ball.
    if (contains(n, {"plier", "power play", "powerplay"}))
        return ColumnKind::Other;
    if (contains(
            n, {"bonus", "extra", "additional", "supp", "special", "star", "lucky", "power", "mega", "spare", "plus"}))
        return ColumnKind::Bonus;
    // Winner counts and prize amounts, in the languages lotteries publish in.
    if (contains(n, {"jackpot",  "prize",    "machine",    "set",   "winner",   "amount",  "sales",   "payout",
                     "rollover", "estimate", "multiplier", "day",   "dividend", "gagnant", "rapport", "gewinner",
                     "quote",    "klasse",   "acertante",  "premi", "vincit",   "winnaar", "prijs"}))
        return ColumnKind::Other;
    if (namesDrawnNumber(n))
        return ColumnKind::Main;
    bool digit = false;
    for (QChar c : n)
        digit = digit || c.isDigit();
    if (!digit
        && (n.contains(QLatin1String("draw")) || n == QLatin1String("no") || n == QLatin1String("no.")
            || n == QLatin1String("nr") || n == QLatin1String("#") || n == QLatin1String("id")
            || n == QLatin1String("number") || n == QLatin1String("game")))
        return ColumnKind::DrawNumber;
    return std::nullopt;
}

std::optional<bool> drumFromName(const QString& name)
{
    const QString n = name.toLower();
    if (contains(n, {"star", "lucky", "power", "mega", "chance", "super", "thunder", "euro"}))
        return true;
    if (contains(n, {"bonus", "supp", "additional", "zusatz", "complement", "spare"}))
        return false;
    return std::nullopt;
}

int rangeFromName(const QString& name)
{
    for (const QString& form : {QStringLiteral("1-"), QStringLiteral("1.."), QStringLiteral("1 to ")}) {
        const qsizetype at = name.indexOf(form);
        if (at < 0 || (at > 0 && name.at(at - 1).isDigit()))
            continue;
        qsizetype end = at + form.size();
        int value = 0;
        while (end < name.size() && name.at(end).isDigit() && value <= Limits::MaxHighNum)
            value = value * 10 + name.at(end++).digitValue();
        if (value >= 1 && value <= Limits::MaxHighNum)
            return value;
    }
    return 0;
}

} // namespace CsvImport::HeaderNames

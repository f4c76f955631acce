#include "database/engine/CsvRecords.h"

#include "core/FieldFormat.h"
#include "core/GameShape.h"
#include "core/SharedState.h"
#include "database/engine/CsvDates.h"
#include "database/engine/CsvTokens.h"

#include <algorithm>
#include <memory>

namespace CsvImport {

QString describe(const LogEntry& e)
{
    const QString at = QStringLiteral("Line %1: ").arg(e.line);
    switch (e.problem) {
    case Problem::NoDate: return at + QStringLiteral("no date");
    case Problem::UnreadableDate: return at + QStringLiteral("unreadable date \"%1\"").arg(e.text);
    case Problem::NotANumber: return at + QStringLiteral("\"%1\" is not a number").arg(e.text);
    case Problem::WrongCount: return at + QStringLiteral("%1 numbers where a draw has %2").arg(e.value).arg(e.expected);
    case Problem::OutOfRange:
        return at + QStringLiteral("number %1 is out of range 1..%2").arg(e.value).arg(e.expected);
    case Problem::RepeatedNumber: return at + QStringLiteral("number %1 is repeated in the draw").arg(e.value);
    case Problem::RepeatedDate: return at + QStringLiteral("same date as line %1, kept once").arg(e.value);
    case Problem::WrongExtraCount:
        return at + QStringLiteral("%1 extra balls where a draw has %2").arg(e.value).arg(e.expected);
    case Problem::ExtraOutOfRange:
        return at
               + QStringLiteral("extra ball %1 is out of range %2..%3")
                     .arg(e.value)
                     .arg(e.text.isEmpty() ? QStringLiteral("1") : e.text)
                     .arg(e.expected);
    case Problem::RepeatedExtra: return at + QStringLiteral("extra ball %1 is repeated in the draw").arg(e.value);
    }
    return at;
}

namespace Records {

namespace {

using Columns::DataRows;
using Columns::firstDataRow;
using Dates::parseDate;
using Tokens::Balls;
using Tokens::numberColumns;
using Tokens::RowNumbers;
using Tokens::rowNumbers;

struct Draw {
    int day; // Julian day
    int line;
    std::array<qint8, Limits::DrawCols - 2> numbers;
};

QString shortText(QByteArrayView raw)
{
    constexpr qsizetype Longest = 24;
    QString text = Fields::decodeText(raw.first(std::min(raw.size(), Longest)));
    if (raw.size() > Longest)
        text += QStringLiteral("...");
    return text;
}

// The line of the row kept for each date, for the rows of the same date after it. The
// dates read run from the year 1000 to 9999; the days are kept a block at a time, so a
// history of some decades takes a few blocks and no file more than a bounded table.
class FirstRows {
public:
    // 0 while no row of that day was kept.
    int& at(int julianDay)
    {
        constexpr qint64 earliest = *Dates::validDate(1000, 1, 1);
        constexpr qint64 days = *Dates::validDate(9999, 12, 31) - earliest + 1;
        const qint64 i = julianDay - earliest;
        if (i < 0 || i >= days) {
            m_outside = 0;
            return m_outside;
        }
        if (m_blocks.empty())
            m_blocks.resize(static_cast<std::size_t>(days / Block + 1));
        auto& block = m_blocks[static_cast<std::size_t>(i / Block)];
        if (!block)
            block = std::make_unique<std::array<int, Block>>();
        return (*block)[static_cast<std::size_t>(i % Block)];
    }

private:
    static constexpr int Block = 1024;
    std::vector<std::unique_ptr<std::array<int, Block>>> m_blocks;
    int m_outside = 0;
};

} // namespace

Result readRecords(const Sheet& sheet, const Options& o, const DataRows* findings)
{
    // Findings hold the rows the sheet holds; a sheet that is not the whole file is
    // read line by line past them.
    const DataRows* known = findings && findings->dated && sheet.complete() ? findings : nullptr;
    // The numbers are known as the days are, of the options detection made.
    Q_ASSERT(!known || known->numbers.size() == known->rows.size());
    std::size_t nextKnown = 0; // of known->rows, which ascend
    Result result;
    const int picks = std::clamp(o.picks, 1, Limits::DrawCols - 2);
    const int high = std::clamp(o.highNum, 1, Limits::StatRows - 1);
    const int extra = std::clamp(o.extra, 0, Game::maxExtra(picks));
    const int extraTop = o.secondDrum ? std::clamp(o.extraHigh, 1, int(Limits::MaxHighNum)) : high;
    const bool fromZero = o.secondDrum && o.extraFromZero;
    const int first = firstDataRow(sheet, o);
    // One pass over every row in file order, so that the log comes in line order. The
    // newest draws of distinct dates so far wait in a heap with the oldest on top; an
    // older one pushed out is left out, and the memory stays that of the draws kept.
    std::vector<Draw> newest;
    newest.reserve(static_cast<std::size_t>(Limits::MaxRecords) + 1);
    const auto newer = [](const Draw& a, const Draw& b) { return a.day > b.day; };
    FirstRows kept;
    const auto note = [&](LogEntry e) {
        if (result.log.size() < MaxLogEntries)
            result.log.push_back(std::move(e));
    };
    const auto reject = [&](LogEntry e) {
        ++result.rejected;
        note(std::move(e));
    };

    RowNumbers numbers;
    const std::vector<int> columns = numberColumns(o);
    const std::vector<int> extraColumns = numberColumns(o, Balls::Extra);
    RowNumbers balls;
    RowReader row(sheet);
    for (int index = 0; row.next(); ++index) {
        if (index < first)
            continue;
        ++result.rowsRead;
        const int line = row.line();
        const QByteArrayView when = o.dateColumn >= 0 ? row.field(o.dateColumn) : QByteArrayView();
        if (when.isEmpty()) {
            reject({line, Problem::NoDate, 0, 0, {}});
            continue;
        }
        // A row the findings do not hold has a date that does not read.
        const bool isKnown = known && nextKnown < known->rows.size() && known->rows[nextKnown] == index;
        const std::size_t knownAt = nextKnown;
        const auto date = known ? (isKnown ? std::optional<int>(known->days[nextKnown++]) : std::nullopt)
                                : parseDate(when, o.dateForm);
        if (!date) {
            reject({line, Problem::UnreadableDate, 0, 0, shortText(when)});
            continue;
        }
        // The row's first numbers, read now or when the options were made.
        const qint64* values = numbers.values.data();
        if (known) {
            const Columns::KnownNumbers& k = known->numbers[knownAt];
            numbers.count = k.count;
            numbers.numeric = k.numeric;
            numbers.firstBad = k.firstBad;
            values = k.values.data();
        } else {
            rowNumbers(row, columns, numbers);
        }
        if (!numbers.numeric) {
            reject({line, Problem::NotANumber, 0, 0, shortText(numbers.firstBad)});
            continue;
        }
        if (numbers.count != picks) {
            reject({line, Problem::WrongCount, numbers.count, picks, {}});
            continue;
        }
        Draw draw{*date, line, {}};
        bool ok = true;
        quint64 seen = 0;
        for (int i = 0; i < picks; ++i) {
            const qint64 v = values[i];
            // 1..high, as one unsigned comparison.
            if (quint64(v - 1) >= quint64(high)) {
                reject({line, Problem::OutOfRange, v, high, {}});
                ok = false;
                break;
            }
            const quint64 bit = quint64(1) << v;
            if (seen & bit) {
                reject({line, Problem::RepeatedNumber, v, 0, {}});
                ok = false;
                break;
            }
            seen |= bit;
            draw.numbers[static_cast<std::size_t>(i)] = static_cast<qint8>(v);
        }
        if (!ok)
            continue;
        if (extra > 0) {
            rowNumbers(row, extraColumns, balls);
            if (!balls.numeric) {
                reject({line, Problem::NotANumber, 0, 0, shortText(balls.firstBad)});
                continue;
            }
            if (balls.count != extra) {
                reject({line, Problem::WrongExtraCount, balls.count, extra, {}});
                continue;
            }
            // A bonus is one of the balls the main numbers left; a second drum's balls
            // differ only from each other.
            quint64 drawn = o.secondDrum ? 0 : seen;
            for (int e = 0; e < extra && ok; ++e) {
                const qint64 read = balls.values[static_cast<std::size_t>(e)];
                const qint64 v = fromZero && read == 0 ? extraTop : read;
                if (v < 1 || v > extraTop || (fromZero && read == extraTop)) {
                    reject({line, Problem::ExtraOutOfRange, read, fromZero ? extraTop - 1 : extraTop,
                            fromZero ? QStringLiteral("0") : QString()});
                    ok = false;
                } else if (drawn & (quint64(1) << v)) {
                    reject({line, Problem::RepeatedExtra, read, 0, {}});
                    ok = false;
                } else {
                    drawn |= quint64(1) << v;
                    draw.numbers[static_cast<std::size_t>(picks + e)] = static_cast<qint8>(v);
                }
            }
            if (!ok)
                continue;
        }
        // Among rows of one date the one earliest in the file stays.
        int& keptAt = kept.at(draw.day);
        if (keptAt != 0) {
            ++result.repeatedDates;
            note({line, Problem::RepeatedDate, keptAt, 0, {}});
            continue;
        }
        keptAt = line;
        const bool full = newest.size() == static_cast<std::size_t>(Limits::MaxRecords);
        if (full && draw.day < newest.front().day) {
            // Older than every draw kept: it would be the one pushed out at once.
            ++result.leftOut;
            continue;
        }
        newest.push_back(draw);
        if (!full) {
            // The heap's order is needed once it is full, and made then, at once: the
            // days differ, so the draws kept and their sorted order are the same.
            if (newest.size() == static_cast<std::size_t>(Limits::MaxRecords))
                std::make_heap(newest.begin(), newest.end(), newer);
            continue;
        }
        std::push_heap(newest.begin(), newest.end(), newer);
        std::pop_heap(newest.begin(), newest.end(), newer);
        newest.pop_back();
        ++result.leftOut;
    }
    std::sort(newest.begin(), newest.end(), [](const Draw& a, const Draw& b) { return a.day < b.day; });

    DrawDatabase& db = result.database;
    db.DrawData.resize(Limits::DrawRows, Limits::DrawCols);
    db.DbSetup.resize(Limits::SetupRows, Limits::SetupCols);
    db.NumRecs = static_cast<qint16>(newest.size());
    db.NumCols = static_cast<qint16>(picks + 2);
    db.HighNum = static_cast<qint16>(high);
    for (std::size_t i = 0; i < newest.size(); ++i) {
        const Draw& d = newest[i];
        const int r = static_cast<int>(i) + 1;
        db.DrawData.at(r, 0) = Cell::integer(static_cast<qint16>(r));
        db.DrawData.at(r, 1) = Cell::date(QDate::fromJulianDay(d.day));
        // As after loading a .Lto file: the columns the lottery does not use hold 0.
        for (int c = 2; c < Limits::DrawCols; ++c)
            db.DrawData.at(r, c) = Cell::number(c < picks + 2 + extra ? d.numbers[static_cast<std::size_t>(c - 2)] : 0);
    }
    for (int d = 1; d < Limits::SetupRows; ++d) {
        const bool drawDay = d <= 7 && o.drawDays[static_cast<std::size_t>(d - 1)];
        db.DbSetup.at(d, 1) = Cell::integer(static_cast<qint16>(drawDay ? d : 0));
    }
    if (extra > 0)
        Game::setShape(db, {picks, high, extra, o.secondDrum ? extraTop : 0});
    return result;
}

} // namespace Records

} // namespace CsvImport

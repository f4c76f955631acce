#include "checkwin/engine/MatchSearch.h"

#include "core/App.h"
#include "core/Cell.h"
#include "core/CutTowardZero.h"
#include "core/GameText.h"
#include "core/Names.h"
#include "core/SharedState.h"
#include "core/TextFormat.h"
#include "stats/DrawCells.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int MinGridRows = 20;
constexpr int FirstNumberCol = 2;

bool isEmptyBox(const QString& text)
{
    return text.trimmed().isEmpty();
}

QString boxText(const QStringList& boxes, int i)
{
    return i < boxes.size() ? boxes.at(i) : QString();
}

// Messages 5 and 38 for one box; an empty box passes.
bool boxAllowed(App& app, const QString& text)
{
    if (isEmptyBox(text))
        return true;
    const double v = Val(text);
    if (v > app.state.HighNum) {
        app.message(Msg::NumberTooHigh, text);
        return false;
    }
    if (v < 1) {
        app.message(Msg::ZeroNotAllowed);
        return false;
    }
    return true;
}

// The boxes' checks in their order; the first failure shows its message.
bool boxesAllowed(App& app, const QStringList& boxes, int picks, int minMatch)
{
    for (int i = 0; i < picks; ++i) {
        if (!boxAllowed(app, boxText(boxes, i)))
            return false;
        // Tried once box 0 has passed: with the boxes filled from the left an empty
        // box at the minimum's place means fewer numbers than the minimum.
        if (i == 0 && isEmptyBox(boxText(boxes, minMatch - 1))) {
            app.message(Msg::MinMatchTooHigh);
            return false;
        }
    }
    return true;
}

// The typed whole numbers below 64, each one bit of a mask. A drawn value is cut toward
// zero and its last six bits pick a bit of the mask; only when that bit is set is the
// value compared with the number it was cut to, so a fraction, a number from 64 up, a
// negative one, NaN and an infinity are none of them. Most drawn numbers are told apart
// by the cut and the bit alone.
class WholeNumbers {
public:
    static constexpr int Bound = 64;
    static bool holds(double n) { return n >= 1 && n < Bound && n == static_cast<int>(n); }
    void add(double n) { m_bits |= quint64(1) << static_cast<int>(n); }
    bool has(double v) const
    {
        const int whole = cutTowardZero(v);
        return (m_bits >> (whole & (Bound - 1)) & 1) != 0 && static_cast<unsigned>(whole) < unsigned(Bound)
               && whole == v;
    }

private:
    quint64 m_bits = 0;
};

// The typed numbers. A fraction cannot be typed in the digit boxes but the search takes
// one: it is kept in a list of its own, which is almost always empty.
class TypedNumbers {
public:
    explicit TypedNumbers(const std::vector<double>& numbers)
    {
        for (double n : numbers) {
            if (WholeNumbers::holds(n))
                m_whole.add(n);
            else
                m_others.push_back(n);
        }
    }
    // A copy for the loops, which keep it in a register.
    WholeNumbers whole() const { return m_whole; }
    bool anyOther() const { return !m_others.empty(); }
    bool otherTyped(double v) const { return std::find(m_others.begin(), m_others.end(), v) != m_others.end(); }

private:
    WholeNumbers m_whole;
    std::vector<double> m_others;
};

// The typed numbers among columns first..last of a row: how many, and their columns
// added to the bits of matchedColumns so the copy needs no second look-up. Always inlined:
// called for the main numbers and the extra balls, a call of its own per row would cost
// the ten-pick search a third more.
template<bool WithOthers>
[[gnu::always_inline]] inline int matchRow(const TypedNumbers& typed, const Cell* row, int first, int last,
                                           unsigned& matchedColumns)
{
    const WholeNumbers whole = typed.whole();
    int matches = 0;
    const auto match = [&](int c) {
        // Drawn numbers are number cells; any other kind is read out of line.
        const double* number = row[c].ifNumber();
        const double v = number ? *number : numericValue(row[c]);
        if (whole.has(v) || (WithOthers && typed.otherTyped(v))) {
            ++matches;
            matchedColumns |= 1u << c;
        }
    };
    // Two columns a turn: for a number not typed, the loop's own count and test were a
    // third of the work.
    int c = first;
    for (; c < last; c += 2) {
        match(c);
        match(c + 1);
    }
    if (c == last)
        match(c);
    return matches;
}

bool hasDuplicates(const std::vector<double>& numbers)
{
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            if (numbers[i] == numbers[j])
                return true;
        }
    }
    return false;
}

} // namespace

int checkPicks(const SharedState& state)
{
    return std::clamp<int>(state.NumCols, FirstNumberCol, Limits::DrawCols) - FirstNumberCol;
}

int checkExtraBoxes(const SharedState& state)
{
    const GameShape shape = Game::shapeOf(state);
    return shape.secondDrum() ? shape.extra : 0;
}

namespace {

// The extra boxes' checks, each box in its turn, then no ball typed twice.
bool extraBoxesAllowed(App& app, const QStringList& extraBoxes, int balls, int high, std::vector<double>& typed)
{
    for (int i = 0; i < balls; ++i) {
        const QString text = boxText(extraBoxes, i);
        if (isEmptyBox(text))
            continue;
        const double v = Val(text);
        if (v > high) {
            app.message(Msg::NumberTooHigh, text);
            return false;
        }
        if (v < 1) {
            app.message(Msg::ZeroNotAllowed);
            return false;
        }
        typed.push_back(v);
    }
    if (hasDuplicates(typed)) {
        app.message(Msg::DuplicateNumbers);
        return false;
    }
    return true;
}

// The record columns of the extra balls, within the tables.
struct ExtraColumns {
    int first = 0;
    int last = -1; // none when below first
};

ExtraColumns extraColumns(const SharedState& state, const GameShape& shape)
{
    if (!shape.hasExtra())
        return {};
    const int first = shape.firstExtraColumn();
    return {first, std::min({first + shape.extra, state.DrawData.cols(), int(Limits::DrawCols)}) - 1};
}

} // namespace

QString matchNumStart(int picks)
{
    return picks < 4 ? QStringLiteral(" 1") : QStringLiteral(" 3");
}

MatchNumLeaveResult MatchNumLeave(App& app, const QString& text)
{
    SharedState& s = app.state;
    MatchNumLeaveResult out{text, false};
    if (s.InputState == 0)
        return out;
    const double typed = Val(text);
    if (s.InputState == 1) {
        out.text = RJustify(Format(typed, u"##"), 2);
        out.clearGrid = true;
        s.InputState = 0;
    }
    const int picks = checkPicks(s);
    if (typed < 1 || typed > picks) {
        app.message(Msg::MustBeFromTo, Str(picks), QStringLiteral(" 1"));
        out.text = RJustify(Format(static_cast<double>(picks), u"##"), 2);
        s.InputState = 0;
    }
    return out;
}

int minMatchOf(const QString& matchNum, int picks)
{
    const std::optional<qint16> v = toInt16(Val(matchNum));
    if (!v || *v < 1 || *v > picks)
        return picks;
    return *v;
}

std::optional<int> checkNumbers(App& app, const QString& matchNum, const QStringList& boxes)
{
    return checkNumbers(app, matchNum, boxes, {});
}

std::optional<int> checkNumbers(App& app, const QString& matchNum, const QStringList& boxes,
                                const QStringList& extraBoxes)
{
    SharedState& s = app.state;
    s.WorkData.resize(Limits::DrawRows, Limits::DrawCols);
    // A failed check leaves the pointer normal, whatever left it busy before.
    app.feedback.setBusy(false);
    const int picks = checkPicks(s);
    if (picks < 1) {
        app.message(Msg::MinMatchTooHigh);
        return std::nullopt;
    }
    const int minMatch = minMatchOf(matchNum, picks);
    if (!boxesAllowed(app, boxes, picks, minMatch))
        return std::nullopt;

    // An empty box holds 0, which matches nothing: not even a 0 a loaded record holds.
    std::vector<double> numbers;
    for (int i = 0; i < picks; ++i) {
        const QString text = boxText(boxes, i);
        if (!isEmptyBox(text))
            numbers.push_back(Val(text));
    }
    if (hasDuplicates(numbers)) {
        app.message(Msg::DuplicateNumbers);
        return std::nullopt;
    }
    const GameShape shape = Game::shapeOf(s);
    std::vector<double> extraNumbers;
    if (!extraBoxesAllowed(app, extraBoxes, checkExtraBoxes(s), shape.extraHigh, extraNumbers))
        return std::nullopt;

    app.feedback.setBusy(true);
    const int found = extraColumns(s, shape).last >= FirstNumberCol
                          ? searchExtraDraws(s, numbers, minMatch, extraNumbers)
                          : searchDraws(s, numbers, minMatch);
    app.feedback.setBusy(false);
    return found;
}

namespace {

// The records 1..records of which matchesIn(row, matchedColumns) counts at least least
// typed numbers, written to WorkData from row 1 with their record number, their date
// and the matched columns.
template<typename MatchesIn>
int searchRecords(SharedState& state, int records, int least, MatchesIn&& matchesIn)
{
    int found = 0;
    state.DrawData.forEachRow(1, records, [&](int, const Cell* row) {
        unsigned matchedColumns = 0;
        if (matchesIn(row, matchedColumns) < least)
            return;
        ++found;
        Cell* out = state.WorkData.writableRow(found);
        out[0] = row[0];
        out[1] = row[1];
        for (unsigned left = matchedColumns; left != 0; left &= left - 1) {
            const int c = std::countr_zero(left);
            out[c] = row[c];
        }
    });
    return found;
}

} // namespace

int searchDraws(SharedState& state, const std::vector<double>& numbers, int minMatch)
{
    const int lastCol = std::min(DrawCells::lastNumberColumn(state), state.WorkData.cols() - 1);
    const int records = std::min(DrawCells::recordCount(state), state.WorkData.rows() - 1);
    const int least = std::max(minMatch, 1); // a record with nothing in common is never listed
    const TypedNumbers typed(numbers);
    // The fractions are looked for only when some were typed.
    if (typed.anyOther())
        return searchRecords(state, records, least, [&](const Cell* row, unsigned& matched) {
            return matchRow<true>(typed, row, FirstNumberCol, lastCol, matched);
        });
    return searchRecords(state, records, least, [&](const Cell* row, unsigned& matched) {
        return matchRow<false>(typed, row, FirstNumberCol, lastCol, matched);
    });
}

int searchExtraDraws(SharedState& state, const std::vector<double>& numbers, int minMatch,
                     const std::vector<double>& extraNumbers)
{
    const GameShape shape = Game::shapeOf(state);
    ExtraColumns extra = extraColumns(state, shape);
    extra.last = std::min(extra.last, state.WorkData.cols() - 1);
    const int lastCol = std::min(DrawCells::lastNumberColumn(state), state.WorkData.cols() - 1);
    const int records = std::min(DrawCells::recordCount(state), state.WorkData.rows() - 1);
    const int least = std::max(minMatch, 1);
    // A second drum's balls are matched with the player's own; a bonus from the main
    // drum with the player's main numbers.
    const TypedNumbers typed(numbers);
    const TypedNumbers extraTyped(shape.secondDrum() ? extraNumbers : numbers);
    if (typed.anyOther() || extraTyped.anyOther())
        return searchRecords(state, records, least, [&](const Cell* row, unsigned& matched) {
            return matchRow<true>(typed, row, FirstNumberCol, lastCol, matched)
                   + matchRow<true>(extraTyped, row, extra.first, extra.last, matched);
        });
    return searchRecords(state, records, least, [&](const Cell* row, unsigned& matched) {
        return matchRow<false>(typed, row, FirstNumberCol, lastCol, matched)
               + matchRow<false>(extraTyped, row, extra.first, extra.last, matched);
    });
}

QString foundTier(const SharedState& state, int f)
{
    const GameShape shape = Game::shapeOf(state);
    const ExtraColumns extra = extraColumns(state, shape);
    if (extra.last < extra.first || f < 1 || f >= state.WorkData.rows() || extra.last >= state.WorkData.cols())
        return QString();
    const auto matched = [&state, f](int c) { return state.WorkData.at(f, c).kind() != Cell::Kind::Empty; };
    int mainMatches = 0;
    for (int c = FirstNumberCol; c < extra.first; ++c)
        mainMatches += matched(c) ? 1 : 0;
    int extraMatches = 0;
    for (int c = extra.first; c <= extra.last; ++c)
        extraMatches += matched(c) ? 1 : 0;
    return Game::tierName(shape, mainMatches, extraMatches);
}

QStringList extraColumnHeadings(const SharedState& state)
{
    const GameShape shape = Game::shapeOf(state);
    const ExtraColumns extra = extraColumns(state, shape);
    if (extra.last < extra.first)
        return {};
    QStringList headings;
    for (int ball = 1; ball <= extra.last - extra.first + 1; ++ball)
        headings << Game::extraHeading(shape, ball);
    return headings << QStringLiteral("Tier");
}

int cGridRowCount(int wanted)
{
    return std::max(wanted, MinGridRows);
}

QStringList cGridRowTexts(const SharedState& state, int foundCount, int gridRow)
{
    const int f = foundCount - gridRow + 1;
    const int lastCol = std::clamp<int>(state.NumCols, FirstNumberCol, Limits::DrawCols) - 1;
    QStringList texts;
    texts << RJustify(Format(state.WorkData.at(f, 0), u"####"), 4) << Format(state.WorkData.at(f, 1), u"Short Date");
    for (int c = FirstNumberCol; c <= lastCol; ++c)
        texts << RJustify(Format(state.WorkData.at(f, c), u"###"), 3);
    const ExtraColumns extra = extraColumns(state, Game::shapeOf(state));
    if (extra.last < extra.first || extra.last >= state.WorkData.cols())
        return texts;
    for (int c = extra.first; c <= extra.last; ++c)
        texts << RJustify(Format(state.WorkData.at(f, c), u"###"), 3);
    return texts << foundTier(state, f);
}

#include "checkwin/engine/MatchSearch.h"

#include "core/GameShape.h"
#include "core/Names.h"
#include "core/ShortDate.h"

#include "Fixtures.h"
#include "TestApp.h"
#include "stats/DrawCells.h"

#include <QTest>

#include <algorithm>

namespace {

// Six 6/49 draws; against 5 12 19 23 34 41 they share 3, 0, 3, 2, 6 and 1 numbers.
void load649(TestApp& t)
{
    t.loadRecords(6, 49,
                  {
                      {QDate(2024, 1, 3), {5, 12, 19, 1, 2, 3}},
                      {QDate(2024, 1, 6), {1, 2, 3, 4, 6, 7}},
                      {QDate(2024, 1, 10), {41, 8, 34, 23, 9, 10}},
                      {QDate(2024, 1, 13), {5, 12, 8, 9, 10, 11}},
                      {QDate(2024, 1, 17), {5, 12, 19, 23, 34, 41}},
                      {QDate(2024, 1, 20), {6, 14, 15, 16, 17, 41}},
                  });
    t.state.DbTitle = QStringLiteral("Lotto 6/49");
}

const QStringList SixNumbers{"5", "12", "19", "23", "34", "41"};

// A grid row without its date, fields joined by "|", so a table can spell out which
// numbers show in which columns.
QString rowWithoutDate(const SharedState& s, int found, int g)
{
    QStringList texts = cGridRowTexts(s, found, g);
    texts.removeAt(1);
    return texts.join(u'|');
}

// The search as the header describes it, read plainly: each number column's value, as
// numericValue gives it, compared with every typed number; with extra balls, columns
// extraFirst..extraLast compared with the typed extra balls.
CellTable describedSearch(const SharedState& s, const std::vector<double>& numbers, int minMatch, int extraFirst = 0,
                          int extraLast = -1, const std::vector<double>& extraNumbers = {})
{
    CellTable expected(s.WorkData.rows(), s.WorkData.cols());
    const int lastCol = std::min(DrawCells::lastNumberColumn(s), s.WorkData.cols() - 1);
    const int records = std::min(DrawCells::recordCount(s), s.WorkData.rows() - 1);
    const auto typedIn = [](const std::vector<double>& typed, const Cell& cell) {
        return std::find(typed.begin(), typed.end(), numericValue(cell)) != typed.end();
    };
    int found = 0;
    for (int r = 1; r <= records; ++r) {
        std::vector<int> matched;
        for (int c = 2; c <= lastCol; ++c)
            if (typedIn(numbers, s.DrawData.at(r, c)))
                matched.push_back(c);
        for (int c = extraFirst; c <= extraLast; ++c)
            if (typedIn(extraNumbers, s.DrawData.at(r, c)))
                matched.push_back(c);
        if (matched.empty() || int(matched.size()) < minMatch)
            continue;
        ++found;
        for (int c : {0, 1})
            expected.at(found, c) = s.DrawData.at(r, c);
        for (int c : matched)
            expected.at(found, c) = s.DrawData.at(r, c);
    }
    return expected;
}

} // namespace

class TestMatchSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ShortDate::useLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void checks_data();
    void checks();
    void listsNewestFirstWithOnlyTheMatches();
    void search_data();
    void search();
    void searchAsDescribedOverEveryKindOfCell_data();
    void searchAsDescribedOverEveryKindOfCell();
    void extraSearchAsDescribedOverEveryKindOfCell();
    void matchNumLeave_data();
    void matchNumLeave();
    void gridRows_data();
    void gridRows();
    void typedDateShowsAsShortDate();
};

void TestMatchSearch::checks_data()
{
    QTest::addColumn<QString>("matchNum");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("found"); // when the search ran

    const QString high = QStringLiteral("Correct: number %1 is higher than allowed in Draw.");
    QTest::newRow("six numbers, minimum 3") << " 3" << SixNumbers << QList<int>{} << "" << 3;
    QTest::newRow("one number 6, minimum 1") << " 1" << QStringList{"6"} << QList<int>{} << "" << 2;
    QTest::newRow("6 twice") << " 1" << QStringList{"6", "6"} << QList<int>{Msg::DuplicateNumbers}
                             << "Correct: duplicate numbers." << -1;
    QTest::newRow("6 twice, written differently") << " 1" << QStringList{"6", "", "06"}
                                                  << QList<int>{Msg::DuplicateNumbers} << "Correct: duplicate numbers." << -1;
    QTest::newRow("minimum 4, three numbers") << " 4" << QStringList{"5", "12", "19"} << QList<int>{Msg::MinMatchTooHigh}
                                              << "Minimum matches greater than numbers to check." << -1;
    QTest::newRow("minimum 2, box 1 empty") << " 2" << QStringList{"5", "", "19"} << QList<int>{Msg::MinMatchTooHigh}
                                            << "Minimum matches greater than numbers to check." << -1;
    QTest::newRow("minimum 2, box 2 empty") << " 2" << QStringList{"5", "12", ""} << QList<int>{} << "" << 3;
    QTest::newRow("box 0 too high before 42") << " 4" << QStringList{"50"} << QList<int>{Msg::NumberTooHigh}
                                              << high.arg(QStringLiteral("50")) << -1;
    QTest::newRow("box 0 zero before 42") << " 4" << QStringList{"0"} << QList<int>{Msg::ZeroNotAllowed}
                                          << "Correct: number 0 not allowed in Draw." << -1;
    QTest::newRow("42 before a bad box 2") << " 4" << QStringList{"1", "2", "99"} << QList<int>{Msg::MinMatchTooHigh}
                                           << "Minimum matches greater than numbers to check." << -1;
    QTest::newRow("bad box 2 once 42 passes") << " 2" << QStringList{"1", "2", "0"} << QList<int>{Msg::ZeroNotAllowed}
                                              << "Correct: number 0 not allowed in Draw." << -1;
    QTest::newRow("bad value before a duplicate") << " 1" << QStringList{"5", "5", "70"} << QList<int>{Msg::NumberTooHigh}
                                                  << high.arg(QStringLiteral("70")) << -1;
    // Beyond 16 bits the digits would wrap to 34463, or below 1 for 65536; compared as
    // numbers they are simply too high.
    QTest::newRow("99999") << " 1" << QStringList{"99999"} << QList<int>{Msg::NumberTooHigh}
                           << high.arg(QStringLiteral("99999")) << -1;
    QTest::newRow("65536") << " 1" << QStringList{"65536"} << QList<int>{Msg::NumberTooHigh}
                           << high.arg(QStringLiteral("65536")) << -1;
    QTest::newRow("HighNum itself") << " 1" << QStringList{"49"} << QList<int>{} << "" << 0;
    // A minimum the box could not hold after its own check counts as P, the value the
    // box is reset to; its box index never leaves the row of boxes.
    QTest::newRow("minimum past the boxes") << "99999" << SixNumbers << QList<int>{} << "" << 1;
    QTest::newRow("minimum 0") << " 0" << QStringList{"5"} << QList<int>{Msg::MinMatchTooHigh}
                               << "Minimum matches greater than numbers to check." << -1;
}

void TestMatchSearch::checks()
{
    QFETCH(QString, matchNum);
    QFETCH(QStringList, boxes);
    QFETCH(QList<int>, messages);
    QFETCH(QString, text);
    QFETCH(int, found);

    TestApp t;
    load649(t);
    // Rows of an earlier search must not survive a failed check.
    t.state.WorkData.resize(Limits::DrawRows, Limits::DrawCols);
    t.state.WorkData.at(1, 0) = Cell::integer(99);
    t.feedback.busy = true;

    const std::optional<int> result = checkNumbers(t.app, matchNum, boxes);
    QCOMPARE(t.dialogs.messages, messages);
    if (!text.isEmpty())
        QCOMPARE(t.dialogs.messageTexts, QStringList{text});
    QCOMPARE(result.has_value(), found >= 0);
    if (result)
        QCOMPARE(*result, found);
    else
        QVERIFY(t.state.WorkData.at(1, 0).isEmpty());
    QCOMPARE(t.state.WorkData.rows(), Limits::DrawRows);
    QCOMPARE(t.state.WorkData.cols(), Limits::DrawCols);
    QVERIFY(!t.feedback.busy);
}

void TestMatchSearch::listsNewestFirstWithOnlyTheMatches()
{
    TestApp t;
    load649(t);
    const CellTable before = t.state.DrawData;
    QCOMPARE(checkNumbers(t.app, QStringLiteral(" 3"), SixNumbers), 3);

    // WorkData keeps database order: records 1, 3 and 5.
    QCOMPARE(numericValue(t.state.WorkData.at(1, 0)), 1.0);
    QCOMPARE(numericValue(t.state.WorkData.at(2, 0)), 3.0);
    QCOMPARE(numericValue(t.state.WorkData.at(3, 0)), 5.0);
    QVERIFY(t.state.WorkData.at(4, 0).isEmpty());
    QCOMPARE(*dateValue(t.state.WorkData.at(2, 1)), QDate(2024, 1, 10));

    // The grid shows the latest first, each matched number in the column it was drawn in.
    QCOMPARE(cGridRowTexts(t.state, 3, 1),
             (QStringList{"   5", "1/17/2024", "  5", " 12", " 19", " 23", " 34", " 41"}));
    QCOMPARE(cGridRowTexts(t.state, 3, 2),
             (QStringList{"   3", "1/10/2024", " 41", "   ", " 34", " 23", "   ", "   "}));
    QCOMPARE(cGridRowTexts(t.state, 3, 3),
             (QStringList{"   1", "1/3/2024", "  5", " 12", " 19", "   ", "   ", "   "}));
    QCOMPARE(t.state.DrawData, before);
}

void TestMatchSearch::search_data()
{
    QTest::addColumn<QStringList>("records"); // a 3-pick database, "-" an empty cell
    QTest::addColumn<QString>("matchNum");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("rows"); // grid rows without the date

    QTest::newRow("6 in any position")
        << QStringList{"6 1 2", "1 6 2", "1 2 3", "2 3 6"} << " 1" << QStringList{"6"}
        << QStringList{"   4|   |   |  6", "   2|   |  6|   ", "   1|  6|   |   "};
    // Loaded records may hold 0 or nothing in a number column; empty boxes hold 0 too,
    // yet must not match them.
    QTest::newRow("empty boxes match no 0")
        << QStringList{"0 3 4", "5 0 9", "3 - 4"} << " 1" << QStringList{"9", "", ""}
        << QStringList{"   2|   |   |  9"};
    QTest::newRow("empty boxes match no empty cell")
        << QStringList{"3 - -", "4 5 -"} << " 2" << QStringList{"5", "4", ""} << QStringList{"   2|  4|  5|   "};
    QTest::newRow("a number drawn twice counts twice")
        << QStringList{"6 6 8", "6 7 8"} << " 2" << QStringList{"6", "9", ""} << QStringList{"   1|  6|  6|   "};
    QTest::newRow("a fraction or a value out of range matches nothing")
        << QStringList{"5.5 -5 99", "5 1 2", "4.99 60 5", "inf nan 1e300"} << " 1" << QStringList{"5", "", ""}
        << QStringList{"   3|   |   |  5", "   2|  5|   |   "};
    // A whole number is told by its bits: a value a hair beside it shares its top bits.
    QTest::newRow("a value a hair beside a typed number matches nothing")
        << QStringList{"5.000001 4.9999999 2", "5 1 2", "-5 13.000001 13"} << " 1" << QStringList{"5", "13", ""}
        << QStringList{"   3|   |   | 13", "   2|  5|   |   "};
    // A drawn value is first told by the last bits of its whole part: 69, -59 and 2^32 + 5
    // end in the bits of 5.
    QTest::newRow("a value whose last bits are a typed number's matches nothing")
        << QStringList{"69 -59 4294967301", "5 1 2", "133 -5.5 5"} << " 1" << QStringList{"5", "", ""}
        << QStringList{"   3|   |   |  5", "   2|  5|   |   "};
    // A fraction cannot be typed in the boxes, but the search takes one: it matches itself
    // alone, beside the whole number below it.
    QTest::newRow("a typed fraction matches itself")
        << QStringList{"3 1 2", "3.5 1 2", "1 2 4"} << " 1" << QStringList{"3", "3.5", ""}
        << QStringList{"   2|  4|   |   ", "   1|  3|   |   "};
    QTest::newRow("nothing in common") << QStringList{"1 2 3", "4 5 6"} << " 1" << QStringList{"7", "8", "9"}
                                       << QStringList{};
}

void TestMatchSearch::search()
{
    QFETCH(QStringList, records);
    QFETCH(QString, matchNum);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, rows);

    TestApp t;
    std::vector<std::pair<QDate, std::vector<int>>> recs;
    for (qsizetype r = 0; r < records.size(); ++r)
        recs.push_back({QDate(2024, 2, 1).addDays(r), {}});
    t.loadRecords(3, 20, recs);
    for (qsizetype r = 0; r < records.size(); ++r) {
        const QStringList numbers = records.at(r).split(u' ');
        for (int c = 0; c < 3; ++c) {
            const QString& n = numbers.at(c);
            t.state.DrawData.at(int(r) + 1, c + 2) = n == u'-' ? Cell() : Cell::number(n.toDouble());
        }
    }

    const std::optional<int> found = checkNumbers(t.app, matchNum, boxes);
    QVERIFY(t.dialogs.messages.isEmpty());
    QCOMPARE(*found, int(rows.size()));
    for (int g = 1; g <= *found; ++g)
        QCOMPARE(rowWithoutDate(t.state, *found, g), rows.at(g - 1));
}

void TestMatchSearch::searchAsDescribedOverEveryKindOfCell_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("numRecs");
    QTest::addColumn<int>("numCols");
    QTest::addColumn<std::vector<double>>("numbers");
    QTest::addColumn<int>("minMatch");
    using N = std::vector<double>;
    QTest::newRow("ten picks") << 1u << 300 << 300 << 12 << N{3, 9, 14, 22, 27, 31, 38, 45, 52, 60} << 1;
    QTest::newRow("five picks, numbers beside 64") << 2u << 300 << 300 << 7 << N{7, 12, 61, 63} << 1;
    QTest::newRow("four picks, fractions and numbers from 64") << 3u << 200 << 200 << 6 << N{1, 60, 0.5, 64, 100} << 1;
    QTest::newRow("every record, minimum 2")
        << 4u << Limits::MaxLoadedRecords << Limits::MaxLoadedRecords << 12 << N{5, 7.5, -1, 12, 59.999} << 2;
    // Records 71..150 were never written: their rows hold no cells.
    QTest::newRow("NumRecs past the written records") << 5u << 70 << 150 << 9 << N{3, 12, 40} << 1;
    QTest::newRow("one pick") << 6u << 100 << 100 << 3 << N{7} << 1;
}

// The same for a game with a second drum, whose balls are matched with the typed extra
// balls, and for a bonus from the main drum, matched with the main numbers.
void TestMatchSearch::extraSearchAsDescribedOverEveryKindOfCell()
{
    for (const auto& [shape, extraNumbers] : {std::pair{GameShape{5, 50, 2, 12}, std::vector<double>{3, 11, 0.5}},
                                              std::pair{GameShape{6, 49, 1, 0}, std::vector<double>{}}}) {
        TestApp t;
        t.loadGame(shape, {});
        Fixtures::fillAnyNumberCells(t.state.DrawData, 300, 7);
        t.state.NumRecs = 300;
        t.state.WorkData.resize(Limits::DrawRows, Limits::DrawCols);
        const std::vector<double> numbers{4, 17, 23, 38, 49, 61};
        const int first = shape.firstExtraColumn();
        const CellTable expected = describedSearch(t.state, numbers, 2, first, first + shape.extra - 1,
                                                   shape.secondDrum() ? extraNumbers : numbers);
        const int found = searchExtraDraws(t.state, numbers, 2, extraNumbers);
        QVERIFY(found > 0);
        QVERIFY(!expected.at(found, 0).isEmpty() && expected.at(found + 1, 0).isEmpty());
        QVERIFY2(t.state.WorkData == expected, shape.secondDrum() ? "second drum" : "bonus");
    }
}

// Whatever a damaged or hand-made database holds in its number columns (every kind of
// cell, fractions, NaN, infinities, values past 64, texts that read as numbers), the
// search finds what the plain description finds, with the same cells.
void TestMatchSearch::searchAsDescribedOverEveryKindOfCell()
{
    QFETCH(unsigned, seed);
    QFETCH(int, records);
    QFETCH(int, numRecs);
    QFETCH(int, numCols);
    QFETCH(std::vector<double>, numbers);
    QFETCH(int, minMatch);
    TestApp t;
    Fixtures::fillAnyNumberCells(t.state.DrawData, records, seed);
    t.state.NumRecs = static_cast<qint16>(numRecs);
    t.state.NumCols = static_cast<qint16>(numCols);
    t.state.HighNum = 60;
    t.state.WorkData.resize(Limits::DrawRows, Limits::DrawCols);

    const CellTable expected = describedSearch(t.state, numbers, minMatch);
    const int found = searchDraws(t.state, numbers, minMatch);
    QVERIFY(found > 0);
    QVERIFY(!expected.at(found, 0).isEmpty() && expected.at(found + 1, 0).isEmpty());
    QVERIFY(t.state.WorkData == expected);
}

void TestMatchSearch::matchNumLeave_data()
{
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("inputState");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clearGrid");
    QTest::addColumn<QString>("message"); // empty: none

    QTest::newRow("untouched") << 6 << 0 << "0" << "0" << false << "";
    QTest::newRow("in range") << 6 << 1 << "4" << " 4" << true << "";
    QTest::newRow("leading zero") << 6 << 1 << "04" << " 4" << true << "";
    QTest::newRow("P itself") << 10 << 1 << "10" << "10" << true << "";
    QTest::newRow("0") << 6 << 1 << "0" << " 6" << true << "Must be from  1  to  6";
    QTest::newRow("empty") << 6 << 1 << "" << " 6" << true << "Must be from  1  to  6";
    QTest::newRow("above P") << 6 << 1 << "7" << " 6" << true << "Must be from  1  to  6";
    // Cut to two places "100" would read 10 and pass.
    QTest::newRow("100, ten picks") << 10 << 1 << "100" << "10" << true << "Must be from  1  to  10";
    QTest::newRow("1000, ten picks") << 10 << 1 << "1000" << "10" << true << "Must be from  1  to  10";
    QTest::newRow("3 picks") << 3 << 1 << "4" << " 3" << true << "Must be from  1  to  3";
}

void TestMatchSearch::matchNumLeave()
{
    QFETCH(int, picks);
    QFETCH(int, inputState);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(bool, clearGrid);
    QFETCH(QString, message);

    TestApp t;
    t.loadRecords(picks, 49, {{QDate(2024, 1, 3), {1, 2, 3}}});
    t.state.InputState = qint16(inputState);
    const MatchNumLeaveResult r = MatchNumLeave(t.app, typed);
    QCOMPARE(r.text, text);
    QCOMPARE(r.clearGrid, clearGrid);
    QCOMPARE(t.dialogs.messageTexts, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(t.state.InputState, qint16(0));
}

void TestMatchSearch::gridRows_data()
{
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("rows");
    QTest::newRow("window opens") << -10 << 20;
    QTest::newRow("none found") << 0 << 20;
    QTest::newRow("5 found") << 5 << 20;
    QTest::newRow("10 found") << 10 << 20;
    QTest::newRow("11 found") << 11 << 21;
    QTest::newRow("15 found") << 15 << 25;
    QTest::newRow("2002 found") << 2002 << 2012;
}

void TestMatchSearch::gridRows()
{
    QFETCH(int, found);
    QFETCH(int, rows);
    QCOMPARE(cGridRowCount(found + 10), rows);
}

void TestMatchSearch::typedDateShowsAsShortDate()
{
    // A record added since loading keeps its date as the text typed.
    TestApp t;
    load649(t);
    t.state.DrawData.at(5, 1) = Cell::text(QStringLiteral("01/17/2024"));
    QCOMPARE(checkNumbers(t.app, QStringLiteral(" 6"), SixNumbers), 1);
    QCOMPARE(cGridRowTexts(t.state, 1, 1).at(1), QStringLiteral("1/17/2024"));
}

QTEST_MAIN(TestMatchSearch)
#include "tst_matchsearch.moc"

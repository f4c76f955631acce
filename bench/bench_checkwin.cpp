#include "checkwin/engine/MatchSearch.h"
#include "core/GameShape.h"
#include "core/SharedState.h"

#include "Fixtures.h"
#include "TestApp.h"

#include <QTest>

#include <array>

// One Check Numbers over the largest database, and over the largest of a game with a
// second drum, each next to the plainest loop over the same cells (the floor).
namespace {

// 2002 records of ten numbers from 60, as the largest file holds.
void fillLargest(TestApp& t)
{
    t.loadRecords(10, 60, Fixtures::largestDraws());
}

const QStringList Numbers{"3", "9", "14", "22", "27", "31", "38", "45", "52", "60"};

// 2002 draws of 5 of 1..50 and then 2 of a second drum of 1..12, the largest file of a
// two-drum game.
const GameShape TwoDrums{5, 50, 2, 12};

void fillLargestTwoDrums(TestApp& t)
{
    Fixtures::DrawRecords draws = Fixtures::uniformDraws(Limits::MaxLoadedRecords, TwoDrums.picks, TwoDrums.high, 5);
    const Fixtures::DrawRecords extra
        = Fixtures::uniformDraws(Limits::MaxLoadedRecords, TwoDrums.extra, TwoDrums.extraHigh, 6);
    for (std::size_t r = 0; r < draws.size(); ++r)
        draws[r].second.insert(draws[r].second.end(), extra[r].second.begin(), extra[r].second.end());
    t.loadGame(TwoDrums, draws);
}

const QStringList MainNumbers{"4", "17", "23", "38", "49"};
const QStringList ExtraNumbers{"3", "11"};

} // namespace

class BenchCheckWin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void search();
    void searchFloor();
    void searchTwoDrums();
    void searchTwoDrumsFloor();
};

void BenchCheckWin::search()
{
    TestApp t;
    fillLargest(t);
    std::optional<int> found;
    QBENCHMARK {
        found = checkNumbers(t.app, QStringLiteral(" 3"), Numbers);
    }
    QVERIFY(t.dialogs.messages.isEmpty());
    QVERIFY(found && *found > 0);
}

// A lookup of every number cell of every record in a table of the wanted numbers.
void BenchCheckWin::searchFloor()
{
    TestApp t;
    fillLargest(t);
    std::array<int, 61> wanted{};
    for (const QString& n : Numbers)
        wanted[static_cast<std::size_t>(n.toInt())] = 1;
    int hits = 0;
    QBENCHMARK {
        hits = 0;
        for (int r = 1; r <= t.state.NumRecs; ++r) {
            const Cell* row = t.state.DrawData.row(r);
            for (int c = 2; c < 12; ++c)
                hits += wanted[static_cast<std::size_t>(row[c].asNumber())];
        }
    }
    QVERIFY(hits > 0);
}

void BenchCheckWin::searchTwoDrums()
{
    TestApp t;
    fillLargestTwoDrums(t);
    std::optional<int> found;
    QBENCHMARK {
        found = checkNumbers(t.app, QStringLiteral(" 2"), MainNumbers, ExtraNumbers);
    }
    QVERIFY(t.dialogs.messages.isEmpty());
    QVERIFY(found && *found > 0);
}

// The main number cells looked up in a table of the wanted main numbers, the extra balls
// in one of the wanted extra balls.
void BenchCheckWin::searchTwoDrumsFloor()
{
    TestApp t;
    fillLargestTwoDrums(t);
    std::array<int, 51> wanted{};
    for (const QString& n : MainNumbers)
        wanted[static_cast<std::size_t>(n.toInt())] = 1;
    std::array<int, 13> wantedExtra{};
    for (const QString& n : ExtraNumbers)
        wantedExtra[static_cast<std::size_t>(n.toInt())] = 1;
    const int firstExtra = TwoDrums.firstExtraColumn();
    int hits = 0;
    QBENCHMARK {
        hits = 0;
        for (int r = 1; r <= t.state.NumRecs; ++r) {
            const Cell* row = t.state.DrawData.row(r);
            for (int c = 2; c < firstExtra; ++c)
                hits += wanted[static_cast<std::size_t>(row[c].asNumber())];
            for (int c = firstExtra; c < TwoDrums.endColumn(); ++c)
                hits += wantedExtra[static_cast<std::size_t>(row[c].asNumber())];
        }
    }
    QVERIFY(hits > 0);
}

QTEST_MAIN(BenchCheckWin)
#include "bench_checkwin.moc"

#include "stats/Odds.h"

#include <QTest>

#include <cmath>

class TestOdds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void binomials_data();
    void binomials();
    void sixFromFortyNine();
    void tiersSumToAllForms();
    void severalForms();
    void impossibleGames_data();
    void impossibleGames();
};

void TestOdds::binomials_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    QTest::addColumn<quint64>("value");
    QTest::newRow("C(49,6)") << 49 << 6 << quint64(13983816);
    QTest::newRow("C(60,10)") << 60 << 10 << quint64(75394027566ULL);
    QTest::newRow("C(60,30), the largest") << 60 << 30 << quint64(118264581564861424ULL);
    QTest::newRow("C(12,0)") << 12 << 0 << quint64(1);
    QTest::newRow("C(5,5)") << 5 << 5 << quint64(1);
    QTest::newRow("r above n") << 5 << 6 << quint64(0);
    QTest::newRow("negative r") << 5 << -1 << quint64(0);
}

void TestOdds::binomials()
{
    QFETCH(int, n);
    QFETCH(int, r);
    QFETCH(quint64, value);
    QCOMPARE(Odds::binomial(n, r), value);
}

void TestOdds::sixFromFortyNine()
{
    const Odds::Game g = Odds::gameOdds(6, 49, 1);
    QVERIFY(g.valid());
    QCOMPARE(g.tiers.size(), 7);
    QCOMPARE(g.tiers[6].ways, quint64(1));
    QCOMPARE(g.tiers[6].oneIn, 13983816.0);
    QCOMPARE(g.tiers[5].ways, quint64(258));         // 6 x 43
    QCOMPARE(g.tiers[3].ways, quint64(246820));      // 20 x C(43,3)
    QVERIFY(std::abs(g.tiers[3].oneIn - 56.66) < 0.01);
    QVERIFY(std::abs(g.tiers[3].probability * 100 - 1.765) < 0.001);
    // One form: matching at least three is the sum of the tiers three to six.
    const double atLeast3 = (246820.0 + 13545 + 258 + 1) / 13983816.0;
    QVERIFY(std::abs(g.tiers[3].anyOfForms - atLeast3) < 1e-15);
    QCOMPARE(g.tiers[0].atLeastThisMany, 1.0);
}

// Every game the program can hold: picks 1..10 from ranges 12..60.
void TestOdds::tiersSumToAllForms()
{
    for (int high = 12; high <= 60; ++high) {
        for (int picks = 1; picks <= 10; ++picks) {
            const Odds::Game g = Odds::gameOdds(picks, high, 1);
            quint64 ways = 0;
            double probability = 0;
            for (const Odds::Tier& t : g.tiers) {
                ways += t.ways;
                probability += t.probability;
            }
            QVERIFY2(ways == g.allForms, qPrintable(QStringLiteral("%1/%2").arg(picks).arg(high)));
            QVERIFY(std::abs(probability - 1) < 1e-12);
        }
    }
}

void TestOdds::severalForms()
{
    const Odds::Game one = Odds::gameOdds(6, 49, 1);
    const Odds::Game ten = Odds::gameOdds(6, 49, 10);
    for (int m = 0; m <= 6; ++m) {
        const double p = one.tiers[m].atLeastThisMany;
        QVERIFY(std::abs(ten.tiers[m].anyOfForms - (1 - std::pow(1 - p, 10))) < 1e-12);
        QVERIFY(ten.tiers[m].anyOfForms >= one.tiers[m].anyOfForms);
    }
    // A jackpot chance stays exact in its small digits.
    QVERIFY(std::abs(ten.tiers[6].anyOfForms / (10.0 / 13983816) - 1) < 1e-5);
}

void TestOdds::impossibleGames_data()
{
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("high");
    QTest::newRow("more picks than numbers") << 7 << 6;
    QTest::newRow("no picks") << 0 << 49;
    QTest::newRow("range past 60") << 6 << 61;
}

void TestOdds::impossibleGames()
{
    QFETCH(int, picks);
    QFETCH(int, high);
    const Odds::Game g = Odds::gameOdds(picks, high, 5);
    QVERIFY(!g.valid());
    QVERIFY(g.tiers.isEmpty());
}

QTEST_APPLESS_MAIN(TestOdds)
#include "tst_odds.moc"

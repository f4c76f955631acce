/*
 * Calls PrintHCD directly, with no window, and compares what it prints line by line. Each test
 * fills WorkData and PickGrid by hand, passes the four box texts, and then reads the questions,
 * messages and documents recorded by the test application.
 */
#include "core/PrintDocument.h"
#include "hotcold/engine/HotColdPrintout.h"

#include "HotColdFixtures.h"

#include <QTest>

namespace {

// Two sets of six with stored lists 1..10, 11..20 and 21..30.
void twoSetsOfSix(TestApp& t)
{
    t.state.NumCols = 8;
    t.state.PickCols = 7;
    t.state.PickRows = 2;
    // Row 0 stays unused: listed numbers start at row 1, so Cold entry 1 is row 11 and Due entry 1
    // is row 21.
    t.state.WorkData.resize(31, 2);
    for (int r = 1; r <= 30; ++r)
        t.state.WorkData.at(r, 0) = Cell::integer(static_cast<qint16>(r));
    t.state.PickGrid.resize(11, 11);
    // The zeros stand for unused picks and must come out as blanks, not as "0".
    const int sets[2][6] = {{3, 14, 15, 26, 35, 48}, {1, 2, 9, 0, 0, 0}};
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 6; ++c)
            t.state.PickGrid.at(s + 1, c + 1) = static_cast<qint16>(sets[s][c]);
}

} // namespace

class TestHotColdPrintout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printsListsAndSets();
    void nothingToPrint();
    void declined();
};

void TestHotColdPrintout::printsListsAndSets()
{
    TestApp t;
    twoSetsOfSix(t);
    t.dialogs.answerQuestions({true});
    PrintHCD(t.app, {QStringLiteral(" 52"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("4")});

    QCOMPARE(t.dialogs.questions, QList<int>{1});
    QCOMPARE(t.printer.documents.size(), std::size_t(1));
    // Two spaces and 30 underscores make 32 characters, as wide as a set line: 4 + 3 for the first
    // number, then five times 2 + 3.
    const QString rule = QStringLiteral("  ") + QString(30, u'_');
    const QStringList expected{
        QString(),
        QString(),
        QStringLiteral(" Picked from: Last 52 Draws"),
        QString(),
        QStringLiteral(" Hot = 2"),
        QStringLiteral("   1  2  3  4  5  6  7  8  9 10"),
        QString(),
        QStringLiteral(" Cold = 0"),
        QStringLiteral("  11 12 13 14 15 16 17 18 19 20"),
        QString(),
        QStringLiteral(" Due = 4"),
        QStringLiteral("  21 22 23 24 25 26 27 28 29 30"),
        QString(),
        rule,
        QString(),
        QStringLiteral("      3   14   15   26   35   48"),
        rule,
        QString(),
        QStringLiteral("      1    2    9               "),
        rule,
        QString(),
    };
    QCOMPARE(t.printer.documents.front()->pages().size(), 1);
    QCOMPARE(t.printer.documents.front()->pages().first().lines, expected);
}

void TestHotColdPrintout::nothingToPrint()
{
    TestApp t;
    twoSetsOfSix(t);
    // A zero in the first cell alone means "no sets", although PickRows is still 2 and the other
    // cells are filled.
    t.state.PickGrid.at(1, 1) = 0;
    PrintHCD(t.app, {QStringLiteral(" 52"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")});
    QCOMPARE(t.dialogs.messages, QList<int>{1});
    QVERIFY(t.dialogs.questions.isEmpty());
    QVERIFY(t.printer.documents.empty());
}

void TestHotColdPrintout::declined()
{
    TestApp t;
    twoSetsOfSix(t);
    t.dialogs.answerQuestions({false});
    PrintHCD(t.app, {QStringLiteral(" 52"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")});
    // The question was asked, so it is the answer that stops the printing.
    QCOMPARE(t.dialogs.questions, QList<int>{1});
    QVERIFY(t.printer.documents.empty());
}

QTEST_MAIN(TestHotColdPrintout)
#include "tst_hotcoldprintout.moc"

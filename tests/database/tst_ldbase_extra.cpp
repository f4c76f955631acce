// The database window with a game of extra balls: their boxes after the main numbers,
// their columns in the records grid, and the setup row that chooses them.
#include "LDbaseDriver.h"

#include "core/GameShape.h"
#include "core/Names.h"

#include <QComboBox>

Q_DECLARE_METATYPE(GameShape)

namespace {

// Records of a 5/50 + 2/12 game on consecutive Wednesdays: record r holds r .. r + 4
// and the stars r % 12 + 1 and 12.
void loadStars(LDbaseDriver& d, int count)
{
    Fixtures::DrawRecords records = Fixtures::weeklyDraws(count, 5, 50);
    for (int r = 1; r <= count; ++r) {
        auto& numbers = records[std::size_t(r - 1)].second;
        numbers.resize(5);
        numbers.push_back(r % 12 + 1);
        numbers.push_back(12);
    }
    d.t.loadRecords(5, 50, records);
    Game::setShape(d.t.state, {5, 50, 2, 12});
}

EntryBox* extraBox(const LDbaseDriver& d, int i)
{
    return d.find<EntryBox>(QStringLiteral("DExtraIn_%1").arg(i));
}

QColor background(QWidget* box)
{
    return box->palette().color(QPalette::Base);
}

// Records of a 6/49 game with a bonus on consecutive Wednesdays: record r holds r .. r + 5
// and the bonus r + 6.
void loadBonusGame(LDbaseDriver& d, int count)
{
    Fixtures::DrawRecords records = Fixtures::weeklyDraws(count, 7, 49);
    d.t.loadRecords(6, 49, records);
    Game::setShape(d.t.state, {6, 49, 1, 0});
}

// Ball n of the second drum 1..12 as loadStars draws it over `count` records: r % 12 + 1
// for every record r, and 12 in all of them.
int starCount(int n, int count)
{
    int times = n == 12 ? count : 0;
    for (int r = 1; r <= count; ++r)
        times += r % 12 + 1 == n;
    return times;
}

// The background of grid cell (row, col), unset where the grid's own colours show.
QVariant cellBackground(const TextGrid* g, int row, int col)
{
    return g->model()->index(row - 1, col - g->fixedCols()).data(Qt::BackgroundRole);
}

QRect area(const LDbaseDriver& d, const char* name)
{
    return d.find<QWidget>(QString::fromLatin1(name))->geometry();
}

} // namespace

class TestLDbaseExtra : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boxesAndColumnsOfTheirOwn();
    void typedAndAddedByKeys();
    void checkedAgainstTheirOwnRange();
    void correctLoadsThem();
    void setupChoosesTheGame_data();
    void setupChoosesTheGame();
    void secondDrumChosen();
    void setupLockedWhileRecordsExist();
    void secondDrumCountedApart();
    void bonusCountedUnderItsNumbers();
    void countGridsFitTheWindow_data();
    void countGridsFitTheWindow();
    void countsFollowTheGameChosen();
};

void TestLDbaseExtra::boxesAndColumnsOfTheirOwn()
{
    LDbaseDriver d;
    loadStars(d, 3);
    d.open();

    for (int i = 0; i < 10; ++i)
        QCOMPARE(d.box(i)->isVisible(), i < 5);
    for (int i = 0; i < Game::MaxExtra; ++i)
        QCOMPARE(extraBox(d, i)->isVisible(), i < 2);
    // Right after the last main box, in a colour the main boxes do not have.
    QCOMPARE(extraBox(d, 0)->geometry().left(), d.box(4)->geometry().right() + 1);
    QVERIFY(background(extraBox(d, 0)) != background(d.box(0)));
    QCOMPARE(background(d.box(0)), QColor(128, 255, 128));

    TextGrid* g = d.grid();
    QCOMPARE(g->cols(), 9);
    QCOMPARE(g->width(), Twips::toPixels(9 * 600 + 1340));
    QCOMPARE(d.gridRow(0), QStringList({"Record", "Date", " 1", " 2", " 3", " 4", " 5", "E1", "E2"}));
    QCOMPARE(d.gridRow(1),
             QStringList({"   3", d.us(QDate(2026, 1, 21)), "  3", "  4", "  5", "  6", "  7", "  4", " 12"}));
    const QModelIndex mainCell = g->model()->index(0, 5);  // column 6: main number 5
    const QModelIndex extraCell = g->model()->index(0, 6); // column 7: the first star
    QVERIFY(!mainCell.data(Qt::BackgroundRole).isValid());
    QVERIFY(extraCell.data(Qt::BackgroundRole).isValid());
    // Every row of the column, also the ones past the records.
    QCOMPARE(g->model()->index(20, 6).data(Qt::BackgroundRole), extraCell.data(Qt::BackgroundRole));
    QVERIFY(extraCell.data(Qt::ForegroundRole).isValid());
    QCOMPARE(d.find<EntryBox>("ExtraNum")->text(), QString(" 2"));
    QCOMPARE(d.find<QComboBox>("ExtraDrum")->currentIndex(), 1);
    QCOMPARE(d.find<EntryBox>("ExtraHigh")->text(), QString("12"));
}

// Enter walks the main boxes, then the extra balls, then presses Add Record.
void TestLDbaseExtra::typedAndAddedByKeys()
{
    LDbaseDriver d;
    loadStars(d, 3);
    d.open();
    d.box(0)->setFocus();
    for (const char* n : {"8", "19", "23", "41", "50", "3", "3"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(n));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), d.find<QWidget>("DCalc"));
    // Two equal stars.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(d.t.dialogs.messages, QList<int>{Msg::DuplicateExtraBalls});
    QCOMPARE(d.t.state.NumRecs, qint16(3));

    d.typeInto(extraBox(d, 1), QStringLiteral("8"));
    QTest::keyClick(extraBox(d, 1), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(d.t.state.NumRecs, qint16(4));
    QCOMPARE(d.record(4), (QList<int>{8, 19, 23, 41, 50}));
    QCOMPARE(d.t.state.DrawData.at(4, 7), Cell::integer(3));
    QCOMPARE(d.t.state.DrawData.at(4, 8), Cell::integer(8));
    QCOMPARE(d.gridRow(1).mid(7), QStringList({"  3", "  8"}));
    QCOMPARE(extraBox(d, 0)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), d.box(0));
}

void TestLDbaseExtra::checkedAgainstTheirOwnRange()
{
    LDbaseDriver d;
    loadStars(d, 3);
    d.open();
    d.typeRow({"8", "19", "23", "41", "50"});
    d.typeInto(extraBox(d, 0), QStringLiteral("13"));
    d.typeInto(extraBox(d, 1), QStringLiteral("2"));
    d.click("DCalc");
    QCOMPARE(d.t.dialogs.messages, QList<int>{Msg::ExtraBallTooHigh});
    QCOMPARE(d.t.dialogs.messageTexts.last(), QString("Correct: extra ball 13 is higher than allowed in Draw."));
    QCOMPARE(d.t.state.NumRecs, qint16(3));
    // The row stays as typed, to be mended.
    QCOMPARE(extraBox(d, 0)->text(), QString("13"));
}

void TestLDbaseExtra::correctLoadsThem()
{
    LDbaseDriver d;
    loadStars(d, 5);
    d.t.nav.registered << QStringLiteral("InRecNum");
    d.t.nav.runModal = [&d](const QString&) {
        d.t.state.RecMode = RecTask::Correct;
        d.t.state.RecNum = 3;
    };
    d.open();
    d.click("DCorrectRec");
    QCOMPARE(extraBox(d, 0)->text(), QString("4"));
    QCOMPARE(extraBox(d, 1)->text(), QString("12"));
    d.typeInto(extraBox(d, 1), QStringLiteral("9"));
    d.click("DCalc");
    QCOMPARE(d.t.dialogs.messages, QList<int>{});
    QCOMPARE(d.t.state.DrawData.at(3, 7), Cell::integer(4));
    QCOMPARE(d.t.state.DrawData.at(3, 8), Cell::integer(9));
    QCOMPARE(d.gridRow(3).mid(7), QStringList({"  4", "  9"}));
}

// The extra-ball count of an empty 6/49 database: the boxes and columns it gives, or the
// message that says how many fit.
void TestLDbaseExtra::setupChoosesTheGame_data()
{
    QTest::addColumn<int>("picks");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("extra");
    QTest::newRow("a bonus") << 6 << "1" << QList<int>{} << " 1" << 1;
    QTest::newRow("three supplementaries") << 6 << "3" << QList<int>{} << " 3" << 3;
    QTest::newRow("none") << 6 << "0" << QList<int>{} << " 0" << 0;
    QTest::newRow("four") << 6 << "4" << QList<int>{Msg::ExtraCountRange} << " 0" << 0;
    QTest::newRow("nine picks leave room for one") << 9 << "2" << QList<int>{Msg::ExtraCountRange} << " 0" << 0;
    QTest::newRow("ten picks leave none") << 10 << "1" << QList<int>{Msg::ExtraCountRange} << " 0" << 0;
}

void TestLDbaseExtra::setupChoosesTheGame()
{
    QFETCH(int, picks);
    QFETCH(QString, typed);
    QFETCH(QList<int>, messages);
    QFETCH(QString, shown);
    QFETCH(int, extra);
    LDbaseDriver d;
    d.t.state.NumCols = qint16(picks + 2);
    d.open();
    auto* count = d.find<EntryBox>("ExtraNum");
    d.typeInto(count, typed);
    QTest::keyClick(count, Qt::Key_Return);

    QCOMPARE(d.t.dialogs.messages, messages);
    if (!messages.isEmpty())
        QCOMPARE(d.t.dialogs.messageTexts.first().left(19),
                 QStringLiteral("Must be from 0 to %1").arg(Game::maxExtra(picks)).left(19));
    QCOMPARE(count->text(), shown);
    QCOMPARE(Game::shapeOf(d.t.state), (GameShape{picks, 49, extra, 0}));
    QCOMPARE(d.grid()->cols(), picks + 2 + extra);
    for (int i = 0; i < Game::MaxExtra; ++i)
        QCOMPARE(extraBox(d, i)->isVisible(), i < extra);
    if (extra > 0)
        QCOMPARE(d.grid()->text(0, picks + 2), QString("B1"));
    QCOMPARE(d.find<QComboBox>("ExtraDrum")->isEnabled(), extra > 0);
}

void TestLDbaseExtra::secondDrumChosen()
{
    LDbaseDriver d;
    d.t.state.NumCols = 7;
    d.t.state.HighNum = 50;
    d.open();
    d.typeInto(d.find<EntryBox>("ExtraNum"), QStringLiteral("2"));
    auto* drum = d.find<QComboBox>("ExtraDrum");
    QTest::keyClick(d.find<EntryBox>("ExtraNum"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), drum);
    QTest::keyClick(drum, Qt::Key_Down);
    // The range box takes the focus, and the first key replaces what it proposes.
    auto* range = d.find<EntryBox>("ExtraHigh");
    QCOMPARE(QApplication::focusWidget(), range);
    QVERIFY(range->isEnabled());
    QTest::keyClicks(range, QStringLiteral("12"));
    QTest::keyClick(range, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d.box(0));
    QCOMPARE(Game::shapeOf(d.t.state), (GameShape{5, 50, 2, 12}));
    QCOMPARE(d.gridRow(0).mid(7), QStringList({"E1", "E2"}));

    d.typeInto(range, QStringLiteral("61"));
    QTest::keyClick(range, Qt::Key_Return);
    QCOMPARE(d.t.dialogs.messages, QList<int>{Msg::HighRange});
    QCOMPARE(range->text(), QString("12"));

    // Back to the main drum: a bonus, the range box out of use.
    drum->setFocus();
    QTest::keyClick(drum, Qt::Key_Up);
    QCOMPARE(Game::shapeOf(d.t.state), (GameShape{5, 50, 2, 0}));
    QVERIFY(!range->isEnabled());
    QCOMPARE(d.gridRow(0).mid(7), QStringList({"B1", "B2"}));
}

void TestLDbaseExtra::setupLockedWhileRecordsExist()
{
    LDbaseDriver d;
    loadStars(d, 2);
    d.open();
    auto* count = d.find<EntryBox>("ExtraNum");
    d.typeInto(count, QStringLiteral("1"));
    QTest::keyClick(count, Qt::Key_Return);
    auto* drum = d.find<QComboBox>("ExtraDrum");
    QTest::keyClick(drum, Qt::Key_Up);
    auto* range = d.find<EntryBox>("ExtraHigh");
    d.typeInto(range, QStringLiteral("10"));
    QTest::keyClick(range, Qt::Key_Return);

    QCOMPARE(d.t.dialogs.messages, (QList<int>{Msg::RecordsExist, Msg::RecordsExist, Msg::RecordsExist}));
    QCOMPARE(Game::shapeOf(d.t.state), (GameShape{5, 50, 2, 12}));
    QCOMPARE(count->text(), QString(" 2"));
    QCOMPARE(drum->currentIndex(), 1);
    QCOMPARE(range->text(), QString("12"));
    QCOMPARE(d.grid()->cols(), 9);
}

// The second drum's balls have a grid of their own; the main numbers' counts, and the
// top numbers, count the main numbers only.
void TestLDbaseExtra::secondDrumCountedApart()
{
    LDbaseDriver d;
    loadStars(d, 30);
    d.open();
    TextGrid* drum = d.grid("DExtraGrid_0");
    QVERIFY(drum->isVisible());
    QVERIFY(!d.shows(QStringLiteral("DExtraGrid_1")));
    QStringList headings{"2nd drum"};
    QStringList counts{"drawn"};
    for (int n = 1; n <= 20; ++n) {
        headings << (n <= 12 ? Str(n) : QString());
        counts << (n <= 12 ? QString::number(starCount(n, 30)) : QString());
    }
    QCOMPARE(d.gridRow(0, "DExtraGrid_0"), headings);
    QCOMPARE(d.gridRow(1, "DExtraGrid_0"), counts);
    // Main number 12 is in records 8 .. 12, though star 12 is in every record.
    QCOMPARE(d.grid("DGrid2")->text(1, 11), QString("5"));
    QVERIFY(!d.find<QLabel>("Label4")->text().contains(" 12  "));
    // Past the drum's range the cells keep the grid's own colours.
    QVERIFY(cellBackground(drum, 1, 12).isValid());
    QVERIFY(!cellBackground(drum, 1, 13).isValid());

    // Draws since: star 12 is in the newest record, star 1 last in record 24, star 8 in
    // record 19.
    QTest::mouseClick(d.find<QCheckBox>("WhichCnt"), Qt::LeftButton);
    QCOMPARE(d.gridRow(1, "DExtraGrid_0").mid(0, 13),
             QStringList({"since", "6", "5", "4", "3", "2", "1", "0", "11", "10", "9", "8", "0"}));

    // An added record counts at once.
    QTest::mouseClick(d.find<QCheckBox>("WhichCnt"), Qt::LeftButton);
    d.typeRow({"1", "2", "3", "4", "5"});
    d.typeInto(extraBox(d, 0), QStringLiteral("5"));
    d.typeInto(extraBox(d, 1), QStringLiteral("6"));
    d.click("DCalc");
    QCOMPARE(d.t.dialogs.messages, QList<int>{});
    QCOMPARE(drum->text(1, 5), QString::number(starCount(5, 30) + 1));
    QCOMPARE(drum->text(1, 6), QString::number(starCount(6, 30) + 1));
    QCOMPARE(drum->text(1, 12), QString::number(starCount(12, 30)));
}

// A bonus comes from the main drum: its counts stand in a row of their own under the
// same numbers, apart from the main numbers' counts.
void TestLDbaseExtra::bonusCountedUnderItsNumbers()
{
    LDbaseDriver d;
    loadBonusGame(d, 30);
    d.open();
    for (const char* name : {"DGrid2", "DGrid3", "DGrid4"})
        QCOMPARE(d.grid(name)->rows(), 3);
    for (int k = 0; k < 3; ++k)
        QVERIFY(!d.shows(QStringLiteral("DExtraGrid_%1").arg(k)));
    // 7 is a main number of records 2 .. 7 and the bonus of record 1; bonuses run 7 .. 36.
    TextGrid* first = d.grid("DGrid2");
    QCOMPARE(first->text(1, 6), QString("6"));
    QCOMPARE(first->text(2, 6), QString("1"));
    QCOMPARE(first->text(2, 0), QString("0"));
    QCOMPARE(d.gridRow(2, "DGrid4").mid(7), QStringList({"0", "0", "", "", "", "", "", "", "", "", "", "", ""}));
    QVERIFY(cellBackground(first, 2, 0).isValid());
    QVERIFY(!cellBackground(first, 1, 0).isValid());
    QVERIFY(!cellBackground(d.grid("DGrid4"), 2, 9).isValid());

    QTest::mouseClick(d.find<QCheckBox>("WhichCnt"), Qt::LeftButton);
    QCOMPARE(first->text(2, 0), QString("30"));            // never a bonus
    QCOMPARE(d.grid("DGrid3")->text(2, 15), QString("0")); // 36, the newest bonus
    QCOMPARE(d.grid("DGrid3")->text(2, 14), QString("1"));
}

// However many count rows the extra balls need, everything stays inside the window in
// its order and the records grid keeps records to show;
// without extra balls the layout is the one it always was.
void TestLDbaseExtra::countGridsFitTheWindow_data()
{
    QTest::addColumn<GameShape>("shape");
    QTest::addColumn<int>("drumGrids");
    QTest::addColumn<int>("recordsShown");
    QTest::newRow("6/49") << GameShape{6, 49, 0, 0} << 0 << 8;
    QTest::newRow("6/49 + bonus") << GameShape{6, 49, 1, 0} << 0 << 5;
    QTest::newRow("5/50 + 2/12") << GameShape{5, 50, 2, 12} << 1 << 6;
    QTest::newRow("7/35 + 1/20: one full grid") << GameShape{7, 35, 1, 20} << 1 << 6;
    QTest::newRow("5/47 + 1/27") << GameShape{5, 47, 1, 27} << 2 << 4;
    QTest::newRow("1/9 + 3/60: the widest drum") << GameShape{1, 9, 3, 60} << 3 << 2;
}

void TestLDbaseExtra::countGridsFitTheWindow()
{
    QFETCH(GameShape, shape);
    QFETCH(int, drumGrids);
    QFETCH(int, recordsShown);
    LDbaseDriver d;
    d.t.loadRecords(shape.picks, shape.high, Fixtures::weeklyDraws(40, shape.picks, shape.high));
    Game::setShape(d.t.state, shape);
    d.open();

    QList<QRect> column{area(d, "DGrid1"), area(d, "Label4"), area(d, "DGrid2"), area(d, "DGrid3"), area(d, "DGrid4")};
    QCOMPARE(area(d, "WhichCnt").top(), area(d, "Label4").top());
    for (int k = 0; k < 3; ++k) {
        const QString name = QStringLiteral("DExtraGrid_%1").arg(k);
        QCOMPARE(d.shows(name), k < drumGrids);
        if (k < drumGrids)
            column << d.find<TextGrid>(name)->geometry();
    }
    for (int i = 1; i < column.size(); ++i)
        QVERIFY2(column[i - 1].bottom() < column[i].top(), qPrintable(QString::number(i)));
    QVERIFY(column.last().bottom() < d.w->height());
    for (const QRect& r : column)
        QVERIFY(r.right() < d.w->width());
    QVERIFY(d.grid()->viewport()->height() >= recordsShown * d.grid()->rowHeight(1));
    if (!shape.hasExtra()) {
        QCOMPARE(area(d, "DGrid1").height(), Twips::toPixels(4260 - 2010));
        QCOMPARE(area(d, "Label4").top(), Twips::toPixels(4320));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(area(d, i == 0   ? "DGrid2"
                             : i == 1 ? "DGrid3"
                                      : "DGrid4"),
                     Twips::rect(60, 4620 + i * 570, 8830, 510));
    }
}

// On an empty database the counts change with the game the setup chooses, back to the
// plain layout when the extra balls go.
void TestLDbaseExtra::countsFollowTheGameChosen()
{
    LDbaseDriver d;
    d.t.state.NumCols = 7;
    d.t.state.HighNum = 50;
    d.open();
    const QRect plain = area(d, "DGrid2");
    auto* count = d.find<EntryBox>("ExtraNum");
    d.typeInto(count, QStringLiteral("2"));
    QTest::keyClick(count, Qt::Key_Return);
    QCOMPARE(d.grid("DGrid2")->rows(), 3);
    QCOMPARE(d.grid("DGrid2")->text(2, 0), QString("0"));

    auto* drum = d.find<QComboBox>("ExtraDrum");
    QTest::keyClick(drum, Qt::Key_Down);
    auto* range = d.find<EntryBox>("ExtraHigh");
    QTest::keyClicks(range, QStringLiteral("30"));
    QTest::keyClick(range, Qt::Key_Return);
    QCOMPARE(d.grid("DGrid2")->rows(), 2);
    QVERIFY(d.grid("DExtraGrid_1")->isVisible());
    QCOMPARE(d.gridRow(0, "DExtraGrid_1").mid(9, 3), QStringList({" 29", " 30", ""}));
    QCOMPARE(d.grid("DExtraGrid_1")->text(1, 10), QString("0"));
    QVERIFY(area(d, "DGrid2").top() < plain.top());

    // Ten picks leave no room for extra balls.
    auto* picks = d.find<EntryBox>("NumCol");
    d.typeInto(picks, QStringLiteral("10"));
    QTest::keyClick(picks, Qt::Key_Return);
    QCOMPARE(d.t.dialogs.messages, QList<int>{});
    QCOMPARE(Game::shapeOf(d.t.state).extra, 0);
    QVERIFY(!d.shows(QStringLiteral("DExtraGrid_0")));
    QCOMPARE(area(d, "DGrid2"), plain);
    QCOMPARE(count->text(), QString(" 0"));
}

QTEST_MAIN(TestLDbaseExtra)
#include "tst_ldbase_extra.moc"

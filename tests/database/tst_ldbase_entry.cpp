#include "LDbaseDriver.h"

#include <QSignalSpy>

class TestLDbaseEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithCaptionAndLayout();
    void addRecordChecks_data();
    void addRecordChecks();
    void recordLimit_data();
    void recordLimit();
    void addShowsNewestFirstAndResetsNewRow();
    void earlierDateIsAppendedLast();
    void gridGrowsBeforeItRunsOut();
    void nextDrawDate_data();
    void nextDrawDate();
    void tickedDayTakesEffectOnNextAdd();
    void emptyDatabaseStartsToday();
    void dateBoxLeaveCheck();
    void enterWalksTheNewRow();
};

void TestLDbaseEntry::opensWithCaptionAndLayout()
{
    LDbaseDriver d;
    d.weeklyRecords(3, 4, 40);
    LDbase& w = d.open();

    QCOMPARE(d.t.nav.caption, QString(" View and Edit Database Records"));
    QCOMPARE(w.size(), Twips::size(9480, 6405));
    QCOMPARE(d.find<EntryBox>("NumCol")->text(), QString(" 4"));
    QCOMPARE(d.find<EntryBox>("HighNum")->text(), QString("40"));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(d.box(i)->isVisible(), i < 4);

    TextGrid* g = d.grid();
    QCOMPARE(g->cols(), 6);
    QCOMPARE(g->rows(), 3 + 24);
    QCOMPARE(d.t.state.CGridRows, qint16(27));
    QCOMPARE(d.gridRow(0), QStringList({"Record", "Date", " 1", " 2", " 3", " 4"}));
    QCOMPARE(g->colWidth(0), 900);
    QCOMPARE(g->colWidth(1), 1320);
    QCOMPARE(g->colWidth(5), 580);
    QCOMPARE(g->width(), Twips::toPixels(6 * 600 + 1340));
    // Newest first, numbers right-justified.
    QCOMPARE(d.gridRow(1), QStringList({"   3", d.us(QDate(2026, 1, 21)), "  3", "  4", "  5", "  6"}));
    QCOMPARE(d.gridRow(3).first(), QString("   1"));
    QCOMPARE(d.find<QCheckBox>("Duponoff")->isChecked(), false);
    QCOMPARE(d.find<QCheckBox>("WhichCnt")->isChecked(), true);
    QCOMPARE(d.find<QLabel>("InNew")->text(), QString("New"));
}

// Each row: the numbers typed into the visible boxes (6 picks, range 49), whether
// duplicates are allowed, the date typed (empty keeps the proposed date), the messages
// shown, and whether the record was stored.
void TestLDbaseEntry::addRecordChecks_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<bool>("allowDup");
    QTest::addColumn<QString>("typedDate");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<bool>("stored");

    const QStringList good{"5", "12", "18", "30", "41", "48"};
    QTest::newRow("first box empty") << QStringList{"", "12", "18", "30", "41", "48"} << false << "" << QList<int>{36} << false;
    QTest::newRow("first box 0") << QStringList{"0", "12", "18", "30", "41", "48"} << false << "" << QList<int>{36} << false;
    QTest::newRow("duplicates refused") << QStringList{"5", "5", "12", "30", "41", "48"} << false << "" << QList<int>{37} << false;
    QTest::newRow("duplicates allowed") << QStringList{"5", "5", "12", "30", "41", "48"} << true << "" << QList<int>{} << true;
    QTest::newRow("missing number") << QStringList{"5", "12", "", "30", "41", "48"} << false << "" << QList<int>{29} << false;
    QTest::newRow("too high") << QStringList{"5", "12", "18", "61", "41", "48"} << false << "" << QList<int>{5} << false;
    QTest::newRow("first bad box wins") << QStringList{"5", "50", "", "0", "41", "48"} << false << "" << QList<int>{5} << false;
    QTest::newRow("zero in a later box") << QStringList{"5", "12", "0", "30", "41", "48"} << false << "" << QList<int>{6} << false;
    QTest::newRow("invalid date") << good << false << "13/45/2026" << QList<int>{30, 8} << false;
    QTest::newRow("good row") << good << false << "" << QList<int>{} << true;
}

void TestLDbaseEntry::addRecordChecks()
{
    QFETCH(QStringList, numbers);
    QFETCH(bool, allowDup);
    QFETCH(QString, typedDate);
    QFETCH(QList<int>, messages);
    QFETCH(bool, stored);

    LDbaseDriver d;
    d.weeklyRecords(3);
    d.flagDays({4});
    d.open();
    if (allowDup)
        QTest::mouseClick(d.find<QCheckBox>("Duponoff"), Qt::LeftButton);
    d.typeRow(numbers);
    // A bad date keeps the focus in the date box, so it is typed last.
    if (!typedDate.isEmpty())
        d.typeDate(typedDate);
    d.click("DCalc");

    QCOMPARE(d.t.dialogs.messages, messages);
    QCOMPARE(d.t.state.NumRecs, qint16(stored ? 4 : 3));
    // Only a stored record changes the database.
    QCOMPARE(d.t.state.DbChanged, qint16(stored ? 1 : 0));
    if (messages == QList<int>{5}) {
        QVERIFY(d.t.dialogs.messageTexts.first().contains(numbers.contains("61") ? "61" : "50"));
    }
    if (!stored) {
        // The row stays as typed for mending.
        for (int i = 0; i < numbers.size(); ++i)
            QCOMPARE(d.box(i)->text(), numbers[i]);
    } else {
        QCOMPARE(d.record(4), QList<int>({5, allowDup ? 5 : 12, allowDup ? 12 : 18, 30, 41, 48}));
    }
}

void TestLDbaseEntry::recordLimit_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<int>("after");
    QTest::newRow("2000th record is added") << 1999 << QList<int>{} << 2000;
    QTest::newRow("none past 2000") << 2000 << QList<int>{45} << 2000;
    QTest::newRow("none to a file already over") << 2001 << QList<int>{45} << 2001;
}

void TestLDbaseEntry::recordLimit()
{
    QFETCH(int, loaded);
    QFETCH(QList<int>, messages);
    QFETCH(int, after);

    LDbaseDriver d;
    d.weeklyRecords(loaded);
    d.open();
    d.typeRow({"1", "2", "3", "4", "5", "6"});
    d.click("DCalc");
    QCOMPARE(d.t.dialogs.messages, messages);
    QCOMPARE(int(d.t.state.NumRecs), after);
}

void TestLDbaseEntry::addShowsNewestFirstAndResetsNewRow()
{
    LDbaseDriver d;
    d.weeklyRecords(5);
    d.flagDays({4, 7}); // Wednesday and Saturday
    d.open();
    const QDate last = d.recordDate(5);
    QCOMPARE(d.date()->text(), d.us(last.addDays(3)));

    d.typeRow({"7", "23", "41", "3", "18", "30"});
    d.click("DCalc");

    QVERIFY(d.t.dialogs.messages.isEmpty());
    QCOMPARE(d.t.state.NumRecs, qint16(6));
    QCOMPARE(d.recordDate(6), last.addDays(3));
    QCOMPARE(int(numericValue(d.t.state.DrawData.at(6, 0))), 6);
    QCOMPARE(d.gridRow(1), QStringList({"   6", d.us(last.addDays(3)), "  7", " 23", " 41", "  3", " 18", " 30"}));
    QCOMPARE(d.date()->text(), d.us(last.addDays(7))); // Saturday -> Wednesday
    for (int i = 0; i < 6; ++i)
        QVERIFY(d.box(i)->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), d.box(0));
    // The counts follow the new record.
    QCOMPARE(d.grid("DGrid3")->text(1, 2), QString::number(d.t.state.NumStat.at(23, 1)));
    QCOMPARE(d.t.state.NumStat.at(41, 1), qint16(1));
}

void TestLDbaseEntry::earlierDateIsAppendedLast()
{
    LDbaseDriver d;
    d.weeklyRecords(4);
    d.open();
    const QDate early(2025, 12, 3);
    d.typeDate(d.us(early));
    d.typeRow({"1", "2", "3", "4", "5", "6"});
    d.click("DCalc");
    QCOMPARE(d.t.state.NumRecs, qint16(5));
    QCOMPARE(d.recordDate(5), early);
    QCOMPARE(d.gridRow(1).mid(0, 2), QStringList({"   5", d.us(early)}));
}

void TestLDbaseEntry::gridGrowsBeforeItRunsOut()
{
    LDbaseDriver d;
    d.flagDays({4});
    d.open();
    QCOMPARE(d.t.state.CGridRows, qint16(24));
    for (int n = 1; n <= 21; ++n) {
        d.typeRow({"1", "2", "3", "4", "5", "6"});
        d.click("DCalc");
        QCOMPARE(d.t.state.NumRecs, qint16(n));
        // Twenty adds fit; the 21st finds 4 spare rows and lays the grid out anew first.
        QCOMPARE(d.t.state.CGridRows, qint16(n <= 20 ? 24 : 44));
        QCOMPARE(d.grid()->rows(), int(d.t.state.CGridRows));
    }
    QVERIFY(d.t.dialogs.messages.isEmpty());
}

void TestLDbaseEntry::nextDrawDate_data()
{
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QDate>("next");
    const QDate wed(2026, 3, 4);
    const QDate sat(2026, 3, 7);
    QTest::newRow("Wed to Sat") << wed << QList<int>{4, 7} << sat;
    QTest::newRow("Sat to next Wed") << sat << QList<int>{4, 7} << sat.addDays(4);
    QTest::newRow("one day a week") << wed << QList<int>{4} << wed.addDays(7);
    QTest::newRow("Sat, no day ticked") << sat << QList<int>{} << sat;
    QTest::newRow("Wed, no day ticked") << wed << QList<int>{} << sat;
    // No date after the last storable one: the box stays empty.
    QTest::newRow("last storable day") << QDate(9999, 12, 31) << QList<int>{4, 7} << QDate();
}

void TestLDbaseEntry::nextDrawDate()
{
    QFETCH(QDate, last);
    QFETCH(QList<int>, days);
    QFETCH(QDate, next);

    LDbaseDriver d;
    d.t.loadRecords(6, 49, {{last.addDays(-7), {1, 2, 3, 4, 5, 6}}, {last, {7, 8, 9, 10, 11, 12}}});
    for (int day : days)
        d.t.state.DbSetup.at(day, 1) = Cell::integer(static_cast<qint16>(day));
    d.open();
    QCOMPARE(d.date()->text(), d.us(next));
    for (int i = 0; i < 7; ++i)
        QCOMPARE(d.find<QCheckBox>(QStringLiteral("DaysofWeek_%1").arg(i))->isChecked(), days.contains(i + 1));
}

void TestLDbaseEntry::tickedDayTakesEffectOnNextAdd()
{
    LDbaseDriver d;
    d.t.loadRecords(6, 49, {{QDate(2026, 3, 4), {1, 2, 3, 4, 5, 6}}}); // a Wednesday
    d.flagDays({4});
    d.open();
    QCOMPARE(d.date()->text(), d.us(QDate(2026, 3, 11)));
    QTest::mouseClick(d.find<QCheckBox>("DaysofWeek_5"), Qt::LeftButton); // Fri
    QCOMPARE(numericValue(d.t.state.DbSetup.at(6, 1)), 6.0);
    QCOMPARE(d.date()->text(), d.us(QDate(2026, 3, 11))); // not recomputed yet
    d.typeDate(d.us(QDate(2026, 3, 11)));
    d.typeRow({"1", "2", "3", "4", "5", "6"});
    d.click("DCalc");
    QCOMPARE(d.date()->text(), d.us(QDate(2026, 3, 13)));
    QTest::mouseClick(d.find<QCheckBox>("DaysofWeek_3"), Qt::LeftButton); // Wed off
    QCOMPARE(numericValue(d.t.state.DbSetup.at(4, 1)), 0.0);
}

void TestLDbaseEntry::emptyDatabaseStartsToday()
{
    LDbaseDriver d;
    d.t.clock.day = QDate(2026, 12, 15); // a Tuesday
    d.flagDays({7});
    d.open();
    QCOMPARE(d.date()->text(), d.us(QDate(2026, 12, 15)));
    QVERIFY(d.find<QCheckBox>("DaysofWeek_2")->isChecked());
    QCOMPARE(numericValue(d.t.state.DbSetup.at(3, 1)), 3.0);
    QCOMPARE(numericValue(d.t.state.DbSetup.at(7, 1)), 7.0); // flags already set stay set
    QCOMPARE(d.grid()->text(1, 0), QString());
}

void TestLDbaseEntry::dateBoxLeaveCheck()
{
    LDbaseDriver d;
    d.weeklyRecords(2);
    d.open();
    d.typeDate("1/2/2027");
    QTest::keyClick(d.date(), Qt::Key_Tab);
    QVERIFY(d.t.dialogs.messages.isEmpty());
    QCOMPARE(d.date()->text(), QString("1/2/2027"));

    d.typeDate("02/30/2027x");
    QCOMPARE(d.t.feedback.beeps, 1); // the letter is dropped
    QTest::keyClick(d.date(), Qt::Key_Tab);
    QCOMPARE(d.t.dialogs.messages, QList<int>{30});
    QVERIFY(d.t.dialogs.messageTexts.first().endsWith(d.us(d.t.dialogs.today)));
    QCOMPARE(QApplication::focusWidget(), d.date());
    QCOMPARE(d.date()->text(), QString("02/30/2027"));
}

void TestLDbaseEntry::enterWalksTheNewRow()
{
    LDbaseDriver d;
    d.weeklyRecords(2, 3, 49);
    d.open();
    d.date()->setFocus();
    QTest::keyClick(d.date(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d.box(0));
    QTest::keyClicks(d.box(0), "12");
    QTest::keyClick(d.box(0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d.box(1));
    QTest::keyClick(d.box(1), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d.box(2));
    QTest::keyClick(d.box(2), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d.find<QPushButton>("DCalc"));
    QCOMPARE(d.box(0)->text(), QString("12"));
}

QTEST_MAIN(TestLDbaseEntry)
#include "tst_ldbase_entry.moc"

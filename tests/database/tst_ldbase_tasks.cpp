#include "LDbaseDriver.h"

#include "database/InRecNum.h"

#include <QTimer>

// The record dialog is played by the navigator hook: it answers with a task and a number.
struct TaskDriver : LDbaseDriver {
    qint16 offered = -1; // ClickedRec when the dialog opened

    void answer(int mode, int recNum)
    {
        t.nav.registered << QStringLiteral("InRecNum");
        t.nav.runModal = [this, mode, recNum](const QString&) {
            offered = t.state.ClickedRec;
            t.state.RecMode = static_cast<qint16>(recNum == 0 ? 0 : mode);
            t.state.RecNum = static_cast<qint16>(recNum);
            t.state.ClickedRec = 0;
        };
    }

    void runTask(int mode, int recNum)
    {
        answer(mode, recNum);
        click("DCorrectRec");
    }

    bool tasksHidden() const
    {
        return find<QPushButton>("DGraphs")->isHidden() && find<QPushButton>("DDeleteAll")->isHidden()
            && find<QPushButton>("DCorrectRec")->isHidden();
    }
    bool tasksShown() const
    {
        return !find<QPushButton>("DGraphs")->isHidden() && !find<QPushButton>("DDeleteAll")->isHidden()
            && !find<QPushButton>("DCorrectRec")->isHidden();
    }

    // Record numbers 1 .. NumRecs in column 0 and dates ascending.
    bool inDateOrder() const
    {
        for (int r = 1; r <= t.state.NumRecs; ++r) {
            if (int(numericValue(t.state.DrawData.at(r, 0))) != r)
                return false;
            if (r > 1 && recordDate(r - 1) > recordDate(r))
                return false;
        }
        return true;
    }
};

class TestLDbaseTasks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void correctRecordNeedsRecords();
    void dialogOutcomes_data();
    void dialogOutcomes();
    void clickedRowIsOffered();
    void realDialogStartsCorrection();
    void correctMovesRecordByDate();
    void correctChecks_data();
    void correctChecks();
    void insertBeforeAll();
    void insertAtTheLimit();
    void deleteRecords_data();
    void deleteRecords();
    void sortRestoresDateOrder();
};

void TestLDbaseTasks::correctRecordNeedsRecords()
{
    TaskDriver d;
    d.open();
    d.runTask(1, 1);
    QCOMPARE(d.t.dialogs.messages, QList<int>{18});
    QVERIFY(d.t.nav.openedModal.isEmpty());
}

void TestLDbaseTasks::dialogOutcomes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("recNum");
    QTest::addColumn<QList<int>>("messages");
    QTest::newRow("cancelled or 0") << 1 << 0 << QList<int>{};
    QTest::newRow("no such record") << 1 << 11 << QList<int>{41};
    QTest::newRow("no such record to delete") << 3 << 11 << QList<int>{41};
}

void TestLDbaseTasks::dialogOutcomes()
{
    QFETCH(int, mode);
    QFETCH(int, recNum);
    QFETCH(QList<int>, messages);

    TaskDriver d;
    d.weeklyRecords(10);
    d.open();
    d.runTask(mode, recNum);
    QCOMPARE(d.t.nav.openedModal, QStringList{"InRecNum"});
    QCOMPARE(d.t.dialogs.messages, messages);
    QCOMPARE(d.t.state.RecMode, qint16(0));
    QCOMPARE(d.t.state.RecNum, qint16(0));
    QVERIFY(d.tasksShown());
    QCOMPARE(d.t.state.NumRecs, qint16(10));

    // The New row is back to plain adding.
    d.typeRow({"1", "2", "3", "4", "5", "6"});
    d.click("DCalc");
    QCOMPARE(d.t.state.NumRecs, qint16(11));
}

void TestLDbaseTasks::clickedRowIsOffered()
{
    TaskDriver d;
    d.weeklyRecords(100);
    d.open();
    d.clickRecordRow(3);
    QCOMPARE(d.t.state.ClickedRec, qint16(98));
    d.runTask(1, 0);
    QCOMPARE(d.offered, qint16(98));
}

void TestLDbaseTasks::realDialogStartsCorrection()
{
    TaskDriver d;
    d.weeklyRecords(100);
    d.t.nav.registered << "InRecNum";
    QString offeredText;
    d.t.nav.runModal = [&d, &offeredText](const QString&) {
        InRecNum dialog(d.t.context);
        QTimer::singleShot(0, &dialog, [&dialog, &offeredText] {
            offeredText = dialog.findChild<QLineEdit*>("CurVal")->text();
            QTest::mouseClick(dialog.findChild<QPushButton*>("Accept"), Qt::LeftButton);
        });
        dialog.exec();
    };
    d.open();
    d.clickRecordRow(3);
    d.click("DCorrectRec");
    QCOMPARE(offeredText, QString("98"));
    QCOMPARE(d.t.state.RecMode, qint16(1));
    QCOMPARE(d.find<QLabel>("InNew")->text(), QString(" 98"));
    QCOMPARE(d.box(0)->text(), QString::number(d.record(98).first()));
    QVERIFY(d.tasksHidden());
}

void TestLDbaseTasks::correctMovesRecordByDate()
{
    TaskDriver d;
    d.weeklyRecords(10);
    d.open();
    const QList<int> numbers5 = d.record(5);
    d.runTask(1, 5);

    QVERIFY(d.tasksHidden());
    QCOMPARE(d.find<QLabel>("InNew")->text(), QString(" 5"));
    QCOMPARE(d.date()->text(), d.us(d.recordDate(5)));
    for (int k = 0; k < 6; ++k)
        QCOMPARE(d.box(k)->text(), QString::number(numbers5[k]));
    QCOMPARE(d.t.state.DbChanged, qint16(0));

    // Between records 9 and 10, and a changed number.
    const QDate moved = d.recordDate(9).addDays(2);
    d.typeDate(d.us(moved));
    d.typeInto(d.box(5), "44");
    d.click("DCalc");

    QVERIFY(d.t.dialogs.messages.isEmpty());
    QCOMPARE(d.t.state.NumRecs, qint16(10));
    QCOMPARE(d.recordDate(9), moved);
    QCOMPARE(d.record(9), numbers5.mid(0, 5) + QList<int>{44});
    QVERIFY(d.inDateOrder());
    QCOMPARE(d.gridRow(2).mid(0, 2), QStringList({"   9", d.us(moved)}));
    QVERIFY(d.tasksShown());
    QCOMPARE(d.find<QLabel>("InNew")->text(), QString("New"));
    QCOMPARE(d.t.state.RecMode, qint16(0));
    QCOMPARE(d.t.state.DbChanged, qint16(1));
}

// A failed number check keeps the correction pending; a date past the last record ends it
// without storing.
void TestLDbaseTasks::correctChecks_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("laterDays");
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("pending");
    QTest::newRow("missing number") << 2 << "" << 0 << 29 << true;
    QTest::newRow("too high") << 3 << "50" << 0 << 5 << true;
    QTest::newRow("zero") << 4 << "0" << 0 << 38 << true;
    QTest::newRow("after the last record") << -1 << "" << 1 << 39 << false;
}

void TestLDbaseTasks::correctChecks()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(int, laterDays);
    QFETCH(int, message);
    QFETCH(bool, pending);

    TaskDriver d;
    d.weeklyRecords(10);
    d.open();
    const QList<int> before = d.record(10);
    const QDate last = d.recordDate(10);
    d.runTask(1, 10);
    if (box >= 0)
        d.typeInto(d.box(box), typed);
    if (laterDays)
        d.typeDate(d.us(last.addDays(laterDays)));
    d.click("DCalc");

    QCOMPARE(d.t.dialogs.messages, QList<int>{message});
    if (message == 39)
        QVERIFY(d.t.dialogs.messageTexts.first().endsWith(d.us(last)));
    if (message == 5)
        QVERIFY(d.t.dialogs.messageTexts.first().contains("50"));
    QCOMPARE(d.record(10), before);
    QCOMPARE(d.recordDate(10), last);
    QCOMPARE(d.t.state.RecMode, qint16(pending ? 1 : 0));
    QCOMPARE(d.tasksHidden(), pending);
    QCOMPARE(d.t.state.DbChanged, qint16(0));
}

void TestLDbaseTasks::insertBeforeAll()
{
    TaskDriver d;
    d.weeklyRecords(5);
    d.open();
    const QDate first = d.recordDate(1);
    d.typeRow({"9", "8", "7", "6", "5", "4"});
    d.runTask(2, 1);

    QVERIFY(d.tasksHidden());
    QCOMPARE(d.find<QLabel>("InNew")->text(), QString("Insert"));
    QVERIFY(d.date()->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), d.date());
    QCOMPARE(d.box(0)->text(), QString("9")); // the numbers stay

    const QDate early = first.addDays(-30);
    QTest::keyClicks(d.date(), d.us(early));
    d.click("DCalc");

    QVERIFY(d.t.dialogs.messages.isEmpty());
    QCOMPARE(d.t.state.NumRecs, qint16(6));
    QCOMPARE(d.recordDate(1), early);
    QCOMPARE(d.record(1), QList<int>({9, 8, 7, 6, 5, 4}));
    QCOMPARE(d.recordDate(2), first);
    QVERIFY(d.inDateOrder());
    QCOMPARE(d.gridRow(6).mid(0, 2), QStringList({"   1", d.us(early)}));
    QVERIFY(d.tasksShown());
    QCOMPARE(d.t.state.DbChanged, qint16(1));
}

void TestLDbaseTasks::insertAtTheLimit()
{
    TaskDriver d;
    d.weeklyRecords(2000);
    d.open();
    d.typeRow({"1", "2", "3", "4", "5", "6"});
    d.runTask(2, 1);
    QTest::keyClicks(d.date(), d.us(QDate(2025, 1, 1)));
    d.click("DCalc");
    QCOMPARE(d.t.dialogs.messages, QList<int>{45});
    QCOMPARE(d.t.state.NumRecs, qint16(2000));
    QCOMPARE(d.t.state.RecMode, qint16(2)); // still pending
}

void TestLDbaseTasks::deleteRecords_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("recNum");
    QTest::newRow("the only record") << 1 << 1;
    QTest::newRow("a middle record") << 100 << 50;
    QTest::newRow("the newest record") << 10 << 10;
}

void TestLDbaseTasks::deleteRecords()
{
    QFETCH(int, count);
    QFETCH(int, recNum);

    TaskDriver d;
    d.weeklyRecords(count);
    d.open();
    const QDate gone = d.recordDate(recNum);
    d.runTask(3, recNum);

    QVERIFY(d.t.dialogs.messages.isEmpty());
    QCOMPARE(int(d.t.state.NumRecs), count - 1);
    QVERIFY(d.inDateOrder());
    for (int r = 1; r < count; ++r)
        QVERIFY(d.recordDate(r) != gone);
    QCOMPARE(d.t.state.RecMode, qint16(0));
    QCOMPARE(d.t.state.RecNum, qint16(0));
    QCOMPARE(d.t.state.DbChanged, qint16(1));
    // The grid was cleared first: no trace of the dropped row.
    QCOMPARE(d.grid()->text(count, 0), QString());
    QCOMPARE(d.grid()->text(1, 0), count > 1 ? RJustify(QString::number(count - 1), 4) : QString());
}

void TestLDbaseTasks::sortRestoresDateOrder()
{
    TaskDriver d;
    d.t.loadRecords(3, 20, {{QDate(2026, 2, 4), {1, 2, 3}},
                            {QDate(2026, 1, 7), {4, 5, 6}},
                            {QDate(2026, 3, 4), {7, 8, 9}},
                            {QDate(2026, 1, 14), {10, 11, 12}}});
    d.open();
    d.runTask(4, 1);
    QVERIFY(d.inDateOrder());
    QCOMPARE(d.record(1), QList<int>({4, 5, 6}));
    QCOMPARE(d.record(4), QList<int>({7, 8, 9}));
    QCOMPARE(d.gridRow(1), QStringList({"   4", d.us(QDate(2026, 3, 4)), "  7", "  8", "  9"}));
    QCOMPARE(d.t.state.DbChanged, qint16(1));
    QVERIFY(d.tasksShown());

    // Sorting records already in order changes nothing.
    d.t.state.DbChanged = 0;
    d.runTask(4, 1);
    QCOMPARE(d.t.state.DbChanged, qint16(0));
    QVERIFY(d.t.dialogs.messages.isEmpty());
}

QTEST_MAIN(TestLDbaseTasks)
#include "tst_ldbase_tasks.moc"

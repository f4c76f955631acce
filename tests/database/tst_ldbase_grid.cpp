#include "LDbaseDriver.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <algorithm>

// The records grid kept up to date row by row must show what a window opened afresh over
// the same records shows.
namespace {

struct GridDriver : LDbaseDriver {
    QRandomGenerator rng;

    explicit GridDriver(quint32 seed)
        : rng(seed)
    {
        t.nav.registered << QStringLiteral("InRecNum");
    }

    int picks() const { return t.state.NumCols - 2; }
    int pick(int from, int to) { return from + int(rng.bounded(quint32(to - from + 1))); }

    // Distinct numbers, as the duplicates box is unticked.
    QStringList drawnNumbers()
    {
        QList<int> pool;
        for (int n = 1; n <= t.state.HighNum; ++n)
            pool << n;
        QStringList numbers;
        for (int k = 0; k < picks(); ++k)
            numbers << QString::number(pool.takeAt(pick(0, int(pool.size()) - 1)));
        return numbers;
    }

    // A date no later than the last record's (a draw added out of order may be later):
    // often one a record already has, so that the sort meets equal dates.
    QDate earlierDate()
    {
        const int n = t.state.NumRecs;
        const QDate d = std::min(recordDate(pick(1, n)), recordDate(n));
        return rng.bounded(2u) ? d : d.addDays(-pick(0, 3));
    }

    void task(int mode, int recNum)
    {
        t.nav.runModal = [this, mode, recNum](const QString&) {
            t.state.RecMode = static_cast<qint16>(mode);
            t.state.RecNum = static_cast<qint16>(recNum);
            t.state.ClickedRec = 0;
        };
        click("DCorrectRec");
    }

    // One step of a user's session; the name says what it was.
    QString step(bool addsOnly)
    {
        const int n = t.state.NumRecs;
        const int roll = addsOnly || n < 3 ? 0 : pick(0, 99);
        if (roll < 40) {
            // Now and then a draw typed with a date before the last one: appended all the same.
            const bool early = rng.bounded(4u) == 0 && n > 0;
            if (early)
                typeDate(us(earlierDate()));
            typeRow(drawnNumbers());
            click("DCalc");
            return early ? QStringLiteral("add, dated early") : QStringLiteral("add");
        }
        if (roll < 60) {
            const int r = pick(1, n);
            task(1, r);
            typeDate(us(earlierDate()));
            typeRow(drawnNumbers());
            click("DCalc");
            return QStringLiteral("correct %1").arg(r);
        }
        if (roll < 75) {
            typeRow(drawnNumbers());
            task(2, 1);
            QTest::keyClicks(date(), us(earlierDate()));
            click("DCalc");
            return QStringLiteral("insert");
        }
        if (roll < 92) {
            const int r = pick(1, n);
            task(3, r);
            return QStringLiteral("delete %1").arg(r);
        }
        if (roll < 97) {
            QTest::mouseClick(find<QCheckBox>(QStringLiteral("WhichCnt")), Qt::LeftButton);
            return QStringLiteral("other count");
        }
        task(4, 1);
        return QStringLiteral("sort");
    }
};

QStringList rowOf(const TextGrid* g, int row)
{
    QStringList texts;
    for (int c = 0; c < g->cols(); ++c)
        texts << g->text(row, c);
    return texts;
}

QString labelText(const LDbase& w, const char* name)
{
    return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// The window as kept up to date against one opened over a copy of its state, which
// fills every grid from the records alone.
void compareWithFreshWindow(const GridDriver& d, const QString& after)
{
    const SharedState& s = d.t.state;
    const TextGrid* kept = d.grid();
    TestApp fresh;
    fresh.state = s;
    LDbase reference(fresh.context);
    const auto* refBox = reference.findChild<QCheckBox*>(QStringLiteral("WhichCnt"));
    if (refBox->isChecked() != d.find<QCheckBox>(QStringLiteral("WhichCnt"))->isChecked())
        QTest::mouseClick(const_cast<QCheckBox*>(refBox), Qt::LeftButton);
    const TextGrid* built = reference.findChild<TextGrid*>(QStringLiteral("DGrid1"));

    const QByteArray where = after.toUtf8();
    QVERIFY2(kept->rows() == s.CGridRows, where);
    QVERIFY2(kept->cols() == built->cols(), where);
    for (int k = 0; k <= s.NumRecs; ++k)
        QVERIFY2(rowOf(kept, k) == rowOf(built, k), where + ", grid row " + QByteArray::number(k));
    for (int k = s.NumRecs + 1; k < kept->rows(); ++k)
        QVERIFY2(rowOf(kept, k).join(QString()).isEmpty(), where + ", row past the records " + QByteArray::number(k));

    for (const char* name : {"DGrid2", "DGrid3", "DGrid4"})
        QVERIFY2(rowOf(d.grid(name), 1) == rowOf(reference.findChild<TextGrid*>(QString::fromLatin1(name)), 1),
                 where + ", " + name);
    QVERIFY2(labelText(*d.w, "Label4") == labelText(reference, "Label4"), where);
    QVERIFY2(labelText(*d.w, "InNew") == QStringLiteral("New"), where);
    QVERIFY2(d.date()->text() == reference.findChild<EntryBox*>(QStringLiteral("InDate"))->text(), where);
    for (int i = 0; i < d.picks(); ++i)
        QVERIFY2(d.box(i)->text().isEmpty(), where);
}

} // namespace

class TestLDbaseGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keptGridMatchesFreshOne_data();
    void keptGridMatchesFreshOne();
    void changesTouchOnlyTheirRows();
};

void TestLDbaseGrid::keptGridMatchesFreshOne_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("addsOnly");
    QTest::newRow("mixed tasks, 6 picks") << 1u << 6 << 30 << false;
    QTest::newRow("mixed tasks, 6 picks, other seed") << 7u << 6 << 12 << false;
    QTest::newRow("mixed tasks, 1 pick") << 3u << 1 << 20 << false;
    QTest::newRow("mixed tasks, 10 picks, from empty") << 5u << 10 << 0 << false;
    // Past two layouts of the grid, which grows by 20 rows when 4 spare ones are left.
    QTest::newRow("adds only") << 2u << 6 << 5 << true;
}

void TestLDbaseGrid::keptGridMatchesFreshOne()
{
    QFETCH(quint32, seed);
    QFETCH(int, picks);
    QFETCH(int, records);
    QFETCH(bool, addsOnly);

    GridDriver d(seed);
    d.t.state.NumCols = static_cast<qint16>(picks + 2);
    d.flagDays({4, 7});
    if (records > 0)
        d.weeklyRecords(records, picks, 49);
    d.open();
    compareWithFreshWindow(d, QStringLiteral("open"));
    for (int i = 0; i < 45; ++i) {
        const QString what = d.step(addsOnly);
        compareWithFreshWindow(d, QStringLiteral("step %1 (%2)").arg(i).arg(what));
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(d.t.dialogs.messages.isEmpty());
}

// An add, a correction, an insertion and a deletion tell the view about the rows they
// change; none makes it reload the whole grid.
void TestLDbaseGrid::changesTouchOnlyTheirRows()
{
    GridDriver d(11);
    d.weeklyRecords(200);
    d.open();
    QAbstractItemModel* model = d.grid()->model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);

    d.typeRow({"1", "2", "3", "4", "5", "6"});
    d.click("DCalc");
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted[0][1].toInt(), 0); // the top body row
    QCOMPARE(changed.size(), 1);

    // Record 5's numbers only: its row alone changes.
    changed.clear();
    d.task(1, 5);
    d.typeInto(d.box(0), "44");
    d.click("DCalc");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex().row(), d.t.state.NumRecs + 1 - 5 - 1);

    // Record 198 moves two places back by date: three rows change.
    changed.clear();
    d.task(1, 198);
    d.typeDate(d.us(d.recordDate(195).addDays(1)));
    d.click("DCalc");
    QCOMPARE(changed.size(), 3);

    // Deleting record 100 takes its row out and renumbers the 101 newer records' heading
    // cells; no body cell is redrawn.
    changed.clear();
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy headings(model, &QAbstractItemModel::headerDataChanged);
    d.task(3, 100);
    const int deletedRow = 201 + 1 - 100 - 1;
    QVERIFY(std::any_of(removed.cbegin(), removed.cend(),
                        [&](const QList<QVariant>& args) { return args[1].toInt() == deletedRow; }));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(headings.size(), 101);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(d.grid()->text(1, 0), QStringLiteral(" 200"));
}

QTEST_MAIN(TestLDbaseGrid)
#include "tst_ldbase_grid.moc"

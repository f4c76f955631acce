#include "core/ShortDate.h"
#include "database/LDbase.h"
#include "platform/EntryBox.h"
#include "platform/TextGrid.h"

#include "Fixtures.h"
#include "TestApp.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// A full-size database: weekly draws of six numbers from 49.
void loadDatabase(TestApp& t, int records)
{
    t.loadRecords(6, 49, Fixtures::weeklyDraws(records, 6, 49, QDate(1980, 1, 2), [](int r, int k) {
                      return (r * 7 + k * 11) % 49 + 1;
                  }));
}

} // namespace

class BenchDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ShortDate::useLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void openWindow();
    void addRecord();
};

void BenchDatabase::openWindow()
{
    TestApp t;
    loadDatabase(t, 2000);
    QBENCHMARK {
        LDbase w(t.context);
        w.show();
        QCoreApplication::processEvents();
    }
    QCOMPARE(t.state.NumRecs, qint16(2000));
}

void BenchDatabase::addRecord()
{
    TestApp t;
    loadDatabase(t, 1999);
    auto w = std::make_unique<LDbase>(t.context);
    w->show();
    QCoreApplication::processEvents();
    const QStringList numbers{"3", "14", "15", "26", "35", "48"};

    QBENCHMARK {
        // Start every add from 1999 records so that none meets the record limit.
        t.state.NumRecs = 1999;
        for (int i = 0; i < numbers.size(); ++i)
            w->findChild<EntryBox*>(QStringLiteral("DYourNumIn_%1").arg(i))->setText(numbers[i]);
        w->findChild<QPushButton*>(QStringLiteral("DCalc"))->click();
    }
    QVERIFY(t.dialogs.messages.isEmpty());
    QCOMPARE(t.state.NumRecs, qint16(2000));
    QCOMPARE(w->findChild<TextGrid*>(QStringLiteral("DGrid1"))->text(1, 2).trimmed(), QStringLiteral("3"));
}

QTEST_MAIN(BenchDatabase)
#include "bench_database.moc"

#include "core/Cell.h"
#include "core/SharedState.h"
#include "invest/engine/InvFile.h"
#include "invest/engine/InvSheet.h"

#include "TestApp.h"

#include <QTest>

// Calculate and the .inv file over a full sheet, each next to the plainest code that
// touches the same cells (the floor).
namespace {

// 105 rows of the longest descriptions, a sub-total after every ten.
void fillFull(SharedState& s)
{
    InvSheet::emptySheet(s);
    for (int r = 1; r <= InvSheet::SheetRows; ++r) {
        if (r % 10 == 0) {
            s.InvData.at(r, 0) = Cell::text(QStringLiteral("Sub Total"));
            continue;
        }
        s.InvData.at(r, 0) = Cell::text(QString(46, QLatin1Char('a' + r % 26)));
        s.InvData.at(r, 1) = Cell::number(r % 2 ? -12.5 : 87.25);
    }
}

} // namespace

class BenchInvest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recalc();
    void recalcFloor();
    void write();
    void read();
    void readWriteFloor();
};

void BenchInvest::recalc()
{
    TestApp t;
    fillFull(t.state);
    const CellTable typed = t.state.InvData;
    InvSheet::Fixed4 total = 0;
    QBENCHMARK {
        t.state.InvData = typed;
        total = InvSheet::Recalc(t.state);
    }
    QVERIFY(total != 0);
}

// Copying the sheet and summing its amounts as doubles.
void BenchInvest::recalcFloor()
{
    TestApp t;
    fillFull(t.state);
    const CellTable typed = t.state.InvData;
    double total = 0;
    QBENCHMARK {
        t.state.InvData = typed;
        total = 0;
        for (int r = 1; r <= InvSheet::SheetRows; ++r)
            total += numericValue(t.state.InvData.at(r, 1));
    }
    QVERIFY(total != 0);
}

void BenchInvest::write()
{
    TestApp t;
    fillFull(t.state);
    InvSheet::Recalc(t.state);
    QByteArray out;
    QBENCHMARK {
        out = InvFile::write(t.state);
    }
    QVERIFY(out.size() > 5000);
}

void BenchInvest::read()
{
    TestApp t;
    fillFull(t.state);
    InvSheet::Recalc(t.state);
    const QByteArray bytes = InvFile::write(t.state);
    std::optional<InvFile::Sheet> sheet;
    QBENCHMARK {
        sheet = InvFile::read(bytes);
    }
    QVERIFY(sheet);
}

// Splitting the same bytes into lines and fields without converting them.
void BenchInvest::readWriteFloor()
{
    TestApp t;
    fillFull(t.state);
    InvSheet::Recalc(t.state);
    const QByteArray bytes = InvFile::write(t.state);
    qsizetype fields = 0;
    QBENCHMARK {
        fields = 0;
        for (const QByteArray& line : bytes.split('\n'))
            fields += line.count(',') + 1;
    }
    QVERIFY(fields > 200);
}

QTEST_MAIN(BenchInvest)
#include "bench_invest.moc"

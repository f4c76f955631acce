#include "core/DrawFile.h"
#include "core/SharedState.h"
#include "stats/NumberStats.h"

#include "Fixtures.h"
#include "TestApp.h"

#include <QTest>

#include <charconv>
#include <vector>

// The file writer and reader and the statistics over a full database, each next to
// the plainest code that touches the same data (the floor).
namespace {

// 2002 records of ten numbers from 60, as the largest file holds.
void fillLargest(TestApp& t)
{
    t.loadRecords(10, 60, Fixtures::largestDraws());
}

} // namespace

class BenchFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void write();
    void writeFloor();
    void read();
    void readFloor();
    void statistics();
    void statisticsFloor();
};

void BenchFiles::write()
{
    TestApp t;
    fillLargest(t);
    QByteArray out;
    QBENCHMARK {
        out = DrawFile::write(t.state);
    }
    QVERIFY(out.size() > 50000);
}

// to_chars of the same fields into one buffer.
void BenchFiles::writeFloor()
{
    TestApp t;
    fillLargest(t);
    std::vector<char> out(200000);
    QBENCHMARK {
        char* p = out.data();
        for (int r = 1; r <= t.state.NumRecs; ++r) {
            for (int c = 0; c < 12; ++c) {
                const int v = c == 1 ? 19800102 : int(numericValue(t.state.DrawData.at(r, c)));
                p = std::to_chars(p, p + 16, v).ptr;
                *p++ = ',';
            }
            *p++ = '\r';
            *p++ = '\n';
        }
    }
}

void BenchFiles::read()
{
    TestApp t;
    fillLargest(t);
    const QByteArray bytes = DrawFile::write(t.state);
    DrawFile::ReadResult result;
    QBENCHMARK {
        result = DrawFile::read(bytes);
    }
    QCOMPARE(result.database.NumRecs, qint16(Limits::MaxLoadedRecords));
}

// Splitting the same bytes at commas and line ends, and from_chars of every field.
void BenchFiles::readFloor()
{
    TestApp t;
    fillLargest(t);
    const QByteArray bytes = DrawFile::write(t.state);
    long long sum = 0;
    QBENCHMARK {
        const char* p = bytes.constData();
        const char* end = p + bytes.size();
        while (p < end) {
            const char* q = p;
            while (q < end && *q != ',' && *q != '\r' && *q != '\n')
                ++q;
            int v = 0;
            std::from_chars(p, q, v);
            sum += v;
            p = q + 1;
        }
    }
    QVERIFY(sum != 0);
}

void BenchFiles::statistics()
{
    TestApp t;
    fillLargest(t);
    t.state.CountMode = 1;
    QBENCHMARK {
        CalcNumStat(t.state);
        SortNumStat(t.state);
    }
    QVERIFY(t.state.NumStatA.at(1, 1) > 0);
}

// A counting loop over the same cells.
void BenchFiles::statisticsFloor()
{
    TestApp t;
    fillLargest(t);
    int counts[61] = {};
    QBENCHMARK {
        std::fill(std::begin(counts), std::end(counts), 0);
        for (int r = 1; r <= t.state.NumRecs; ++r) {
            const Cell* row = t.state.DrawData.row(r);
            for (int c = 2; c < 12; ++c)
                ++counts[int(row[c].asNumber()) % 61];
        }
    }
    QVERIFY(counts[1] > 0);
}

QTEST_MAIN(BenchFiles)
#include "bench_files.moc"

// Reading hostile 10 MB lines; the floor is one pass over the same bytes.
#include "core/DrawFile.h"

#include <QTest>

class BenchDrawFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scanFloor_data() { hugeLines(); }
    void scanFloor();
    void readHugeLine_data() { hugeLines(); }
    void readHugeLine();

private:
    static void hugeLines();
};

void BenchDrawFile::hugeLines()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray big(10 * 1024 * 1024, '7');
    QTest::newRow("digits") << big;
    QTest::newRow("unterminated title") << "1,8,49,\"" + big;
    QTest::newRow("commas") << QByteArray(10 * 1024 * 1024, ',');
}

void BenchDrawFile::scanFloor()
{
    QFETCH(QByteArray, bytes);
    qsizetype ends = 0;
    QBENCHMARK {
        ends += bytes.count('\n') + bytes.count(',');
    }
    QVERIFY(ends >= 0);
}

void BenchDrawFile::readHugeLine()
{
    QFETCH(QByteArray, bytes);
    QBENCHMARK {
        const DrawFile::ReadResult r = DrawFile::read(bytes);
        Q_UNUSED(r);
    }
}

QTEST_GUILESS_MAIN(BenchDrawFile)
#include "bench_drawfile.moc"

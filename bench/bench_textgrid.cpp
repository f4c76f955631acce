// Filling a records grid in bulk; the floor is building the same row texts alone.
#include "platform/TextGrid.h"

#include <QApplication>
#include <QTest>

class BenchTextGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buildTextsFloor();
    void bulkFill2000Rows();
};

namespace {

QStringList rowTexts(int r)
{
    QStringList row;
    for (int c = 0; c < 12; ++c)
        row << QString::number(r * 100 + c);
    return row;
}

} // namespace

void BenchTextGrid::buildTextsFloor()
{
    qsizetype total = 0;
    QBENCHMARK {
        for (int r = 1; r <= 2000; ++r)
            total += rowTexts(r).size();
    }
    QVERIFY(total > 0);
}

void BenchTextGrid::bulkFill2000Rows()
{
    TextGrid grid;
    grid.setSize(2024, 12);
    grid.resize(600, 400);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QBENCHMARK {
        grid.beginFill();
        for (int r = 1; r <= 2000; ++r)
            grid.setRowTexts(r, rowTexts(r));
        grid.endFill();
        QCoreApplication::processEvents();
    }
    QCOMPARE(grid.text(2000, 11), QStringLiteral("200011"));
}

QTEST_MAIN(BenchTextGrid)
#include "bench_textgrid.moc"

#include "platform/TextGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class TestTextGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headingsAndBodyShareOneAddressing();
    void resizeKeepsRemainingTexts();
    void clickReportsGridCoordinates_data();
    void clickReportsGridCoordinates();
    void bulkFillIsOneReset();
    void rowsComeAndGoWithoutReset();
    void rowTextsAreOneChange();
    void widthsAreTwips();
    void tabLeavesArrowsMoveWithin();
};

void TestTextGrid::headingsAndBodyShareOneAddressing()
{
    TextGrid grid;
    grid.setSize(3, 4);
    grid.setText(0, 0, "Record");
    grid.setText(0, 2, " 1");
    grid.setText(2, 0, "   7");
    grid.setText(2, 3, " 42");

    QCOMPARE(grid.text(0, 0), QString("Record"));
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QString(" 1"));
    QCOMPARE(grid.model()->headerData(1, Qt::Vertical).toString(), QString("   7"));
    QCOMPARE(grid.model()->index(1, 2).data().toString(), QString(" 42"));
    QCOMPARE(grid.model()->index(1, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // Out of range reads and writes are harmless.
    grid.setText(5, 5, "x");
    QCOMPARE(grid.text(5, 5), QString());

    // Without a heading column, column 0 is a body column.
    grid.setFixedCols(0);
    QCOMPARE(grid.model()->columnCount(), 4);
    QCOMPARE(grid.model()->index(1, 0).data().toString(), QString("   7"));
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QString("Record"));
}

void TestTextGrid::resizeKeepsRemainingTexts()
{
    TextGrid grid;
    grid.setSize(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.setText(r, c, QString::number(r * 10 + c));
    grid.setCols(5);
    grid.setRows(2);
    QCOMPARE(grid.text(1, 2), QString("12"));
    QCOMPARE(grid.text(1, 4), QString());
    grid.setRows(4);
    QCOMPARE(grid.text(2, 1), QString()); // dropped rows come back empty
    grid.fillBlock(1, 1, 3, 2, "z");
    QCOMPARE(grid.text(3, 2), QString("z"));
    QCOMPARE(grid.text(1, 3), QString());
    grid.clearBody();
    QCOMPARE(grid.text(1, 1), QString());
    QCOMPARE(grid.text(0, 1), QString("1"));
    QCOMPARE(grid.text(1, 0), QString("10"));
}

void TestTextGrid::clickReportsGridCoordinates_data()
{
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("with heading column") << 1 << 3 << 2;
    QTest::newRow("without heading column") << 0 << 1 << 0;
}

void TestTextGrid::clickReportsGridCoordinates()
{
    QFETCH(int, fixedCols);
    QFETCH(int, row);
    QFETCH(int, col);
    TextGrid grid;
    grid.setFixedCols(fixedCols);
    grid.setSize(6, 4);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    QSignalSpy spy(&grid, &TextGrid::clicked);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(row, col).center());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][0].toInt(), row);
    QCOMPARE(spy[0][1].toInt(), col);
    QCOMPARE(grid.row(), row);
    QCOMPARE(grid.col(), col);
}

void TestTextGrid::bulkFillIsOneReset()
{
    TextGrid grid;
    grid.setSize(2024, 12);
    grid.resize(600, 400);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
    grid.beginFill();
    for (int r = 1; r <= 2000; ++r) {
        QStringList row;
        for (int c = 0; c < 12; ++c)
            row << QString::number(r * 100 + c);
        grid.setRowTexts(r, row);
    }
    grid.endFill();
    QCoreApplication::processEvents();
    QCOMPARE(resets.size(), 1);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(grid.text(2000, 11), QString("200011"));
}

namespace {

QString column(const TextGrid& grid, int col)
{
    QStringList texts;
    for (int r = 0; r < grid.rows(); ++r)
        texts << grid.text(r, col);
    return texts.join(u'|');
}

} // namespace

void TestTextGrid::rowsComeAndGoWithoutReset()
{
    TextGrid grid;
    grid.setSize(5, 3);
    for (int r = 0; r < 5; ++r)
        grid.setText(r, 0, QString::number(r));
    grid.setCellColors(3, 1, Qt::red);
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(grid.model(), &QAbstractItemModel::rowsRemoved);

    grid.insertRows(1, 2);
    QCOMPARE(column(grid, 0), QString("0|||1|2|3|4"));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted[0][1].toInt(), 0); // body rows start under the heading row
    QCOMPARE(inserted[0][2].toInt(), 1);
    // A cell's colour goes with its row.
    QCOMPARE(grid.model()->index(4, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(!grid.model()->index(2, 0).data(Qt::BackgroundRole).isValid());

    grid.removeRows(4, 2);
    QCOMPARE(column(grid, 0), QString("0|||1|4"));
    // The removed row's colour went with it, not onto the row moved into its place.
    QVERIFY(!grid.model()->index(4, 0).data(Qt::BackgroundRole).isValid());
    grid.insertRows(5, 1); // after the last row
    QCOMPARE(column(grid, 0), QString("0|||1|4|"));

    // The heading row stays, and counts past the end are cut to the rows there are.
    grid.insertRows(0, 1);
    grid.removeRows(0, 1);
    grid.removeRows(5, 9);
    QCOMPARE(column(grid, 0), QString("0|||1|4"));

    // Growing or shrinking at the end only is no reset either.
    grid.setRows(8);
    grid.setRows(3);
    QCOMPARE(column(grid, 0), QString("0||"));
    QCOMPARE(resets.size(), 0);
    QCOMPARE(inserted.size(), 3);
    QCOMPARE(removed.size(), 3);
}

void TestTextGrid::rowTextsAreOneChange()
{
    TextGrid grid;
    grid.setSize(3, 5);
    grid.setRowTexts(1, {"1", "a", "b", "c", "d"});
    QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy headings(grid.model(), &QAbstractItemModel::headerDataChanged);

    grid.setRowTexts(1, {"1", "a", "x", "y", "d"});
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].toModelIndex(), grid.model()->index(0, 1));
    QCOMPARE(changes[0][1].toModelIndex(), grid.model()->index(0, 2));
    QCOMPARE(headings.size(), 0);

    grid.setRowTexts(1, {"2", "a", "x", "y", "d"});
    QCOMPARE(changes.size(), 1);
    QCOMPARE(headings.size(), 1);
    QCOMPARE(grid.model()->headerData(0, Qt::Vertical).toString(), QString("2"));
}

void TestTextGrid::widthsAreTwips()
{
    TextGrid grid;
    grid.setSize(3, 4);
    grid.setColWidth(0, 900);
    grid.setColWidth(1, 1320);
    grid.setColWidth(2, 580);
    QCOMPARE(grid.verticalHeader()->width(), 60);
    QCOMPARE(grid.columnWidth(0), 88);
    QCOMPARE(grid.columnWidth(1), 39);
    QCOMPARE(grid.colWidth(1), 1320);
}

void TestTextGrid::tabLeavesArrowsMoveWithin()
{
    QWidget window;
    auto* before = new QPushButton(QStringLiteral("Before"));
    auto* grid = new TextGrid;
    auto* after = new QPushButton(QStringLiteral("After"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(grid);
    layout->addWidget(after);
    grid->setSize(4, 4);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    grid->setFocus();
    grid->setCurrent(1, 1);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->row(), 2);
    QCOMPARE(grid->col(), 2);
    QCOMPARE(QApplication::focusWidget(), grid);

    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
    QCOMPARE(grid->row(), 2);
    QCOMPARE(grid->col(), 2);
}

QTEST_MAIN(TestTextGrid)
#include "tst_textgrid.moc"

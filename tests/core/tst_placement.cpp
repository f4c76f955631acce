#include "core/Placement.h"

#include <QtTest>

class TestPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frameClass_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("frameClass");
        QTest::newRow("initial frame") << 6870 << Placement::SmallFrame;
        QTest::newRow("8500 is small") << 8500 << Placement::SmallFrame;
        QTest::newRow("8501 is large") << 8501 << Placement::LargeFrame;
        QTest::newRow("maximised") << 15000 << Placement::LargeFrame;
        QTest::newRow("minimised") << 0 << Placement::SmallFrame;
    }
    void frameClass()
    {
        QFETCH(int, height);
        QFETCH(int, frameClass);
        QCOMPARE(Placement::frameClassFor(height), frameClass);
    }

    void children_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("small");
        QTest::addColumn<QPoint>("large");
        QTest::newRow("LotoMenu") << "LotoMenu" << QPoint(-25, -15) << QPoint(1000, 1000);
        QTest::newRow("Lottery") << "Lottery" << QPoint(-60, -30) << QPoint(1200, 1000);
        QTest::newRow("LDbase") << "LDbase" << QPoint(-60, -30) << QPoint(1200, 1000);
        QTest::newRow("LGraph") << "LGraph" << QPoint(-60, -30) << QPoint(1200, 1000);
        QTest::newRow("LCheckWin") << "LCheckWin" << QPoint(-60, -30) << QPoint(1200, 1000);
        QTest::newRow("LInvTrack") << "LInvTrack" << QPoint(-60, -45) << QPoint(1200, 1000);
        QTest::newRow("LHotCold") << "LHotCold" << QPoint(-60, -30) << QPoint(1000, 1000);
    }
    // The class boundary is checked with the values a frame can hold: 0 before the
    // first resize, the edge values and the two classes themselves.
    void children()
    {
        QFETCH(QString, window);
        QFETCH(QPoint, small);
        QFETCH(QPoint, large);
        for (qint32 c : {0, Placement::SmallFrame, 8500})
            QCOMPARE(Placement::childPosition(window, c), small);
        for (qint32 c : {8501, Placement::LargeFrame})
            QCOMPARE(Placement::childPosition(window, c), large);
    }

    void dialogs_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QPoint>("small");
        QTest::addColumn<QPoint>("large");
        QTest::newRow("AllYesNo") << "AllYesNo" << QPoint(3500, 2000) << QPoint(4500, 3000);
        QTest::newRow("AMsgbox") << "AMsgbox" << QPoint(3600, 2000) << QPoint(4650, 3000);
        QTest::newRow("ChangeFnt") << "ChangeFnt" << QPoint(2700, 700) << QPoint(4000, 2000);
        QTest::newRow("Extract") << "Extract" << QPoint(2000, 1300) << QPoint(3200, 2200);
        QTest::newRow("InRecNum") << "InRecNum" << QPoint(6800, 1530) << QPoint(8100, 2600);
        QTest::newRow("InInvNum") << "InInvNum" << QPoint(3340, 3450) << QPoint(4400, 4490);
        QTest::newRow("AboutBox") << "AboutBox" << QPoint(2400, 1200) << QPoint(3600, 2300);
    }
    void dialogs()
    {
        QFETCH(QString, dialog);
        QFETCH(QPoint, small);
        QFETCH(QPoint, large);
        for (qint32 c : {0, Placement::SmallFrame, 8500})
            QCOMPARE(Placement::dialogOffset(dialog, c), small);
        for (qint32 c : {8501, Placement::LargeFrame})
            QCOMPARE(Placement::dialogOffset(dialog, c), large);
    }

    void unknownNames()
    {
        QCOMPARE(Placement::dialogOffset(QStringLiteral("NoSuchDialog"), Placement::LargeFrame), QPoint(0, 0));
        QCOMPARE(Placement::childPosition(QStringLiteral("NoSuchWindow"), Placement::SmallFrame), QPoint(-60, -30));
        QCOMPARE(Placement::childPosition(QStringLiteral("NoSuchWindow"), Placement::LargeFrame), QPoint(1200, 1000));
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"

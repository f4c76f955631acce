#include "TestApp.h"

#include "shell/LotoMenu.h"
#include "shell/MDIContainer.h"
#include "shell/ShellNavigator.h"
#include "shell/ShellWindows.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The menu's Pick-a-Winner button with the real picks window behind it.
class TestMenuPicks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithTheFocusOnThePicks();
    void toHotColdDueAndBack();
};

void TestMenuPicks::opensWithTheFocusOnThePicks()
{
    QTemporaryDir folder;
    TestApp t;
    t.app.programFolder = folder.path();
    ShellNavigator nav{t.app};
    registerShellWindows(nav);
    nav.start();
    QVERIFY(QTest::qWaitForWindowActive(nav.container()));

    QTest::mouseClick(nav.menu()->findChild<QPushButton*>(QStringLiteral("PickForm")), Qt::LeftButton);
    QWidget* picks = nav.toolWindow();
    QVERIFY(picks);
    QCOMPARE(picks->objectName(), QStringLiteral("Lottery"));
    QVERIFY(!nav.menu()->isVisible());
    QCOMPARE(nav.container()->windowTitle(), QStringLiteral(" Pick-a-Winner"));
    QTRY_COMPARE(QApplication::focusWidget(), picks->findChild<QWidget*>(QStringLiteral("PGrid")));

    QTest::mouseClick(picks->findChild<QPushButton*>(QStringLiteral("PExit")), Qt::LeftButton);
    QVERIFY(nav.menu()->isVisible());
    QCOMPARE(nav.container()->windowTitle(), QStringLiteral(" Qorvane Lottery Menu"));
}

// Pick-a-Winner closes for Hot, Cold and Due, whose exit brings it back fresh.
void TestMenuPicks::toHotColdDueAndBack()
{
    QTemporaryDir folder;
    TestApp t;
    t.app.programFolder = folder.path();
    std::vector<std::pair<QDate, std::vector<int>>> records;
    for (int r = 0; r < 12; ++r)
        records.push_back({QDate(2024, 1, 3).addDays(7 * r), {r + 1, r + 2, r + 3, r + 14, r + 25, r + 36}});
    ShellNavigator nav{t.app};
    registerShellWindows(nav);
    nav.start();
    QVERIFY(QTest::qWaitForWindowActive(nav.container()));
    // Start-up sizes the tables anew, so the records come after it.
    t.loadRecords(6, 49, records);

    QTest::mouseClick(nav.menu()->findChild<QPushButton*>(QStringLiteral("PickForm")), Qt::LeftButton);
    QPointer<QWidget> picks = nav.toolWindow();
    QTest::mouseClick(picks->findChild<QPushButton*>(QStringLiteral("ShowHCD")), Qt::LeftButton);
    QTRY_VERIFY(!picks);
    QWidget* hotCold = nav.toolWindow();
    QVERIFY(hotCold);
    QCOMPARE(hotCold->objectName(), QStringLiteral("LHotCold"));
    QVERIFY(hotCold->isVisible());
    QVERIFY(!nav.menu()->isVisible());

    QTest::mouseClick(hotCold->findChild<QPushButton*>(QStringLiteral("ExitHotCold")), Qt::LeftButton);
    QWidget* back = nav.toolWindow();
    QVERIFY(back);
    QCOMPARE(back->objectName(), QStringLiteral("Lottery"));
    QVERIFY(back->isVisible());
    QVERIFY(!nav.menu()->isVisible());
    QVERIFY(t.dialogs.messages.isEmpty());
}

QTEST_MAIN(TestMenuPicks)
#include "tst_menupicks.moc"

#include "TestApp.h"

#include "shell/LotoMenu.h"
#include "shell/MDIContainer.h"
#include "shell/ShellNavigator.h"
#include "shell/ShellWindows.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The menu's Pick-a-Winner button with the real picks window behind it.
class TestMenuPicks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithTheFocusOnThePicks();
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

QTEST_MAIN(TestMenuPicks)
#include "tst_menupicks.moc"

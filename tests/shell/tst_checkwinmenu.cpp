#include "TestApp.h"

#include "core/Names.h"
#include "platform/TextGrid.h"
#include "platform/Twips.h"
#include "shell/LotoMenu.h"
#include "shell/MDIContainer.h"
#include "shell/ShellNavigator.h"
#include "shell/ShellWindows.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The main menu's "Check &Winners" with the real window behind it.
class TestCheckWinMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensSearchesAndReturns();
};

void TestCheckWinMenu::opensSearchesAndReturns()
{
    QTemporaryDir folder;
    TestApp t;
    t.app.programFolder = folder.path();
    ShellNavigator nav(t.app);
    registerShellWindows(nav);
    nav.start();
    t.loadRecords(6, 49, {{QDate(2024, 1, 3), {3, 11, 19, 27, 35, 48}}, {QDate(2024, 1, 6), {1, 2, 4, 5, 6, 7}}});

    QTest::mouseClick(nav.menu()->findChild<QPushButton*>(QStringLiteral("CheckWin")), Qt::LeftButton);
    QPointer<QWidget> window = nav.toolWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QString(WindowName::LCheckWin));
    QVERIFY(window->isVisible());
    QCOMPARE(window->parentWidget(), nav.container()->clientArea());
    QCOMPARE(window->pos(), Twips::point(-60, -30));
    QVERIFY(!nav.menu()->isVisible());
    QCOMPARE(nav.container()->windowTitle(), QStringLiteral(" Check numbers"));

    auto* box = window->findChild<QLineEdit*>(QStringLiteral("CInYourNum_0"));
    auto* minimum = window->findChild<QLineEdit*>(QStringLiteral("MatchNum"));
    QTest::mouseClick(minimum, Qt::LeftButton);
    QTest::keyClicks(minimum, QStringLiteral("1"));
    QTest::keyClick(minimum, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("19"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("CCalc")), Qt::LeftButton);
    QVERIFY(t.dialogs.messages.isEmpty());
    QCOMPARE(window->findChild<TextGrid*>(QStringLiteral("CGrid"))->text(1, 4), QStringLiteral(" 19"));

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("CExit")), Qt::LeftButton);
    QVERIFY(nav.menu()->isVisible());
    QVERIFY(!nav.toolWindow());
    QCOMPARE(nav.container()->windowTitle(), QStringLiteral(" Qorvane Lottery Menu"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

QTEST_MAIN(TestCheckWinMenu)
#include "tst_checkwinmenu.moc"

#include "ShellFixture.h"
#include "TestApp.h"

#include "platform/Twips.h"
#include "shell/LotoMenu.h"
#include "shell/MDIContainer.h"
#include "shell/ShellNavigator.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QtTest>

// The frame with its menu and stand-in tool windows, started in an empty folder.
struct Shell : TestShell {
    Shell()
    {
        for (const char* name : {"LDbase", "LInvTrack", "LHotCold"}) {
            nav.addWindow(QString::fromLatin1(name), [](WindowContext&, QWidget* parent) {
                auto* w = new QWidget(parent);
                w->setFixedSize(Twips::size(9480, 6405));
                return w;
            });
        }
        nav.start();
    }
    MDIContainer& frame() { return *nav.container(); }
};

class TestFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initialGeometry();
    void sizeClassPlacesActiveWindow_data();
    void sizeClassPlacesActiveWindow();
    void resizingTheFrameChangesClass();
    void menuKeepsLargePlaceAfterResize();
    void unmovableWindowShowsError();
    void readerHearsAWindow();
};

void TestFrame::initialGeometry()
{
    Shell s;
    QCOMPARE(s.frame().frameGeometry().topLeft(), QPoint(0, 0));
    // A row taller than the description's 6870 twips: the menu has eight rows of buttons.
    QCOMPARE(s.frame().frameGeometry().size(), Twips::size(9615, 7470));
    QCOMPARE(s.t.state.FrameClass, 6810);
    QVERIFY(s.nav.menu()->isVisible());
    QCOMPARE(s.nav.menu()->pos(), Twips::point(-25, -15));
    QCOMPARE(s.frame().clientArea()->geometry(), s.frame().rect());
}

void TestFrame::sizeClassPlacesActiveWindow_data()
{
    QTest::addColumn<QString>("window"); // empty: the menu is active
    QTest::addColumn<int>("heightTwips");
    QTest::addColumn<int>("frameClass");
    QTest::addColumn<QPoint>("positionTwips");

    // A resize moves whichever window is active to one place per class; each window's
    // own row of the placement table applies when it is next placed on activation.
    QTest::newRow("menu, 8500 is small") << "" << 8500 << 6810 << QPoint(-60, -30);
    QTest::newRow("menu, 8501 is large") << "" << 8501 << 8670 << QPoint(1200, 1000);
    QTest::newRow("database, small") << "LDbase" << 6870 << 6810 << QPoint(-60, -30);
    QTest::newRow("database, large") << "LDbase" << 8501 << 8670 << QPoint(1200, 1000);
    QTest::newRow("investment, small") << "LInvTrack" << 8500 << 6810 << QPoint(-60, -30);
    QTest::newRow("hot cold, large") << "LHotCold" << 12000 << 8670 << QPoint(1200, 1000);
}

void TestFrame::sizeClassPlacesActiveWindow()
{
    QFETCH(QString, window);
    QFETCH(int, heightTwips);
    QFETCH(int, frameClass);
    QFETCH(QPoint, positionTwips);

    Shell s;
    QWidget* active = s.nav.menu();
    if (!window.isEmpty()) {
        QVERIFY(s.nav.open(window));
        active = s.nav.toolWindow();
        QVERIFY(active);
        QVERIFY(!s.nav.menu()->isVisible());
    }
    // Start from the other class so that the move is visible.
    s.frame().frameResized(frameClass == 6810 ? 9000 : 6870);
    s.frame().frameResized(heightTwips);
    QCOMPARE(s.t.state.FrameClass, frameClass);
    QCOMPARE(active->pos(), Twips::point(positionTwips.x(), positionTwips.y()));
    QVERIFY(s.t.dialogs.plainMessages.isEmpty());
}

void TestFrame::resizingTheFrameChangesClass()
{
    Shell s;
    MDIContainer& f = s.frame();
    // The class goes by the outer height: 566 pixels are 8490 twips, 567 pixels 8505.
    const int border = f.frameGeometry().height() - f.height();
    f.resize(f.width(), 567 - border);
    QTRY_COMPARE(s.t.state.FrameClass, 8670);
    QCOMPARE(s.nav.menu()->pos(), Twips::point(1200, 1000));
    QCOMPARE(f.clientArea()->geometry(), f.rect());
    f.resize(f.width(), 566 - border);
    QTRY_COMPARE(s.t.state.FrameClass, 6810);
    QCOMPARE(s.nav.menu()->pos(), Twips::point(-60, -30));
    // Its next activation places the menu by its own row again.
    s.nav.showMenu();
    QCOMPARE(s.nav.menu()->pos(), Twips::point(-25, -15));
}

void TestFrame::menuKeepsLargePlaceAfterResize()
{
    Shell s;
    QVERIFY(s.nav.open(QStringLiteral("LDbase")));
    s.frame().frameResized(9000);
    s.nav.toolWindow()->close();
    s.nav.showMenu();
    QCOMPARE(s.nav.menu()->pos(), Twips::point(1000, 1000));
    // A tool window opened in the large frame goes to its large place at once.
    QVERIFY(s.nav.open(QStringLiteral("LInvTrack")));
    QCOMPARE(s.nav.toolWindow()->pos(), Twips::point(1200, 1000));
}

void TestFrame::unmovableWindowShowsError()
{
    Shell s;
    QVERIFY(s.nav.open(QStringLiteral("LDbase")));
    QWidget* tool = s.nav.toolWindow();
    const QPoint before = tool->pos();
    tool->setWindowState(Qt::WindowMaximized);
    s.frame().frameResized(9000);
    QCOMPARE(s.t.dialogs.plainMessages, QStringList{QStringLiteral(" error ")});
    QCOMPARE(tool->pos(), before);
    QCOMPARE(s.t.state.FrameClass, 8670);
}

void TestFrame::readerHearsAWindow()
{
    Shell s;
    QAccessible::setActive(true);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&s.frame());
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral(" Qorvane Lottery Menu"));
    QAccessible::setActive(false);
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"

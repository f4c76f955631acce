// Every window registered by name has its placement row and carries that name, so a
// misspelt name cannot leave a window unplaced or unfindable.
#include "TestApp.h"

#include "core/Placement.h"
#include "platform/WindowRegistry.h"
#include "shell/ShellWindows.h"

#include <QDialog>
#include <QMap>
#include <QtTest>

#include <memory>

namespace {

struct RecordingRegistry : WindowRegistry {
    void addWindow(const QString& name, WindowFactory make) override { windows.insert(name, std::move(make)); }
    void addModal(const QString& name, WindowFactory make) override { modals.insert(name, std::move(make)); }
    QMap<QString, WindowFactory> windows;
    QMap<QString, WindowFactory> modals;
};

} // namespace

class TestRegistry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void registeredWindows_data();
    void registeredWindows();
};

void TestRegistry::registeredWindows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("modal");
    RecordingRegistry registry;
    registerShellWindows(registry);
    QVERIFY(!registry.windows.isEmpty());
    QVERIFY(!registry.modals.isEmpty());
    for (const QString& name : registry.windows.keys())
        QTest::newRow(qPrintable(name)) << name << false;
    for (const QString& name : registry.modals.keys())
        QTest::newRow(qPrintable(name)) << name << true;
}

void TestRegistry::registeredWindows()
{
    QFETCH(QString, name);
    QFETCH(bool, modal);
    QVERIFY2(modal ? Placement::hasDialogRow(name) : Placement::hasChildRow(name), "no placement row");

    RecordingRegistry registry;
    registerShellWindows(registry);
    TestApp t;
    t.loadRecords(6, 49, {{QDate(2026, 1, 7), {1, 2, 3, 4, 5, 6}}});
    QWidget frame;
    t.nav.frameWidget = &frame;
    std::unique_ptr<QWidget> window((modal ? registry.modals : registry.windows).value(name)(t.context, &frame));
    QVERIFY(window);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(qobject_cast<QDialog*>(window.get()) != nullptr, modal);
}

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"

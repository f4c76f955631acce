// The print preview every printout opens in, worked with the keyboard alone.
#include "core/PrintDocument.h"
#include "platform/QtPrinterService.h"

#include "ModalWindows.h"
#include "TestApp.h"

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

PrintDocument twoPages()
{
    PrintDocument d;
    d.line(QStringLiteral("first page"));
    d.newPage();
    d.line(QStringLiteral("second page"));
    d.end();
    return d;
}

// Runs the printout through the program's printer and hands the preview to `act`.
void inPreview(const std::function<void(QPrintPreviewDialog*)>& act)
{
    bool opened = false;
    whenModalOpens([&](QWidget* window) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(window);
        QVERIFY(preview);
        opened = true;
        act(preview);
        preview->reject();
    });
    QtPrinterService().print(twoPages());
    QVERIFY(opened);
}

// Whether pressing `key` (with `mods`) on `target` opens the print dialog.
bool opensPrintDialog(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    bool printDialog = false;
    whenModalOpens(
        [&printDialog](QWidget* window) {
            printDialog = qobject_cast<QPrintDialog*>(window) != nullptr;
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
        },
        3000);
    QTest::keyClick(target, key, mods);
    return printDialog;
}

QString nameOf(const QWidget* w)
{
    if (auto* button = qobject_cast<const QToolButton*>(w); button && button->defaultAction())
        return button->defaultAction()->text();
    return w ? QString::fromLatin1(w->metaObject()->className()) : QString();
}

} // namespace

class TestPrintPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ctrlPPrints();
    void missingModuleIsSaid();
    void tabReachesTheWholeToolbar();
    void focusedToolButtonShowsIt();
    void enterPressesTheFocusedToolButton_data();
    void enterPressesTheFocusedToolButton();
};

// A damaged installation without the preview module: Print says so and why.
void TestPrintPreview::missingModuleIsSaid()
{
    ScriptedDialogs dialogs;
    const auto missing = [](QString* why) -> RunPreview {
        *why = QStringLiteral("Cannot load library qorvane-print: not found");
        return nullptr;
    };
    QtPrinterService({}, &dialogs, missing).print(twoPages());
    QCOMPARE(dialogs.plainMessages, QStringList{"Printing is not available: the print module could not be loaded.\n"
                                                "Cannot load library qorvane-print: not found"});
}

void TestPrintPreview::ctrlPPrints()
{
    inPreview([](QPrintPreviewDialog*) {
        QVERIFY(opensPrintDialog(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier));
    });
}

// From the page view, Tab visits every button of the toolbar once, in the order they
// stand, and comes back to the page view.
void TestPrintPreview::tabReachesTheWholeToolbar()
{
    inPreview([](QPrintPreviewDialog* preview) {
        auto* view = preview->findChild<QPrintPreviewWidget*>();
        const auto onView = [view] {
            QWidget* f = QApplication::focusWidget();
            return f == view || view->isAncestorOf(f);
        };
        QVERIFY(onView());
        // Every button that can be pressed now: on the first page, the previous-page
        // buttons are disabled and Tab rightly passes them by.
        const QToolBar* bar = preview->findChild<QToolBar*>();
        QStringList buttons;
        for (QAction* action : bar->actions()) {
            if (qobject_cast<QToolButton*>(bar->widgetForAction(action)) && action->isEnabled())
                buttons << action->text();
        }
        QVERIFY(buttons.size() >= 10);
        QStringList visited;
        for (int i = 0; i < 40 && (i == 0 || !onView()); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (qobject_cast<QToolButton*>(QApplication::focusWidget()))
                visited << nameOf(QApplication::focusWidget());
        }
        QVERIFY(onView());
        QCOMPARE(visited, buttons);
    });
}

// The tool button Tab reached looks different from the same button without the focus.
void TestPrintPreview::focusedToolButtonShowsIt()
{
    inPreview([](QPrintPreviewDialog*) {
        QWidget* pages = QApplication::focusWidget();
        QTest::keyClick(pages, Qt::Key_Backtab, Qt::ShiftModifier);
        auto* print = qobject_cast<QToolButton*>(QApplication::focusWidget());
        QVERIFY(print);
        const QImage focused = print->grab().toImage();
        pages->setFocus(Qt::TabFocusReason);
        QVERIFY(!print->hasFocus());
        QVERIFY(print->grab().toImage() != focused);
    });
}

void TestPrintPreview::enterPressesTheFocusedToolButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

// Shift+Tab from the page view reaches Print, the last button, and the key presses it.
void TestPrintPreview::enterPressesTheFocusedToolButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    inPreview([key, modifiers](QPrintPreviewDialog*) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        auto* print = qobject_cast<QToolButton*>(QApplication::focusWidget());
        QVERIFY(print);
        QCOMPARE(nameOf(print), QCoreApplication::translate("QPrintPreviewDialog", "Print"));
        QVERIFY(opensPrintDialog(print, Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
    });
}

QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"

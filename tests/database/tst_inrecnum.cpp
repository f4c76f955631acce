#include "database/InRecNum.h"

#include "TestApp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

struct Fixture {
    explicit Fixture(int clickedRec)
    {
        t.state.NumRecs = 100;
        t.state.ClickedRec = static_cast<qint16>(clickedRec);
        dialog = std::make_unique<InRecNum>(t.context);
        dialog->show();
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("dialog not active");
    }
    QRadioButton* option(int i) const { return dialog->findChild<QRadioButton*>(QStringLiteral("CorInsDel_%1").arg(i)); }
    QLineEdit* curVal() const { return dialog->findChild<QLineEdit*>(QStringLiteral("CurVal")); }
    QLabel* prompt() const { return dialog->findChild<QLabel*>(QStringLiteral("Label1")); }
    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Tabs into the number box, as the user would, and lets its selection settle.
    void enterCurVal()
    {
        curVal()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    TestApp t;
    std::unique_ptr<InRecNum> dialog;
};

} // namespace

class TestInRecNum : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensInCorrectMode();
    void options_data();
    void options();
    void okHandsBackTheRecord_data();
    void okHandsBackTheRecord();
    void cancel_data();
    void cancel();
    void numberBoxKeys();
    void optionKeys();
};

void TestInRecNum::opensInCorrectMode()
{
    Fixture f(98);
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Input "));
    QVERIFY(f.option(0)->isChecked());
    QCOMPARE(f.t.state.RecMode, qint16(1));
    QCOMPARE(f.prompt()->text(), QStringLiteral(" Type in the record number        to correct."));
    QCOMPARE(f.curVal()->text(), QStringLiteral("98"));
    QCOMPARE(f.option(3)->text(), QStringLiteral("Sort records"));
}

void TestInRecNum::options_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("clickedRec");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("enabled");

    const QString correct = QStringLiteral(" Type in the record number        to correct.");
    const QString remove = QStringLiteral(" Type in the record number        to delete.");
    QTest::newRow("correct, no row clicked") << 0 << 0 << correct << "" << true;
    QTest::newRow("insert") << 1 << 98 << " Automatic insertion by date." << "Insert " << false;
    QTest::newRow("delete offers the clicked row") << 2 << 98 << remove << "98" << true;
    QTest::newRow("delete, no row clicked") << 2 << 0 << remove << "" << true;
    QTest::newRow("sort") << 3 << 98 << " Sorts all the records by date." << " Sort  " << false;
}

void TestInRecNum::options()
{
    QFETCH(int, index);
    QFETCH(int, clickedRec);
    QFETCH(QString, prompt);
    QFETCH(QString, box);
    QFETCH(bool, enabled);

    Fixture f(clickedRec);
    // Through a disabled task first, so the box must be enabled again where it applies.
    QTest::mouseClick(f.option(3), Qt::LeftButton);
    QTest::mouseClick(f.option(index == 0 ? 2 : 0), Qt::LeftButton);
    QTest::mouseClick(f.option(index), Qt::LeftButton);
    QCOMPARE(f.t.state.RecMode, qint16(index + 1));
    QCOMPARE(f.prompt()->text(), prompt);
    QCOMPARE(f.curVal()->text(), box);
    QCOMPARE(f.curVal()->isEnabled(), enabled);
}

void TestInRecNum::okHandsBackTheRecord_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed"); // empty: the box is left as offered
    QTest::addColumn<int>("recNum");
    QTest::addColumn<int>("recMode");

    QTest::newRow("correct the clicked row") << 0 << "" << 98 << 1;
    QTest::newRow("correct a typed record") << 0 << "12" << 12 << 1;
    QTest::newRow("0 means no task") << 0 << "0" << 0 << 0;
    QTest::newRow("emptied box means no task") << 2 << "\b" << 0 << 0;
    QTest::newRow("delete") << 2 << "7" << 7 << 3;
    QTest::newRow("far past any record") << 0 << "99999" << 32767 << 1;
    QTest::newRow("insert") << 1 << "" << 1 << 2;
    QTest::newRow("sort") << 3 << "" << 1 << 4;
}

void TestInRecNum::okHandsBackTheRecord()
{
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(int, recNum);
    QFETCH(int, recMode);

    Fixture f(98);
    QTest::mouseClick(f.option(index), Qt::LeftButton);
    if (!typed.isEmpty()) {
        f.enterCurVal();
        // The whole offered text is selected, so the typing replaces it.
        QTest::keyClicks(f.curVal(), typed);
        QTest::keyClick(f.curVal(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.button("Accept"));
    }
    QTest::mouseClick(f.button("Accept"), Qt::LeftButton);
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.t.state.RecNum, qint16(recNum));
    QCOMPARE(f.t.state.RecMode, qint16(recMode));
    QCOMPARE(f.t.state.ClickedRec, qint16(0));
}

void TestInRecNum::cancel_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape key") << true;
}

void TestInRecNum::cancel()
{
    QFETCH(bool, escape);
    Fixture f(98);
    QTest::mouseClick(f.option(2), Qt::LeftButton);
    f.t.state.RecNum = 5;
    if (escape)
        QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
    else
        QTest::mouseClick(f.button("NoAccept"), Qt::LeftButton);
    QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(f.t.state.RecMode, qint16(0));
    QCOMPARE(f.t.state.RecNum, qint16(0));
    QCOMPARE(f.t.state.ClickedRec, qint16(0));
}

void TestInRecNum::numberBoxKeys()
{
    Fixture f(98);
    const int clearsBefore = f.t.feedback.clipboardClears;
    f.enterCurVal();
    QCOMPARE(f.curVal()->selectedText(), QStringLiteral("98"));
    QCOMPARE(f.t.feedback.clipboardClears, clearsBefore + 1);

    QTest::keyClicks(f.curVal(), QStringLiteral("4a-5"));
    QCOMPARE(f.curVal()->text(), QStringLiteral("45"));
    QCOMPARE(f.t.feedback.beeps, 2);
    QTest::keyClick(f.curVal(), Qt::Key_Backspace);
    QCOMPARE(f.curVal()->text(), QStringLiteral("4"));

    // Leaving the box empties the clipboard again.
    f.option(0)->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.t.feedback.clipboardClears, clearsBefore + 2);
}

void TestInRecNum::optionKeys()
{
    Fixture f(98);
    f.option(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.option(0), QStringLiteral("x5 "));
    QCOMPARE(f.t.feedback.beeps, 2);
    QCOMPARE(f.curVal()->text(), QStringLiteral("98"));
    QTest::keyClick(f.option(0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.curVal());

    // With the box disabled for Sort, Enter goes on to OK.
    QTest::mouseClick(f.option(3), Qt::LeftButton);
    f.option(3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.option(3), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.button("Accept"));
}

QTEST_MAIN(TestInRecNum)
#include "tst_inrecnum.moc"

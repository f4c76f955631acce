/*
 * Drives the Extract dialog with simulated clicks and keys and checks that it cuts the loaded
 * database down to a run of records, or leaves it alone after a refusal or cancel. Fixture loads
 * numbered records into a TestApp, opens the dialog on them and offers typing helpers; the tests
 * then compare boxes, messages and shared state. Records must be loaded before the dialog is
 * built, since the boxes start with their range. A box's value is checked against the record range
 * on its own, and low against high only when the extract button is pressed.
 */
#include "database/Extract.h"

#include "TestApp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QDate Base(2021, 3, 1);

struct Fixture {
    explicit Fixture(int records)
    {
        // The first number of a draw is its record number, which runs past 49 and may equal
        // another number of the draw. It is a label for id() to read, not a legal draw.
        std::vector<std::pair<QDate, std::vector<int>>> recs;
        // Column 2 carries the original record number so a record can be followed.
        for (int r = 1; r <= records; ++r)
            recs.push_back({Base.addDays(r), {r, 2, 3, 4, 5, 6}});
        t.loadRecords(6, 49, recs);
        t.state.DbTitle = QStringLiteral("Lotto 6/49");
        t.state.FileName = QStringLiteral("Lotto.Lto");
        // A setup value that extracting has to carry over; extracts() looks for it afterwards.
        t.state.DbSetup.at(4, 1) = Cell::integer(4);
        dialog = std::make_unique<Extract>(t.context);
        dialog->show();
        // Focus changes need an active window, so wait for one before a test types. A timeout only
        // warns and the test goes on.
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("dialog not active");
    }
    QLineEdit* low() const { return dialog->findChild<QLineEdit*>(QStringLiteral("LowRecNo")); }
    QLineEdit* high() const { return dialog->findChild<QLineEdit*>(QStringLiteral("HighRecNo")); }
    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(QString::fromLatin1(name)); }

    // Clicks into a box (which empties it), types and presses Enter to move on.
    void type(QLineEdit* box, const QString& text)
    {
        // An empty text sends no keys, so the click leaves the box empty and Enter has it checked
        // that way.
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    int id(int r) const { return static_cast<int>(numericValue(t.state.DrawData.at(r, 2))); }

    // Declared before the dialog, which is built on its context: members are destroyed in reverse
    // order, so the dialog goes first.
    TestApp t;
    std::unique_ptr<Extract> dialog;
};

} // namespace

class TestExtract : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loads();
    void extracts_data();
    void extracts();
    void emptyBoxesTakeTheWholeRange();
    void outOfRange_data();
    void outOfRange();
    void lowAboveHigh();
    void cancel();
    void help();
};

void TestExtract::loads()
{
    Fixture f(120);
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Extract"));
    QCOMPARE(f.t.nav.caption, QStringLiteral(" Extract"));
    // Box texts are padded to four characters. ExtLow and ExtHigh hold the same limits from the
    // start, so pressing the button without typing takes all records.
    QCOMPARE(f.low()->text(), QStringLiteral("   1"));
    QCOMPARE(f.high()->text(), QStringLiteral(" 120"));
    for (QLineEdit* box : {f.low(), f.high()})
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(f.t.state.ExtLow, 1.0f);
    QCOMPARE(f.t.state.ExtHigh, 120.0f);
}

void TestExtract::extracts_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("low");  // empty: left as loaded
    QTest::addColumn<QString>("high");
    QTest::addColumn<bool>("altKey"); // the button pressed without taking the focus from the high box
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("all records") << 100 << "" << "" << false << 1 << 100;
    QTest::newRow("one record") << 100 << "5" << "5" << false << 5 << 5;
    QTest::newRow("a run") << 100 << "10" << "20" << false << 10 << 20;
    // The high box still has the focus when the button acts, so leaving the box has not checked
    // the entry. The button has to see to that itself for the typed 20 to count instead of the
    // loaded 100.
    QTest::newRow("Alt key still checks the box") << 100 << "10" << "20" << true << 10 << 20;
}

void TestExtract::extracts()
{
    QFETCH(int, records);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(bool, altKey);
    QFETCH(int, first);
    QFETCH(int, last);

    Fixture f(records);
    if (!low.isEmpty())
        f.type(f.low(), low);
    if (altKey) {
        QTest::mouseClick(f.high(), Qt::LeftButton);
        QTest::keyClicks(f.high(), high);
        // As its Alt key does, a programmatic click leaves the focus where it is.
        f.button("EExtractRecs")->click();
    } else {
        if (!high.isEmpty())
            f.type(f.high(), high);
        QTest::mouseClick(f.button("EExtractRecs"), Qt::LeftButton);
    }

    QVERIFY(f.t.dialogs.messages.isEmpty());
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(f.t.state.NumRecs, qint16(last - first + 1));
    // Kept records are renumbered from 1 while their numbers and dates stay. For 10 to 20, eleven
    // records remain, and record 1 has id 10 and the date of old record 10.
    for (int r = 1; r <= f.t.state.NumRecs; ++r) {
        QCOMPARE(numericValue(f.t.state.DrawData.at(r, 0)), double(r));
        QCOMPARE(f.id(r), first + r - 1);
        QCOMPARE(*dateValue(f.t.state.DrawData.at(r, 1)), Base.addDays(first + r - 1));
        QCOMPARE(numericValue(f.t.state.DrawData.at(r, 7)), 6.0);
    }
    // The rows past the new end hold nothing of the old database.
    QVERIFY(f.t.state.DrawData.at(f.t.state.NumRecs + 1, 1).isEmpty());
    QCOMPARE(f.t.state.DbTitle, QStringLiteral("Extracted"));
    QCOMPARE(f.t.state.FileName, QStringLiteral("Extract.lto"));
    // The records in memory changed: leaving the program must offer to save them.
    QCOMPARE(f.t.state.DbChanged, qint16(1));
    // The lottery's shape stays: eight columns are record number, date and six picks.
    QCOMPARE(f.t.state.NumCols, qint16(8));
    QCOMPARE(f.t.state.HighNum, qint16(49));
    QCOMPARE(numericValue(f.t.state.DbSetup.at(4, 1)), 4.0);
}

void TestExtract::emptyBoxesTakeTheWholeRange()
{
    Fixture f(30);
    f.type(f.low(), QString());
    QCOMPARE(f.low()->text(), QStringLiteral("   1"));
    // A 0 in the high box gives the last record, whereas a 0 in the low box is refused, as the
    // outOfRange rows show.
    f.type(f.high(), QStringLiteral("0"));
    QCOMPARE(f.high()->text(), QStringLiteral("  30"));
    QVERIFY(f.t.dialogs.messages.isEmpty());
    QCOMPARE(f.t.state.ExtLow, 1.0f);
    QCOMPARE(f.t.state.ExtHigh, 30.0f);
}

void TestExtract::outOfRange_data()
{
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lowAfter");
    QTest::addColumn<QString>("highAfter");

    // The lower limit in the message is the start already accepted: 1 as loaded, 80 after typing
    // 80. The refused box goes back to the first or last record while the other keeps its value.
    QTest::newRow("end past the records") << "" << "150" << "Must be between  1 and  120" << "   1" << " 120";
    QTest::newRow("end past, names the start") << "80" << "150" << "Must be between  80 and  120" << "  80" << " 120";
    QTest::newRow("start 0") << "0" << "" << "Must be between  1 and  120" << "   1" << " 120";
    QTest::newRow("start past the records") << "121" << "" << "Must be between  1 and  120" << "   1" << " 120";
}

void TestExtract::outOfRange()
{
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, text);
    QFETCH(QString, lowAfter);
    QFETCH(QString, highAfter);

    Fixture f(120);
    if (!low.isEmpty())
        f.type(f.low(), low);
    if (!high.isEmpty())
        f.type(f.high(), high);
    // A single entry also shows that moving on after a refused value does not raise the message
    // again.
    QCOMPARE(f.t.dialogs.messages, QList<int>{43});
    QCOMPARE(f.t.dialogs.messageTexts, QStringList{text});
    QCOMPARE(f.low()->text(), lowAfter);
    QCOMPARE(f.high()->text(), highAfter);
    QCOMPARE(f.t.state.ExtHigh, 120.0f);
    QCOMPARE(f.t.state.ExtLow, float(Val(lowAfter)));
    QCOMPARE(f.t.state.InputState, qint16(0));
}

void TestExtract::lowAboveHigh()
{
    Fixture f(100);
    // Both values lie within 1 to 100, so the boxes accept them without a message; that 20 is
    // below the start of 80 comes up only at the button. The dialog then stays open with both
    // entries, and the database is as before.
    f.type(f.low(), QStringLiteral("80"));
    f.type(f.high(), QStringLiteral("20"));
    QTest::mouseClick(f.button("EExtractRecs"), Qt::LeftButton);
    QCOMPARE(f.t.dialogs.messages, QList<int>{47});
    QCOMPARE(f.t.dialogs.messageTexts, QStringList{"Low number is greater than High."});
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.low()->text(), QStringLiteral("  80"));
    QCOMPARE(f.high()->text(), QStringLiteral("  20"));
    QCOMPARE(f.t.state.NumRecs, qint16(100));
    QCOMPARE(f.t.state.DbTitle, QStringLiteral("Lotto 6/49"));
    QCOMPARE(f.t.state.DbChanged, qint16(0));
}

void TestExtract::cancel()
{
    Fixture f(100);
    f.type(f.low(), QStringLiteral("5"));
    // Taken after typing, so the comparison below shows the effect of the exit button alone.
    const CellTable before = f.t.state.DrawData;
    QTest::mouseClick(f.button("EExit"), Qt::LeftButton);
    QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.t.state.DrawData, before);
    QCOMPARE(f.t.state.NumRecs, qint16(100));
    QCOMPARE(f.t.state.FileName, QStringLiteral("Lotto.Lto"));
    QCOMPARE(f.t.state.DbChanged, qint16(0));
    QCOMPARE(f.t.nav.caption, QStringLiteral(" Qorvane Lottery Menu"));
    QVERIFY(f.t.feedback.busy);
}

void TestExtract::help()
{
    Fixture f(10);
    auto* box = f.dialog->findChild<QPlainTextEdit*>(QStringLiteral("ETextBox"));
    QVERIFY(!box->isVisible());
    QTest::mouseClick(f.button("EHelp"), Qt::LeftButton);
    QCOMPARE(f.button("EHelp")->text(), QStringLiteral("Close &Help"));
    QVERIFY(box->isVisible());
    // Depends on the dialog being active, since focusWidget() is null when no window of the
    // program has the focus.
    QCOMPARE(QApplication::focusWidget(), box);
    const QStringList lines = box->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.first(), QStringLiteral("To view a group of records between any two dates, a new database is "
                                           "created with records from the existing database."));
    QCOMPARE(lines[1], QString());
    QCOMPARE(lines.last(), QStringLiteral("The original database in memory is deleted."));

    // Typing into the help is allowed; showing it again brings the text back.
    const QString help = box->toPlainText();
    QTest::keyClicks(box, QStringLiteral("scribble"));
    QVERIFY(box->toPlainText() != help);

    QTest::mouseClick(f.button("EHelp"), Qt::LeftButton);
    QCOMPARE(f.button("EHelp")->text(), QStringLiteral("Quick &Help"));
    QVERIFY(!box->isVisible());
    QTest::mouseClick(f.button("EHelp"), Qt::LeftButton);
    QCOMPARE(box->toPlainText(), help);
}

QTEST_MAIN(TestExtract)
#include "tst_extract.moc"

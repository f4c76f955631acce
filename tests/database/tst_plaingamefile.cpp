// A database of a game without extra balls, opened, shown and worked on in the database
// window, saves to the very bytes it was read from: nothing of the extra balls' setup
// row, boxes, columns or counts finds its way into the file.
#include "LDbaseDriver.h"

#include "core/AtomicFile.h"
#include "core/DatabaseFiles.h"
#include "core/GameShape.h"
#include "core/Names.h"

#include <QTemporaryDir>

namespace {

using Fixtures::writeBytes;

// A file as the layout without extra balls is written, built here field by field rather
// than by the program's writer: draws every Wednesday and Saturday, record r holding
// numbers that change with r, the unused columns 0.
QByteArray plainFile(int picks, int high, int records)
{
    QByteArray bytes = QByteArray::number(records) + ',' + QByteArray::number(picks + 2) + ','
                       + QByteArray::number(high) + ",\"Plain " + QByteArray::number(picks) + '/'
                       + QByteArray::number(high) + "\"\r\n";
    for (int d = 1; d <= 10; ++d)
        bytes += d == 4 || d == 7 ? ',' + QByteArray::number(d) + "\r\n" : QByteArray(",0\r\n");
    QDate day(2024, 1, 3);
    for (int r = 1; r <= records; ++r) {
        bytes += QByteArray::number(r) + ",#" + day.toString(Qt::ISODate).toLatin1() + '#';
        for (int c = 2; c < 12; ++c)
            bytes += ',' + QByteArray::number(c < picks + 2 ? (r * 7 + (c - 2) * (high / picks)) % high + 1 : 0);
        bytes += "\r\n";
        day = day.addDays(day.dayOfWeek() == Qt::Wednesday ? 3 : 4);
    }
    return bytes;
}

QByteArray readBytes(const QString& path)
{
    QByteArray bytes;
    readWholeFile(path, &bytes);
    return bytes;
}

} // namespace

class TestPlainGameFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameBytesAfterTheDatabaseWindow_data();
    void sameBytesAfterTheDatabaseWindow();
};

void TestPlainGameFile::sameBytesAfterTheDatabaseWindow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray sample;
    QVERIFY(readWholeFile(testDataDir() + QStringLiteral("/Sample.Lto"), &sample));
    QTest::newRow("the sample") << sample;
    QTest::newRow("1 of 9: the most columns unused") << plainFile(1, 9, 25);
    QTest::newRow("7 of 35: room for three extra balls") << plainFile(7, 35, 40);
    QTest::newRow("10 of 60: every column a main number") << plainFile(10, 60, 40);
}

void TestPlainGameFile::sameBytesAfterTheDatabaseWindow()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.Lto"));
    QVERIFY(writeBytes(path, bytes));

    LDbaseDriver d;
    d.t.dialogs.answerFiles({path});
    loadDatabaseFile(d.t.app);
    QCOMPARE(d.t.dialogs.messages, QList<int>());
    QVERIFY(!Game::shapeOf(d.t.state).hasExtra());
    d.open();
    for (int k = 0; k < 3; ++k)
        QVERIFY(!d.shows(QStringLiteral("DExtraGrid_%1").arg(k)));

    // Both counts, the extra balls' setup row walked with Enter, a record corrected to
    // what it was and a sort of records already in order.
    auto* counts = d.find<QCheckBox>("WhichCnt");
    QTest::mouseClick(counts, Qt::LeftButton);
    QTest::mouseClick(counts, Qt::LeftButton);
    auto* extra = d.find<EntryBox>("ExtraNum");
    extra->setFocus();
    QTest::keyClick(extra, Qt::Key_Return);
    d.t.nav.registered << QStringLiteral("InRecNum");
    qint16 task = RecTask::Correct;
    d.t.nav.runModal = [&d, &task](const QString&) {
        d.t.state.RecMode = task;
        d.t.state.RecNum = 2;
    };
    d.click("DCorrectRec");
    d.click("DCalc");
    task = RecTask::Sort;
    d.click("DCorrectRec");
    QCOMPARE(d.t.dialogs.messages, QList<int>());
    d.click("DExit");

    const QString saved = dir.filePath(QStringLiteral("saved.Lto"));
    d.t.dialogs.answerFiles({saved});
    saveDatabaseFile(d.t.app);
    QCOMPARE(d.t.dialogs.messages, QList<int>());
    const QByteArray written = readBytes(saved);
    if (written != bytes) {
        const QList<QByteArray> before = bytes.split('\n');
        const QList<QByteArray> after = written.split('\n');
        for (int i = 0; i < std::min(before.size(), after.size()); ++i)
            QVERIFY2(before[i] == after[i], qPrintable(QStringLiteral("line %1: %2 became %3")
                                                           .arg(i + 1)
                                                           .arg(QString::fromLatin1(before[i].trimmed()),
                                                                QString::fromLatin1(after[i].trimmed()))));
        QCOMPARE(after.size(), before.size());
    }
}

QTEST_MAIN(TestPlainGameFile)
#include "tst_plaingamefile.moc"

// What a run that stopped left unsaved, offered back at the next start: one question
// naming the file, the changes and when; restored onto the file without writing it,
// discarded, or kept for later; a file changed or gone said first.
#include "Fixtures.h"
#include "TestApp.h"

#include "core/ChangeJournal.h"
#include "core/DatabaseFiles.h"
#include "core/DrawFile.h"
#include "core/Names.h"
#include "core/ShortDate.h"
#include "database/engine/RecordRules.h"
#include "invest/engine/CellEdit.h"
#include "invest/engine/InvSheet.h"
#include "recovery/Recovery.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace JournalFormat;

class TstRecovery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ShortDate::useLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { ShortDate::useLocale(QLocale::system()); }

    void restoredOntoTheFileWithoutWritingIt();
    void answers_data();
    void answers();
    void fileChangedSinceIsSaidFirst();
    void fileGoneKeepsTheJournal();
    void onlyWhatNoRunningProgramWrites();
    void journalsAreFoundByName_data();
    void journalsAreFoundByName();
    void oneDatabaseAndOneSheetAreRestored();
    void sheetComesBackAsItWas();
};

namespace {

const QDateTime LastChange(QDate(2026, 12, 16), QTime(21, 3));

NewRow row(QDate date, std::initializer_list<int> numbers)
{
    NewRow r{ShortDate::format(date), {}};
    for (int n : numbers)
        r.numbers << QString::number(n);
    return r;
}

// One run of the program over the folder: its state, and its journal attached as
// start-up attaches it.
struct Run {
    explicit Run(const QString& folder)
        : journal(std::make_unique<ChangeJournal>(folder))
    {
        t.app.programFolder = folder;
        t.state.Journal.attach(journal.get());
        journal->setClock([] { return LastChange.toMSecsSinceEpoch(); });
        t.state.NumCols = 8;
        t.state.HighNum = 49;
        journal->databaseReplaced(t.state, QString());
        InvSheet::discardSheet(t.state);
    }
    // The program stops without ending: its journal stays, unlocked.
    void stop()
    {
        journal->flush();
        t.state.Journal.attach(nullptr);
        journal.reset();
    }
    TestApp t;
    std::unique_ptr<ChangeJournal> journal;
};

struct Fixture {
    Fixture()
    {
        TestApp source;
        source.loadRecords(6, 49, Fixtures::weeklyDraws(4, 6, 49, QDate(2026, 1, 7)));
        source.state.DbTitle = QStringLiteral("Weekly");
        fileBytes = DrawFile::write(source.state);
        Fixtures::writeBytes(file(), fileBytes);
    }
    QString file() const { return folder.filePath(QStringLiteral("Weekly.Lto")); }
    QStringList journals() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
    }
    // A run that read the file, typed two draws and stopped; the state it had.
    void typedAndStopped(SharedState* had = nullptr)
    {
        Run run(folder.path());
        QVERIFY(loadDatabaseFrom(run.t.app, file()));
        storeNewRecord(run.t.state, row(QDate(2026, 2, 4), {1, 2, 3, 4, 5, 6}));
        storeNewRecord(run.t.state, row(QDate(2026, 2, 7), {7, 8, 9, 10, 11, 12}));
        if (had)
            *had = run.t.state;
        run.stop();
    }

    QTemporaryDir folder;
    QByteArray fileBytes;
};

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TstRecovery::restoredOntoTheFileWithoutWritingIt()
{
    Fixture f;
    SharedState had;
    f.typedAndStopped(&had);
    QCOMPARE(f.journals().size(), 1);
    const QString path = f.folder.filePath(f.journals().first());

    Run next(f.folder.path());
    next.t.dialogs.answerQuestions({true});
    const Recovery::Offered offered = Recovery::offerLeftBehind(next.t.app);
    QVERIFY(offered.databaseRestored);
    QVERIFY(offered.sheetJournal.isEmpty());
    QCOMPARE(next.t.dialogs.questions, QList<int>{Question::RestoreJournal});
    QCOMPARE(next.t.dialogs.questionTexts.first(),
             QStringLiteral(" The program stopped before the changes to Weekly.Lto were saved (2 changes, the last "
                            "on 12/16/2026 at 21:03). Restore them, discard them, or keep them for later?"));
    QVERIFY(next.t.dialogs.messages.isEmpty());

    const SharedState& s = next.t.state;
    QCOMPARE(s.NumRecs, qint16(6));
    QCOMPARE(s.DbTitle, QStringLiteral("Weekly"));
    QCOMPARE(s.FileName, QStringLiteral("Weekly.Lto"));
    QCOMPARE(s.DbChanged, qint16(1));
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < s.DrawData.cols(); ++c)
            QVERIFY(s.DrawData.at(r, c) == had.DrawData.at(r, c));
    QCOMPARE(bytesOf(f.file()), f.fileBytes);

    // The journal goes on where it stopped: a crash now loses nothing either.
    QCOMPARE(next.journal->journalPath(ChangeJournal::Kind::Database), path);
    storeNewRecord(next.t.state, row(QDate(2026, 2, 11), {13, 14, 15, 16, 17, 18}));
    next.journal->flush();
    QCOMPARE(JournalFormat::read(bytesOf(path)).entries.size(), std::size_t(3));
}

void TstRecovery::answers_data()
{
    QTest::addColumn<qint16>("answer");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("kept");
    QTest::newRow("restore") << Question::Yes << true << true;
    QTest::newRow("discard") << Question::No << false << false;
    QTest::newRow("keep for later") << Question::KeepForLater << false << true;
    QTest::newRow("window closed unanswered") << Question::RestoreJournal << false << true;
}

void TstRecovery::answers()
{
    QFETCH(qint16, answer);
    QFETCH(bool, restored);
    QFETCH(bool, kept);
    Fixture f;
    f.typedAndStopped();
    const QString path = f.folder.filePath(f.journals().first());
    const QByteArray before = bytesOf(path);
    {
        Run next(f.folder.path());
        next.t.dialogs.questionReplies.enqueue(answer);
        QCOMPARE(Recovery::offerLeftBehind(next.t.app).databaseRestored, restored);
        QCOMPARE(next.t.state.NumRecs, qint16(restored ? 6 : 0));
        QCOMPARE(next.t.state.DbChanged, qint16(restored ? 1 : 0));
        next.stop();
    }
    QCOMPARE(QFile::exists(path), kept);
    if (kept && !restored)
        QCOMPARE(bytesOf(path), before);

    // Kept, it is offered again at the start after.
    Run later(f.folder.path());
    Recovery::offerLeftBehind(later.t.app);
    QCOMPARE(later.t.dialogs.questions.size(), kept ? 1 : 0);
}

void TstRecovery::fileChangedSinceIsSaidFirst()
{
    Fixture f;
    f.typedAndStopped();
    // Saved elsewhere meanwhile, with one record more.
    TestApp other;
    other.loadRecords(6, 49, Fixtures::weeklyDraws(5, 6, 49, QDate(2026, 1, 7)));
    QVERIFY(Fixtures::writeBytes(f.file(), DrawFile::write(other.state)));

    Run next(f.folder.path());
    next.t.dialogs.answerQuestions({true});
    int recordsWhenSaid = -1;
    next.t.dialogs.onMessage = [&](SharedState& s) { recordsWhenSaid = s.NumRecs; };
    QVERIFY(Recovery::offerLeftBehind(next.t.app).databaseRestored);
    QCOMPARE(next.t.dialogs.messages, QList<int>{Msg::JournalFileChanged});
    QVERIFY(next.t.dialogs.messageTexts.first().startsWith(QStringLiteral(" Weekly.Lto was changed on disk")));
    QCOMPARE(recordsWhenSaid, 0); // before anything was replayed
    // The changes go onto the file as it is now: its five records, then record 5 and 6
    // typed over the fifth and a sixth.
    QCOMPARE(next.t.state.NumRecs, qint16(6));
}

void TstRecovery::fileGoneKeepsTheJournal()
{
    Fixture f;
    f.typedAndStopped();
    QVERIFY(QFile::remove(f.file()));
    Run next(f.folder.path());
    next.t.dialogs.answerQuestions({true});
    QVERIFY(!Recovery::offerLeftBehind(next.t.app).databaseRestored);
    QCOMPARE(next.t.dialogs.messages, QList<int>{Msg::JournalFileMissing});
    QVERIFY(next.t.dialogs.messageTexts.first().startsWith(QStringLiteral(" Weekly.Lto cannot be found")));
    QCOMPARE(next.t.state.NumRecs, qint16(0));
    QCOMPARE(f.journals().size(), 1);
    QVERIFY(next.journal->journalPath(ChangeJournal::Kind::Database).isEmpty());
}

void TstRecovery::onlyWhatNoRunningProgramWrites()
{
    Fixture f;
    f.typedAndStopped();
    const QString leftBehind = f.folder.filePath(f.journals().first());
    // Another run still writing its own.
    Run running(f.folder.path());
    storeNewRecord(running.t.state, row(QDate(2026, 2, 4), {1, 2, 3, 4, 5, 6}));
    running.journal->flush();
    // What a run killed as it made its journal leaves, an empty journal, and a file of
    // someone else's.
    QVERIFY(Fixtures::writeBytes(f.folder.filePath(QStringLiteral("database-1-1.journal")), "QLJ 1 data"));
    QVERIFY(Fixtures::writeBytes(f.folder.filePath(QStringLiteral("sheet-1-2.journal")),
                                 headerLine(Header{Kind::Sheet, 5, {}, -1, -1, false, {}})));
    QVERIFY(Fixtures::writeBytes(f.folder.filePath(QStringLiteral("database-notes.journal")), "my notes\n"));

    const std::vector<Recovery::LeftBehind> found = Recovery::findLeftBehind(f.folder.path());
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(found.front().path, leftBehind);
    QCOMPARE(found.front().contents.entries.size(), std::size_t(2));
    // The damaged and the empty one are gone; the running one and the stranger's stay.
    QStringList expected{QFileInfo(leftBehind).fileName(), QStringLiteral("database-notes.journal"),
                         QFileInfo(running.journal->journalPath(ChangeJournal::Kind::Database)).fileName()};
    expected.sort();
    QCOMPARE(f.journals(), expected);
}

void TstRecovery::journalsAreFoundByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("database") << QStringLiteral("database-7.journal") << true;
    QTest::newRow("sheet") << QStringLiteral("sheet-7.journal") << true;
    QTest::newRow("any case") << QStringLiteral("SHEET-7.Journal") << true;
    QTest::newRow("nothing between") << QStringLiteral("database-.journal") << true;
    QTest::newRow("no dash") << QStringLiteral("database.journal") << false;
    QTest::newRow("before the name") << QStringLiteral("my-database-7.journal") << false;
    QTest::newRow("after the name") << QStringLiteral("database-7.journal.bak") << false;
    QTest::newRow("other ending") << QStringLiteral("sheet-7.jrnl") << false;
    QTest::newRow("hidden") << QStringLiteral(".database-7.journal") << false;
}

void TstRecovery::journalsAreFoundByName()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    Fixture f;
    f.typedAndStopped();
    QVERIFY(QDir(f.folder.path()).rename(f.journals().first(), name));
    // A folder under a journal's name is no journal.
    QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("database-8.journal")));
    QCOMPARE(Recovery::findLeftBehind(f.folder.path()).size(), std::size_t(found ? 1 : 0));
}

void TstRecovery::oneDatabaseAndOneSheetAreRestored()
{
    Fixture f;
    f.typedAndStopped();
    {
        Run sheet(f.folder.path());
        CellEdit::Cursor cursor;
        CellEdit::typeKey(sheet.t.app, cursor, u'T', QString());
        sheet.stop();
    }
    f.typedAndStopped();
    QCOMPARE(f.journals().size(), 3);

    Run next(f.folder.path());
    next.t.dialogs.answerQuestions({true, true, true});
    const Recovery::Offered offered = Recovery::offerLeftBehind(next.t.app);
    QVERIFY(offered.databaseRestored);
    QVERIFY(offered.sheetJournal.startsWith(f.folder.filePath(QStringLiteral("sheet-"))));
    // The second database is not asked about: it waits for a later start.
    QCOMPARE(next.t.dialogs.questions.size(), 2);
    QCOMPARE(f.journals().size(), 3);
}

void TstRecovery::sheetComesBackAsItWas()
{
    Fixture f;
    SharedState had;
    {
        Run run(f.folder.path());
        CellEdit::Cursor cursor;
        for (QChar k : QStringLiteral("Tickets"))
            CellEdit::typeKey(run.t.app, cursor, k, QString());
        CellEdit::cellChanged(cursor, 1, 1);
        for (QChar k : QStringLiteral("-12.5"))
            CellEdit::typeKey(run.t.app, cursor, k, QString());
        InvSheet::Recalc(run.t.state);
        CellEdit::cellChanged(cursor, 2, 0);
        CellEdit::typeKey(run.t.app, cursor, u'W', QString());
        had = run.t.state;
        run.stop();
    }
    Run next(f.folder.path());
    next.t.dialogs.answerQuestions({true});
    const Recovery::Offered offered = Recovery::offerLeftBehind(next.t.app);
    QVERIFY(
        next.t.dialogs.questionTexts.first().contains(QStringLiteral("a new investment sheet were saved (4 changes")));
    const Recovery::SheetRestored restored = Recovery::restoreSheet(next.t.app, offered.sheetJournal);
    QVERIFY(restored.restored);
    QVERIFY(next.t.state.InvData == had.InvData);
    QCOMPARE(next.t.state.InvRows, had.InvRows);
    QCOMPARE(restored.total, InvSheet::Fixed4(-125000));
    QVERIFY(restored.changedSinceCalculate);
    QCOMPARE(next.journal->journalPath(ChangeJournal::Kind::Sheet), offered.sheetJournal);
}

QTEST_MAIN(TstRecovery)
#include "tst_recovery.moc"

// Saves that cannot succeed: message 14 once, the unsaved changes still marked,
// the previous file exactly as it was and no temporary file left beside it.
#include "Fixtures.h"
#include "TestApp.h"

#include "core/DatabaseFiles.h"
#include "core/DrawFile.h"
#include "core/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using Fixtures::writeBytes;

const QByteArray OldFile = Fixtures::PreviousFile;

QByteArray sha(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "unreadable";
    return sha(f.readAll());
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A database of records big enough that its file spans many pages.
void fill(TestApp& t, int records)
{
    std::vector<std::pair<QDate, std::vector<int>>> rows;
    for (int r = 0; r < records; ++r)
        rows.push_back({QDate(2000, 1, 1).addDays(3 * r),
                        {1 + r % 49, 2 + r % 47, 3 + r % 43, 4 + r % 41, 5 + r % 37, 6 + r % 31}});
    t.loadRecords(6, 49, rows);
    t.state.DbTitle = "Many draws";
    t.state.DbChanged = 1;
}

// A tmpfs of a fixed size, so the disk can be made to fill at a chosen byte.
class SmallDisk {
public:
    explicit SmallDisk(int kib)
    {
        if (geteuid() != 0 || !m_dir.isValid())
            return;
        const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0755";
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString root() const { return m_dir.path(); }

    qint64 freeBytes() const
    {
        struct statvfs s {};
        ::statvfs(QFile::encodeName(m_dir.path()).constData(), &s);
        return qint64(s.f_bavail) * qint64(s.f_bsize);
    }
    // Leaves exactly `left` bytes free (in whole pages) by a filler file.
    bool leaveFree(qint64 left)
    {
        QFile::remove(path("filler"));
        const qint64 size = freeBytes() - left;
        if (size <= 0)
            return size == 0;
        QFile f(path("filler"));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        const QByteArray chunk(64 * 1024, 'F');
        qint64 written = 0;
        while (written < size) {
            const qint64 n = f.write(chunk.constData(), std::min<qint64>(chunk.size(), size - written));
            if (n <= 0)
                return false;
            written += n;
        }
        return f.flush() && freeBytes() == left;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace

class TestFailedSaves : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placeTheUserMayNotWrite_data();
    void placeTheUserMayNotWrite();
    void pathIsAFolder();
    void diskFillsDuringTheWrite();
    void settingsOnAFullDisk();
};

void TestFailedSaves::placeTheUserMayNotWrite_data()
{
    QTest::addColumn<bool>("lockFolder");
    QTest::newRow("folder the user may not write") << true;
    QTest::newRow("read-only file in a folder the user may write") << false;
}

void TestFailedSaves::placeTheUserMayNotWrite()
{
    QFETCH(bool, lockFolder);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString folder = base.filePath("place");
    QVERIFY(QDir().mkdir(folder));
    const QString target = folder + "/Draws.Lto";
    QVERIFY(writeBytes(target, OldFile));
    const QByteArray before = fileHash(target);
    const QByteArray folderPath = QFile::encodeName(folder);
    const QByteArray targetPath = QFile::encodeName(target);
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    QVERIFY(::chmod(lockFolder ? folderPath.constData() : targetPath.constData(), lockFolder ? 0555 : 0444) == 0);
    const auto unlock = qScopeGuard([&] { ::chmod(folderPath.constData(), 0755); });

    if (geteuid() != 0) {
        TestApp t;
        fill(t, 2);
        t.dialogs.answerFiles({target});
        SaveDatabaseFile(t.app);
        QCOMPARE(t.dialogs.messages, QList<int>{14});
        QCOMPARE(t.state.DbChanged, qint16(1));
    } else {
        // Root writes anywhere: the save runs as nobody, who owns the folder and the
        // file when only the file is locked.
        if (!lockFolder)
            QVERIFY(::chown(folderPath.constData(), 65534, 65534) == 0
                    && ::chown(targetPath.constData(), 65534, 65534) == 0);
        QProcess p;
        p.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", QStringLiteral(QLS_SAVE_AS_USER), target});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            const QString why = p.errorString() + " " + QString::fromLocal8Bit(p.readAllStandardError()).left(300);
            QSKIP(qPrintable("cannot run the save as an unprivileged user (setpriv): " + why));
        }
        QCOMPARE(QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed(), QString("messages=14 dbchanged=1"));
    }
    QCOMPARE(fileHash(target), before);
    QCOMPARE(entries(folder), QStringList{"Draws.Lto"});
}

void TestFailedSaves::pathIsAFolder()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString folder = base.filePath("Draws.Lto");
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(writeBytes(folder + "/inside.Lto", OldFile));

    TestApp t;
    fill(t, 3);
    t.dialogs.answerFiles({folder});
    SaveDatabaseFile(t.app);
    QCOMPARE(t.dialogs.messages, QList<int>{14});
    QCOMPARE(t.state.DbChanged, qint16(1));
    QCOMPARE(t.state.FileDlgMode, qint16(0));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(entries(folder), QStringList{"inside.Lto"});
    QCOMPARE(fileHash(folder + "/inside.Lto"), sha(OldFile));
    QCOMPARE(entries(base.path()), QStringList{"Draws.Lto"});
}

// The disk fills at every page of the new file in turn; only a disk with room for
// all of it may take the save.
void TestFailedSaves::diskFillsDuringTheWrite()
{
    SmallDisk disk(1024);
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs that can be filled");
    const QString target = disk.path("Draws.Lto");
    QVERIFY(writeBytes(target, OldFile));

    TestApp probe;
    fill(probe, 2002);
    const QByteArray fresh = DrawFile::write(databaseFromState(probe.state));
    QVERIFY2(fresh.size() > 20 * 4096, "the new file should span many pages");
    const qint64 pages = (fresh.size() + 4095) / 4096;

    for (qint64 k = 0; k <= pages + 1; ++k) {
        const QString step = QString("%1 KiB free for a %2 byte file").arg(4 * k).arg(fresh.size());
        QVERIFY(writeBytes(target, OldFile));
        QVERIFY2(disk.leaveFree(k * 4096), qPrintable(step));

        TestApp t;
        fill(t, 2002);
        t.dialogs.answerFiles({target});
        SaveDatabaseFile(t.app);
        QCOMPARE(entries(disk.root()), (QStringList{"Draws.Lto", "filler"}));
        if (k < pages) {
            QVERIFY2(t.dialogs.messages == QList<int>{14}, qPrintable(step));
            QVERIFY2(t.state.DbChanged == 1, qPrintable(step));
            QVERIFY2(fileHash(target) == sha(OldFile), qPrintable(step));
        } else {
            QVERIFY2(t.dialogs.messages.isEmpty(), qPrintable(step));
            QVERIFY2(t.state.DbChanged == 0, qPrintable(step));
            QVERIFY2(fileHash(target) == sha(fresh), qPrintable(step));
        }
        QVERIFY(QFile::remove(disk.path("filler")));
    }
}

void TestFailedSaves::settingsOnAFullDisk()
{
    SmallDisk disk(64);
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs that can be filled");
    const QString target = disk.path(Settings::FileName);
    const QByteArray old = "1,6,49,1,\"$\",\"Old Name\"\r\n";
    QVERIFY(writeBytes(target, old));

    TestApp t;
    t.state.PtrFontOpt = 0;
    t.state.PersPicks = 10;
    t.state.PersHigh = 60;
    t.state.PersEntries = 5;
    t.state.CurrSym = "EU";
    t.state.UserName = "A much longer new name than before";

    QVERIFY(disk.leaveFree(0));
    QVERIFY(!Settings::WriteSettings(t.state, target));
    QCOMPARE(fileHash(target), sha(old));
    QCOMPARE(entries(disk.root()), (QStringList{Settings::FileName, "filler"}));

    QVERIFY(disk.leaveFree(4096));
    QVERIFY(Settings::WriteSettings(t.state, target));
    QCOMPARE(fileHash(target), sha(Settings::settingsLine(t.state)));
}

QTEST_MAIN(TestFailedSaves)
#include "tst_failedsaves.moc"

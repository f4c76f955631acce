// Saves of an investment sheet that cannot succeed: message 25 once, the sheet still
// unsaved, the previous file exactly as it was and no temporary file beside it.
#include "TestApp.h"

#include "core/Cell.h"
#include "core/Names.h"
#include "invest/engine/InvFile.h"
#include "invest/engine/InvSheet.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QByteArray oldFile()
{
    QByteArray bytes = "1\r\n\"Previous\",5\r\n";
    for (int k = 2; k <= 111; ++k)
        bytes += ",\r\n";
    return bytes;
}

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

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A full sheet of the longest descriptions, so its file spans more than one page.
void fill(TestApp& t)
{
    InvSheet::emptySheet(t.state);
    for (int r = 1; r <= InvSheet::SheetRows; ++r) {
        t.state.InvData.at(r, 0) = Cell::text(QString(46, QLatin1Char('a' + r % 26)));
        t.state.InvData.at(r, 1) = Cell::number(-123456789012.25 + r);
    }
    InvSheet::Recalc(t.state);
}

// A tmpfs of a fixed size, so the disk can be made to fill at a chosen byte.
class SmallDisk {
public:
    explicit SmallDisk(int kib)
    {
        if (geteuid() != 0 || !dir_.isValid())
            return;
        const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0755";
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString root() const { return dir_.path(); }
    qint64 freeBytes() const
    {
        struct statvfs s {};
        ::statvfs(QFile::encodeName(dir_.path()).constData(), &s);
        return qint64(s.f_bavail) * qint64(s.f_bsize);
    }
    // Leaves exactly `left` bytes free (in whole pages) by a filler file.
    bool leaveFree(qint64 left)
    {
        QFile::remove(path(QStringLiteral("filler")));
        const qint64 size = freeBytes() - left;
        if (size <= 0)
            return size == 0;
        QFile f(path(QStringLiteral("filler")));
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
    QTemporaryDir dir_;
    bool mounted_ = false;
};

} // namespace

class TestInvFailedSaves : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeTheUserMayNotWrite_data();
    void placeTheUserMayNotWrite();
    void pathIsAFolder();
    void diskFillsDuringTheWrite();
};

void TestInvFailedSaves::placeTheUserMayNotWrite_data()
{
    QTest::addColumn<bool>("lockFolder");
    QTest::newRow("read-only folder") << true;
    QTest::newRow("read-only file in a folder the user may write") << false;
}

void TestInvFailedSaves::placeTheUserMayNotWrite()
{
    QFETCH(bool, lockFolder);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString folder = base.filePath(QStringLiteral("place"));
    QVERIFY(QDir().mkdir(folder));
    const QString target = folder + QStringLiteral("/Money.inv");
    QVERIFY(writeBytes(target, oldFile()));
    const QByteArray folderPath = QFile::encodeName(folder);
    const QByteArray targetPath = QFile::encodeName(target);
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    QVERIFY(::chmod(lockFolder ? folderPath.constData() : targetPath.constData(), lockFolder ? 0555 : 0444) == 0);
    const auto unlock = qScopeGuard([&] { ::chmod(folderPath.constData(), 0755); });

    if (geteuid() != 0) {
        TestApp t;
        fill(t);
        t.dialogs.answerFiles({target});
        QVERIFY(!InvFile::SaveSheetFile(t.app));
        QCOMPARE(t.dialogs.messages, QList<int>{Msg::BadSheetName});
    } else {
        // Root writes anywhere: the save runs as nobody, who owns the folder and the
        // file when only the file is locked.
        if (!lockFolder)
            QVERIFY(::chown(folderPath.constData(), 65534, 65534) == 0
                    && ::chown(targetPath.constData(), 65534, 65534) == 0);
        QProcess p;
        p.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                            QStringLiteral("--clear-groups"),
                                            QStringLiteral(QLS_SAVE_SHEET_AS_USER), target});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            const QString why = p.errorString() + u' ' + QString::fromLocal8Bit(p.readAllStandardError()).left(300);
            QSKIP(qPrintable(QStringLiteral("cannot run the save as an unprivileged user (setpriv): ") + why));
        }
        QCOMPARE(QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed(), QStringLiteral("messages=25 written=0"));
    }
    QCOMPARE(fileHash(target), sha(oldFile()));
    QCOMPARE(entries(folder), QStringList{QStringLiteral("Money.inv")});
}

void TestInvFailedSaves::pathIsAFolder()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString folder = base.filePath(QStringLiteral("Money.inv"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(writeBytes(folder + QStringLiteral("/inside.inv"), oldFile()));

    TestApp t;
    fill(t);
    t.dialogs.answerFiles({folder});
    QVERIFY(!InvFile::SaveSheetFile(t.app));
    QCOMPARE(t.dialogs.messages, QList<int>{Msg::BadSheetName});
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(entries(folder), QStringList{QStringLiteral("inside.inv")});
    QCOMPARE(fileHash(folder + QStringLiteral("/inside.inv")), sha(oldFile()));
    QCOMPARE(entries(base.path()), QStringList{QStringLiteral("Money.inv")});
}

// The disk fills at every page of the new file in turn; only a disk with room for
// all of it may take the save.
void TestInvFailedSaves::diskFillsDuringTheWrite()
{
    SmallDisk disk(256);
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs that can be filled");
    const QString target = disk.path(QStringLiteral("Money.inv"));

    TestApp probe;
    fill(probe);
    const QByteArray fresh = InvFile::write(probe.state);
    QVERIFY2(fresh.size() > 4096, "the new file should span more than one page");
    const qint64 pages = (fresh.size() + 4095) / 4096;

    for (qint64 k = 0; k <= pages + 1; ++k) {
        const QString step = QStringLiteral("%1 KiB free for a %2 byte file").arg(4 * k).arg(fresh.size());
        QVERIFY(writeBytes(target, oldFile()));
        QVERIFY2(disk.leaveFree(k * 4096), qPrintable(step));

        TestApp t;
        fill(t);
        t.dialogs.answerFiles({target});
        const bool written = InvFile::SaveSheetFile(t.app);
        QCOMPARE(entries(disk.root()), (QStringList{QStringLiteral("Money.inv"), QStringLiteral("filler")}));
        if (k < pages) {
            QVERIFY2(!written, qPrintable(step));
            QVERIFY2(t.dialogs.messages == QList<int>{Msg::BadSheetName}, qPrintable(step));
            QVERIFY2(fileHash(target) == sha(oldFile()), qPrintable(step));
        } else {
            QVERIFY2(written, qPrintable(step));
            QVERIFY2(t.dialogs.messages.isEmpty(), qPrintable(step));
            QVERIFY2(fileHash(target) == sha(fresh), qPrintable(step));
        }
        QVERIFY(QFile::remove(disk.path(QStringLiteral("filler"))));
    }
}

QTEST_MAIN(TestInvFailedSaves)
#include "tst_invfailedsaves.moc"

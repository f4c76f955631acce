#include "recovery/Recovery.h"

#include "core/App.h"
#include "core/AtomicFile.h"
#include "core/ChangeJournal.h"
#include "core/DatabaseFiles.h"
#include "core/Messages.h"
#include "core/Names.h"
#include "database/engine/ImportJournal.h"
#include "invest/engine/InvFile.h"
#include "invest/engine/InvSheet.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace JournalFormat;

namespace Recovery {

namespace {

// The names "database-*.journal" and "sheet-*.journal", in any case as the folder's name
// filters matched them; compared by hand, since a filter costs a regular expression
// compiled at every start.
bool isJournalName(const QString& name)
{
    const QLatin1StringView suffix(".journal");
    if (!name.endsWith(suffix, Qt::CaseInsensitive))
        return false;
    for (const QLatin1StringView prefix : {QLatin1StringView("database-"), QLatin1StringView("sheet-")}) {
        if (name.size() >= prefix.size() + suffix.size() && name.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

enum class Reading { Read, InUse, Unreadable };

// Read under a shared lock: a journal still being written is locked by its program.
Reading readUnlocked(const QString& path, QByteArray* bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return Reading::Unreadable;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        return Reading::InUse;
    }
    const bool read = readWholeFile(path, bytes);
    ::close(fd);
    return read ? Reading::Read : Reading::Unreadable;
}

qint64 lastChange(const LeftBehind& journal)
{
    const auto& entries = journal.contents.entries;
    return entries.empty() ? journal.contents.header.created : entries.back().time;
}

QString nameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The files a journal's changes are made on: its base and the draw histories it imported.
struct Source {
    QString path;
    qint64 size;
    qint64 modified;
};

std::vector<Source> sourcesOf(const Contents& contents)
{
    std::vector<Source> sources;
    if (!contents.header.path.isEmpty())
        sources.push_back({contents.header.path, contents.header.size, contents.header.modified});
    for (const Entry& e : contents.entries) {
        if (e.type != Type::Import)
            continue;
        if (const std::optional<ImportJournal::Import> import = ImportJournal::fromFields(e.fields))
            sources.push_back({import->path, import->size, import->modified});
    }
    return sources;
}

// Message 142 when a file is gone (false: nothing can be restored), 141 when it changed.
bool sourcesReady(App& app, const Contents& contents)
{
    const std::vector<Source> sources = sourcesOf(contents);
    for (const Source& source : sources) {
        if (!QFileInfo(source.path).isFile()) {
            app.message(Msg::JournalFileMissing, nameOf(source.path));
            return false;
        }
    }
    for (const Source& source : sources) {
        const QFileInfo info(source.path);
        if (info.size() != source.size || info.lastModified().toMSecsSinceEpoch() != source.modified) {
            app.message(Msg::JournalFileChanged, nameOf(source.path));
            break;
        }
    }
    return true;
}

// The journal cut to the changes that were applied, for continuing it.
Contents appliedPart(Contents contents, int applied)
{
    if (applied < static_cast<int>(contents.entries.size())) {
        contents.entries.resize(static_cast<std::size_t>(applied));
        contents.validBytes = applied > 0 ? contents.entries.back().end : contents.headerBytes;
    }
    return contents;
}

// Asks question 140 about a journal: its answer.
qint16 ask(App& app, const LeftBehind& journal)
{
    const Header& h = journal.contents.header;
    app.state.MsgArg1 = Messages::unsavedName(h.kind == Kind::Sheet, h.path.isEmpty() ? QString() : nameOf(h.path));
    app.state.MsgArg2 = Messages::unsavedChanges(Replay::changeCount(journal.contents.entries),
                                                 QDateTime::fromMSecsSinceEpoch(lastChange(journal)));
    app.ask(Question::RestoreJournal);
    return app.state.YesNoMode;
}

} // namespace

std::vector<LeftBehind> findLeftBehind(const QString& folder)
{
    std::vector<LeftBehind> found;
    if (folder.isEmpty())
        return found;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        if (!isJournalName(name))
            continue;
        const QString path = dir.filePath(name);
        QByteArray bytes;
        if (readUnlocked(path, &bytes) != Reading::Read)
            continue;
        Contents contents = read(bytes);
        if (contents.state == Contents::State::Foreign)
            continue;
        if (contents.state == Contents::State::Damaged || contents.entries.empty()) {
            QFile::remove(path);
            continue;
        }
        found.push_back({path, std::move(contents)});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const LeftBehind& a, const LeftBehind& b) { return lastChange(a) > lastChange(b); });
    return found;
}

Offered offerLeftBehind(App& app)
{
    Offered offered;
    const std::vector<LeftBehind> journals = findLeftBehind(app.journalFolder());
    for (const LeftBehind& journal : journals) {
        const bool sheet = journal.contents.header.kind == Kind::Sheet;
        if (sheet ? !offered.sheetJournal.isEmpty() : offered.databaseRestored)
            continue;
        const qint16 answer = ask(app, journal);
        if (answer == Question::No) {
            QFile::remove(journal.path);
        } else if (answer == Question::Yes) {
            if (sheet)
                offered.sheetJournal = journal.path;
            else
                offered.databaseRestored = restoreDatabase(app, journal);
        }
    }
    return offered;
}

bool restoreDatabase(App& app, const LeftBehind& journal)
{
    SharedState& s = app.state;
    const Contents& contents = journal.contents;
    if (!sourcesReady(app, contents))
        return false;
    Replay::Result replayed;
    {
        const ChangeJournal::Pause pause(s.Journal.get());
        if (!contents.header.path.isEmpty()) {
            if (!loadDatabaseFrom(app, contents.header.path))
                return false;
        } else {
            emptyDatabase(s);
            applySetupFields(s, contents.header.setup);
        }
        replayed = Replay::database(s, contents.entries);
        s.DbChanged = 1;
        app.feedback.setBusy(false);
    }
    if (s.Journal)
        s.Journal->continueJournal(journal.path, appliedPart(contents, replayed.applied), s);
    return true;
}

SheetRestored restoreSheet(App& app, const QString& path)
{
    SharedState& s = app.state;
    SheetRestored restored;
    QByteArray bytes;
    if (readUnlocked(path, &bytes) != Reading::Read)
        return restored;
    const Contents contents = read(bytes);
    if (contents.state != Contents::State::Read || contents.header.kind != Kind::Sheet || !sourcesReady(app, contents))
        return restored;
    Replay::SheetResult replayed;
    {
        const ChangeJournal::Pause pause(s.Journal.get());
        InvSheet::emptySheet(s);
        s.InvRows = 0;
        s.InvFilePath.clear();
        if (!contents.header.path.isEmpty()) {
            QByteArray file;
            std::optional<InvFile::Sheet> sheet;
            if (readWholeFile(contents.header.path, &file))
                sheet = InvFile::read(file);
            if (!sheet) {
                app.message(Msg::FileNotFound);
                return restored;
            }
            s.InvRows = sheet->InvRows;
            s.InvData = std::move(sheet->InvData);
            s.InvFilePath = nameOf(contents.header.path);
            if (contents.header.calculated)
                InvSheet::Recalc(s);
        }
        replayed = Replay::sheet(app, contents.entries);
    }
    if (s.Journal)
        s.Journal->continueJournal(path, appliedPart(contents, replayed.applied), s);
    restored.restored = true;
    restored.total = replayed.total;
    restored.changedSinceCalculate = replayed.changedSinceCalculate;
    restored.typedSinceCalculate = std::move(replayed.typedSinceCalculate);
    return restored;
}

} // namespace Recovery

#include "core/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A disk that fills up shows only in the results of write() and flush(); commit()
    // alone would still put the truncated file in place of the old one.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    if (!written) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool readWholeFile(const QString& path, QByteArray* bytes)
{
    // Only regular files: a device such as /dev/zero never ends and a named pipe
    // blocks the open, and the user may pick either in the file dialog.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // No file of ours comes near this; a bigger one is not a database or settings file.
    constexpr qint64 largest = 64 * 1024 * 1024;
    if (file.size() > largest)
        return false;
    // Read as much as the file holds now, plus one byte that tells whether it grew
    // past the limit meanwhile, rather than reserving the limit for every read.
    QByteArray all = file.read(file.size() + 1);
    if (all.size() > file.size())
        all += file.read(largest + 1 - all.size());
    if (file.error() != QFileDevice::NoError || all.size() > largest)
        return false;
    if (bytes)
        *bytes = std::move(all);
    return true;
}

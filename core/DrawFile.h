#pragma once

#include "core/Cell.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct SharedState;

// A draw database as stored in a .Lto file.
struct DrawDatabase {
    qint16 NumRecs = 0;
    qint16 NumCols = 0;
    qint16 HighNum = 0;
    QString DbTitle;
    CellTable DrawData;  // rows 0..2002, columns 0..11
    CellTable DbSetup;   // rows 0..10, columns 0..1
};

namespace DrawFile {

enum class Layout { Current, Older, Unreadable };

struct ReadResult {
    Layout layout = Layout::Unreadable;
    DrawDatabase database; // empty (tables sized, no records) when unreadable
};

// Parses the raw bytes of a .Lto file: the current layout first, then the older one.
ReadResult read(QByteArrayView bytes);

// The complete file in the current layout, CRLF line ends, locale-independent numbers.
QByteArray write(const DrawDatabase& database);
// The same for the database in the shared state, without copying its tables.
QByteArray write(const SharedState& state);

} // namespace DrawFile

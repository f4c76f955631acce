#pragma once

#include <QByteArray>
#include <QString>

// Writes the whole buffer to path through a temporary file that replaces the old
// one only when every byte was written; on failure the old file is untouched.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// Reads a whole file; false when it cannot be opened or read.
bool readWholeFile(const QString& path, QByteArray* bytes);

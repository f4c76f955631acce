#pragma once

#include <QByteArray>
#include <QString>

// Writes the whole buffer to path through a temporary file that replaces the old
// one only when every byte was written; on failure the old file is untouched.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// Reads a whole regular file of at most 64 MiB; false otherwise or when it cannot be read.
bool readWholeFile(const QString& path, QByteArray* bytes);

#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The bytes of a draw history as the text the import reads: UTF-16 made UTF-8.
namespace CsvImport::Encoding {

enum class Utf16 { No, LittleEndian, BigEndian };

// A spreadsheet's "Unicode text" is UTF-16: a byte-order mark says which byte comes
// first, and without one the zero bytes of its digits and separators do, all on one
// side of each pair. A file of anything else has few zeros, and not so.
Utf16 utf16Order(QByteArrayView bytes);

QByteArray utf16ToUtf8(QByteArrayView bytes, Utf16 order);

// The bytes as the UTF-8 (or single-byte text) the rest of the import reads.
QByteArray asUtf8(const QByteArray& bytes);

} // namespace CsvImport::Encoding

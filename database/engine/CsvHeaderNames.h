#pragma once

#include "database/engine/CsvImport.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// What the names in a draw history's header say of their columns.
namespace CsvImport::HeaderNames {

// A header field as the name shown for its column.
QString fieldText(QByteArrayView raw);

// What a header name says about its column, when it says anything.
std::optional<ColumnKind> kindFromName(const QString& name);

// What a column's name says of the drum its balls come from: a second drum (true), the
// main drum (false), or nothing.
std::optional<bool> drumFromName(const QString& name);

// The range a column's name gives its balls, "(1-12)" or "1..12" as the program's own
// draw histories write it; 0 when it gives none.
int rangeFromName(const QString& name);

} // namespace CsvImport::HeaderNames

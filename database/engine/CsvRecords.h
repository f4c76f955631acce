#pragma once

#include "database/engine/CsvColumns.h"
#include "database/engine/CsvImport.h"

// The final pass: every row of the sheet in file order, checked under the options and
// kept as a record of the draw database, or listed with what is wrong with it.
namespace CsvImport::Records {

// `known`: the rows detection found dated and their days, for the very options it
// made; taken rather than reading the dates again.
Result readRecords(const Sheet& sheet, const Options& o, const Columns::DataRows* known = nullptr);

} // namespace CsvImport::Records

#pragma once

#include <QString>

struct App;

// Insert blank line: rows n and below move down by one and row n holds "BlankLine".
namespace InsertLine {

enum class Result {
    NotInserted, // row 0, row 105 or beyond, or Cancel: nothing changes
    SheetFull,   // the last row in use is row 105: message 46, nothing changes
    Inserted,    // InvData changed; the caller recalculates
};

// The row asked for in InInvNum: the whole-number value of InvNumIn.
int rowAskedFor(const QString& InvNumIn);

// Shifts from the highest row in use, typed or calculated, so rows typed since the
// last Calculate move down too instead of being overwritten.
Result insertAt(App& app, int n);

} // namespace InsertLine

#pragma once

#include "invest/engine/InvSheet.h"

struct App;
class PrintDocument;
struct SharedState;

// The investment statement: a heading, rows 1..InvRows with their amounts in a
// right-aligned column ending at position 67, and the total.
namespace Statement {

// The pages of the statement after SetPrintFont, up to EndPrintDoc.
void build(const SharedState& state, InvSheet::Fixed4 total, PrintDocument& document,
           const InvSheet::Separators& seps = InvSheet::Separators::system());

// To Printer: message 1 without calculated rows, question 1, then the printout.
void IPrinter(App& app, InvSheet::Fixed4 total);

} // namespace Statement

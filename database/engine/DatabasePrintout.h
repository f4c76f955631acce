#pragma once

struct App;

// Prints the whole draw database: a title, one line per record with page breaks
// and page numbers, then the table of every number with its current statistic.
// Asks question 1 first; message 44 when there are no records.
void PrintDbase(App& app);

#pragma once

#include <QString>

struct App;

// The texts of the boxes the printout quotes.
struct HotColdPrintBoxes {
    QString lastDraw; // InLastDraw
    QString hot;      // InHot, InCold, InDue
    QString cold;
    QString due;
};

// Prints the draw window, the three stored lists and the sets of PickGrid. Message 1
// when no sets were made since the window opened; asks question 1 first.
void PrintHCD(App& app, const HotColdPrintBoxes& boxes);

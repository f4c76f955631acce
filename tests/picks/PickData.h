#pragma once

#include "Fixtures.h"
#include "TestApp.h"

#include <QDate>

// A database of `records` draws of `picks` numbers from 1..high, spread so that the
// times-drawn counts differ, with personal settings of 6 picks from 49 and 5 forms.
inline void loadPickDatabase(TestApp& t, int records, int picks = 6, int high = 49)
{
    t.loadRecords(picks, high, Fixtures::weeklyDraws(records, picks, high, QDate(2020, 1, 8), [high](int r, int k) {
                      return (r * 7 + k * k * 5 + k) % high + 1;
                  }));
    t.state.DbTitle = QStringLiteral("Lotto 6/49");
}

inline void personalSettings(TestApp& t, int picks = 6, int high = 49, int entries = 5)
{
    t.state.PersPicks = static_cast<qint16>(picks);
    t.state.PersHigh = static_cast<qint16>(high);
    t.state.PersEntries = static_cast<qint16>(entries);
}

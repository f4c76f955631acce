#pragma once

#include "TestApp.h"

#include <QDate>

// A database of `records` draws of `picks` numbers from 1..high, spread so that the
// times-drawn counts differ, with personal settings of 6 picks from 49 and 5 forms.
inline void loadPickDatabase(TestApp& t, int records, int picks = 6, int high = 49)
{
    std::vector<std::pair<QDate, std::vector<int>>> recs;
    for (int r = 1; r <= records; ++r) {
        std::vector<int> numbers;
        for (int k = 0; k < picks; ++k)
            numbers.push_back((r * 7 + k * k * 5 + k) % high + 1);
        recs.emplace_back(QDate(2020, 1, 1).addDays(7 * r), numbers);
    }
    t.loadRecords(picks, high, recs);
    t.state.DbTitle = QStringLiteral("Lotto 6/49");
}

inline void personalSettings(TestApp& t, int picks = 6, int high = 49, int entries = 5)
{
    t.state.PersPicks = static_cast<qint16>(picks);
    t.state.PersHigh = static_cast<qint16>(high);
    t.state.PersEntries = static_cast<qint16>(entries);
}

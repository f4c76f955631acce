#pragma once

#include "hotcold/engine/HotColdAnalysis.h"

#include "TestApp.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QStringList>

#include <vector>

// Records the window's side of the analysis and of Calculate.
struct FakeView : HotColdView {
    void ClearHCD() override { calls << QStringLiteral("clear"); }
    void drawChart(HotColdList list, const HotColdChart& chart) override
    {
        calls << QStringLiteral("chart %1").arg(int(list));
        charts[int(list)] = chart;
    }
    QString numPlaysText() const override { return numPlays; }
    void setNumPlaysText(const QString& text) override { numPlays = text; }
    void setShuffleCaption(const QString& caption) override
    {
        captions << caption;
        if (feedback)
            busyAtCaption << feedback->busy;
    }
    void showSet(int set, const QStringList& cells) override { sets[set] = cells; }
    void closeHelp() override { calls << QStringLiteral("close help"); }

    QStringList calls;
    QMap<int, HotColdChart> charts;
    QString numPlays = QStringLiteral(" 1");
    QStringList captions;
    const RecordingFeedback* feedback = nullptr; // when set, the pointer is noted at each caption
    QList<bool> busyAtCaption;
    QMap<int, QStringList> sets;
};

using Records = std::vector<std::vector<int>>;

inline void load(TestApp& t, int picks, int high, const Records& records)
{
    std::vector<std::pair<QDate, std::vector<int>>> dated;
    QDate day(2024, 1, 3);
    for (const auto& numbers : records) {
        dated.emplace_back(day, numbers);
        day = day.addDays(7);
    }
    t.loadRecords(picks, high, dated);
}

// Ten draws of three from 1..15: 1, 3 and 7 drawn five times, 2 three times, 5 and 6
// twice, 4 and 8..14 once, 15 never; 1, 5 and 6 drawn in the last record.
inline Records tenDraws()
{
    return {{1, 2, 3}, {1, 2, 4}, {1, 5, 6}, {7, 3, 8}, {7, 3, 9},
            {7, 3, 10}, {7, 3, 11}, {7, 12, 13}, {1, 2, 14}, {1, 5, 6}};
}

// A list's numbers (column 0) or values (column 1) as stored in WorkData.
inline QList<int> listOf(const SharedState& s, HotColdList list, int column = 0)
{
    QList<int> out;
    for (int k = 1; k <= 10; ++k)
        out << listEntry(s, list, k, column);
    return out;
}

#include "stats/Fairness.h"

#include "core/GameShape.h"
#include "core/SharedState.h"
#include "stats/DrawCells.h"

// Boost's root finders include <iostream> for a debugging output this file never turns
// on. Its stream objects would set up every facet of the C++ locale at each start of the
// program, a third of a megabyte of the C++ library made resident for nothing; the
// header is skipped here, and only here.
#ifndef _GLIBCXX_IOSTREAM
#define _GLIBCXX_IOSTREAM 1
#define QLS_SKIPPED_IOSTREAM
#endif
#include <boost/math/distributions/chi_squared.hpp>
#ifdef QLS_SKIPPED_IOSTREAM
#undef _GLIBCXX_IOSTREAM
#undef QLS_SKIPPED_IOSTREAM
#endif

#include <algorithm>
#include <cmath>

namespace Fairness {

double chiSquareTail(double value, int degreesOfFreedom)
{
    if (degreesOfFreedom < 1)
        return 1;
    if (!(value > 0))
        return 1;
    const boost::math::chi_squared_distribution<double> distribution(degreesOfFreedom);
    return boost::math::cdf(boost::math::complement(distribution, value));
}

int drawsNeeded(int picks, int high)
{
    if (picks < 1 || high < 2 || picks >= high)
        return 0;
    // The smallest whole number of draws with draws x picks / high >= 5, in integers.
    const int needed = MinExpectedPerNumber * high;
    return (needed + picks - 1) / picks;
}

Result fromCounts(const QVector<int>& counts, int draws, int picks)
{
    Result r;
    r.draws = draws;
    r.picks = picks;
    r.high = int(counts.size()) - 1;
    r.counts = counts;
    r.drawsNeeded = drawsNeeded(picks, r.high);
    if (r.high < 2 || draws < 1 || picks < 1 || picks >= r.high)
        return r;
    const double p = double(picks) / r.high;
    r.expected = draws * p;
    double sum = 0;
    for (int n = 1; n <= r.high; ++n) {
        const double d = counts[n] - r.expected;
        sum += d * d / r.expected;
    }
    // The numbers of one draw are distinct, so each count varies by draws p (1 - p)
    // rather than the multinomial draws p (1 - 1/high): scaling by (high - 1) / (high - picks)
    // brings the sum back to a chi-square with high - 1 degrees of freedom.
    r.chiSquare = sum * (r.high - 1) / double(r.high - picks);
    r.degreesOfFreedom = r.high - 1;
    r.pValue = chiSquareTail(r.chiSquare, r.degreesOfFreedom);

    const double spread = std::sqrt(draws * p * (1 - p));
    QVector<NumberScore> scores;
    for (int n = 1; n <= r.high; ++n)
        scores.push_back({n, counts[n], (counts[n] - r.expected) / spread});
    // Equal counts keep number order, so the lists do not depend on the sort.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const NumberScore& a, const NumberScore& b) { return a.count > b.count; });
    const int shown = std::min<int>(5, int(scores.size()));
    r.mostDrawn = scores.mid(0, shown);
    std::stable_sort(scores.begin(), scores.end(),
                     [](const NumberScore& a, const NumberScore& b) { return a.count < b.count; });
    r.leastDrawn = scores.mid(0, shown);
    return r;
}

Result testHistory(const SharedState& state, int lastDraws)
{
    const int high = DrawCells::highestNumber(state);
    const int picks = std::max(0, DrawCells::lastNumberColumn(state) - 1);
    const int records = DrawCells::recordCount(state);
    const int draws = lastDraws <= 0 || lastDraws > records ? records : lastDraws;
    QVector<int> counts(high + 1, 0);
    for (int r = records - draws + 1; r <= records; ++r) {
        const Cell* row = state.DrawData.row(r);
        if (!row)
            continue;
        for (int c = 2; c < 2 + picks; ++c) {
            if (const int n = DrawCells::matchedNumber(row[c], high))
                ++counts[n];
        }
    }
    return fromCounts(counts, draws, picks);
}

namespace {

// The counts of columns first..first + balls - 1 of the latest `draws` records.
QVector<int> countColumns(const SharedState& state, int draws, int first, int balls, int high, QVector<int> counts)
{
    const int records = DrawCells::recordCount(state);
    const int last = std::min(first + balls, state.DrawData.cols()) - 1;
    for (int r = records - draws + 1; r <= records; ++r) {
        const Cell* row = state.DrawData.row(r);
        if (!row)
            continue;
        for (int c = first; c <= last; ++c) {
            if (const int n = DrawCells::matchedNumber(row[c], high))
                ++counts[n];
        }
    }
    return counts;
}

} // namespace

QVector<Result> testDrums(const SharedState& state, int lastDraws)
{
    const GameShape shape = Game::shapeOf(state);
    const int high = DrawCells::highestNumber(state);
    const int picks = std::max(0, DrawCells::lastNumberColumn(state) - 1);
    if (!shape.hasExtra() || shape.picks != picks)
        return {testHistory(state, lastDraws)};
    const int records = DrawCells::recordCount(state);
    const int draws = lastDraws <= 0 || lastDraws > records ? records : lastDraws;
    const QVector<int> mainCounts = countColumns(state, draws, 2, picks, high, QVector<int>(high + 1, 0));
    if (shape.sameDrumBonus()) {
        const QVector<int> all = countColumns(state, draws, shape.firstExtraColumn(), shape.extra, high, mainCounts);
        return {fromCounts(all, draws, picks + shape.extra)};
    }
    const int extraHigh = std::min(shape.extraHigh, int(Limits::MaxHighNum));
    const QVector<int> extraCounts
        = countColumns(state, draws, shape.firstExtraColumn(), shape.extra, extraHigh, QVector<int>(extraHigh + 1, 0));
    return {fromCounts(mainCounts, draws, picks), fromCounts(extraCounts, draws, shape.extra)};
}

} // namespace Fairness

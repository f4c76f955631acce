#pragma once

#include <QVector>

struct SharedState;

// Whether the draws of a history look like fair draws: every number equally likely.
namespace Fairness {

struct NumberScore {
    int number = 0;
    int count = 0;
    double z = 0; // standard deviations from the expected count
};

struct Result {
    int draws = 0;      // records looked at
    int picks = 0;
    int high = 0;
    double expected = 0; // draws x picks / high
    double chiSquare = 0;
    int degreesOfFreedom = 0;
    double pValue = 1;
    QVector<int> counts;            // index 1..high
    QVector<NumberScore> mostDrawn; // five, most first
    QVector<NumberScore> leastDrawn; // five, least first
    bool valid() const { return degreesOfFreedom > 0 && draws > 0; }
};

// The test over given counts of each number 1..high (index 0 unused) in draws of picks
// distinct numbers each.
Result fromCounts(const QVector<int>& counts, int draws, int picks);

// The test over the last `lastDraws` records of the database in memory (all of them
// when lastDraws is 0 or more than there are).
Result testHistory(const SharedState& state, int lastDraws);

// The chance of a chi-square value this large or larger with the given degrees of freedom.
double chiSquareTail(double value, int degreesOfFreedom);

} // namespace Fairness

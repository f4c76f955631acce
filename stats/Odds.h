#pragma once

#include <QVector>
#include <QtGlobal>

// The exact chances of a game in which one form of k numbers out of 1..high is
// played against a draw of k numbers.
namespace Odds {

// Largest range the draw tables hold; every binomial of it fits in 64 bits.
inline constexpr int HighestRange = 60;

// C(n, r) exactly; 0 when r is outside 0..n. n may not exceed HighestRange.
quint64 binomial(int n, int r);

struct Tier {
    int matches = 0;
    quint64 ways = 0;            // forms that match exactly this many
    double probability = 0;      // ways / all forms
    double oneIn = 0;            // all forms / ways; 0 when no form can match so
    double atLeastThisMany = 0;  // one form matching this many or more
    double anyOfForms = 0;       // at least one of the forms played matching this many or more
};

struct Game {
    int picks = 0;
    int high = 0;
    int forms = 0;
    quint64 allForms = 0; // C(high, picks)
    QVector<Tier> tiers;  // matches 0..picks
    bool valid() const { return allForms > 0; }
};

// The tiers of a game of picks out of 1..high with the given number of forms played.
// An impossible game (picks outside 1..high, high outside 1..60) has no tiers.
Game gameOdds(int picks, int high, int forms);

// The chance that one form matches exactly m of the draw.
double exactly(int picks, int high, int m);

} // namespace Odds

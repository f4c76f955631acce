#include "stats/Odds.h"

#include <cmath>

namespace Odds {

quint64 binomial(int n, int r)
{
    if (n < 0 || n > HighestRange || r < 0 || r > n)
        return 0;
    r = std::min(r, n - r);
    // Each step multiplies before it divides, so every partial result is itself a
    // binomial and the division is exact; C(60, 30) x 60 still fits in 64 bits.
    quint64 value = 1;
    for (int i = 0; i < r; ++i)
        value = value * static_cast<unsigned>(n - i) / static_cast<unsigned>(i + 1);
    return value;
}

double exactly(int picks, int high, int m)
{
    const quint64 all = binomial(high, picks);
    if (all == 0)
        return 0;
    return double(binomial(picks, m)) * double(binomial(high - picks, picks - m)) / double(all);
}

Game gameOdds(int picks, int high, int forms)
{
    Game game;
    game.picks = picks;
    game.high = high;
    game.forms = std::max(forms, 0);
    if (picks < 1 || high < 1 || high > HighestRange || picks > high)
        return game;
    game.allForms = binomial(high, picks);
    for (int m = 0; m <= picks; ++m) {
        Tier t;
        t.matches = m;
        // Both factors stay below C(60, 30), and so does their product, which counts
        // a part of all forms.
        t.ways = binomial(picks, m) * binomial(high - picks, picks - m);
        t.probability = double(t.ways) / double(game.allForms);
        t.oneIn = t.ways ? double(game.allForms) / double(t.ways) : 0;
        game.tiers.push_back(t);
    }
    // Summed from the rare end, so that small chances keep their digits.
    quint64 waysAtLeast = 0;
    for (int m = picks; m >= 0; --m) {
        Tier& t = game.tiers[m];
        waysAtLeast += t.ways;
        t.atLeastThisMany = double(waysAtLeast) / double(game.allForms);
        // Forms made independently: 1 - (1 - p)^forms, without losing a small p.
        t.anyOfForms = t.atLeastThisMany >= 1 ? 1.0
                                               : -std::expm1(double(game.forms) * std::log1p(-t.atLeastThisMany));
    }
    return game;
}

} // namespace Odds

#pragma once

#include "games/common/rules/game_data_check.h"

#include <functional>
#include <vector>

namespace korvana::odds {

/// All that decides what a machine pays.
struct Machine {
    games::GameData data;
    /// The shared table, of which the machine plays the first lines.
    std::vector<core::PayLineVO> payLines;
    bool hasWildReel = false;
    /// The bonus game's mean pay in bets per line, by its multiplier. Without it the bonus game is left out.
    std::function<double(double multiplier)> bonusMeanPay;
};

/// The exact odds of one spin on all lines. A return is a share of the stake, and a rate a probability.
struct SpinOdds {
    double lineReturn = 0;
    double multiplierReturn = 0;
    double bonusReturn = 0;
    double freeSpinsPerSpin = 0;
    double bonusMultiplierPerLine = 0;

    double freeSpinsRate = 0;
    double bonusGameRate = 0;
    double multiplierRate = 0;
    /// Free spins, a bonus game or both.
    double featureRate = 0;

    /// What the spin pays by itself, without the free spins that it wins.
    double directReturn() const { return lineReturn + multiplierReturn + bonusReturn; }
};

/// What depends on all the lines of a spin at once, and so is sampled from paid spins. The seed is fixed.
struct SampledOdds {
    /// How often a spin wins coins or a feature, and the standard error of that.
    double hitRate = 0;
    double hitRateError = 0;
    /// The standard deviation of a spin's win in stakes, each feature counted at its mean.
    double volatility = 0;
};

struct Odds {
    SpinOdds paidSpin;
    /// The same, unless a reel turns wild.
    SpinOdds freeSpin;
    /// Exact: what the free spins that one paid spin leads to pay, those won during the series included.
    double freeSpinsReturn = 0;
    double totalReturn = 0;
    bool leavesBonusGameOut = false;
    SampledOdds sampled;
};

/// Works the odds out with the engine's own conditions and arbitration. Throws std::runtime_error when a free spin
/// wins one or more on average, because such a series need never end.
Odds calculateOdds(const Machine& machine);

} // namespace korvana::odds

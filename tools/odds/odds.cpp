/*
 * Computes a machine's odds in two ways: exactly, by weighing each combination of reel windows
 * with its probability, and by sampling whole spins for what depends on all lines together.
 * `calculateOdds` weighs the paid spin first, then the free spin if a reel turns wild, and derives
 * from both the value of a free spin. The sampling needs that value, so it comes last. One
 * `BonusValue` serves all the steps and remembers the bonus game's means.
 */
#include "tools/odds/odds.h"

#include "tools/odds/spin_table.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <random>

namespace korvana::odds {
namespace {

constexpr int sampledSpins = 500'000;

/// The bonus game's mean pay in stakes. Its rules are asked once for each multiplier.
class BonusValue {
public:
    explicit BonusValue(const Machine& machine) : machine_(machine) {}

    double operator()(double multiplier) {
        // No multiplier means that no bonus game was won, and an empty function that it is left
        // out. Both count as 0.
        if (multiplier <= 0 || !machine_.bonusMeanPay)
            return 0;
        const auto [known, isNew] = values_.try_emplace(multiplier);
        // Turns bets per line into stakes: a mean of 60 on 20 lines is 3 stakes.
        if (isNew)
            known->second = machine_.bonusMeanPay(multiplier) / machine_.data.maxLines;
        return known->second;
    }

private:
    // Held by reference, so the machine has to outlive this object.
    const Machine& machine_;
    std::map<double, double> values_;
};

SpinOdds weighSpin(SpinTable& table, BonusValue& bonusValue) {
    SpinOdds odds{.lineReturn = table.meanLine().pay, .bonusMultiplierPerLine = table.meanLine().bonusMultiplier};

    const auto windows = table.featureWindows();
    std::vector<std::size_t> sizes;
    for (const auto& reel : windows)
        sizes.push_back(reel.size());

    forEachCombination(sizes, [&](const std::vector<std::size_t>& choice) {
        // The reels stop independently, so the chance of a combination is the product of its
        // windows' chances.
        double probability = 1;
        for (std::size_t reel = 0; reel < choice.size(); ++reel)
            probability *= windows[reel][choice[reel]].probability;

        const SpinOutcome spin = table.evaluate(windows, choice);
        odds.multiplierReturn += probability * spin.multiplierPay;
        odds.bonusReturn += probability * bonusValue(spin.bonusMultiplier);
        odds.freeSpinsPerSpin += probability * spin.freeSpins;
        odds.freeSpinsRate += probability * (spin.freeSpins > 0);
        odds.bonusGameRate += probability * (spin.bonusMultiplier > 0);
        odds.multiplierRate += probability * (spin.multiplierPay > 0);
        // Not the sum of the two rates, which would count a spin that wins both features twice.
        odds.featureRate += probability * (spin.freeSpins > 0 || spin.bonusMultiplier > 0);
    });
    return odds;
}

SampledOdds sampleSpins(SpinTable& table, BonusValue& bonusValue, int lines, double freeSpinValue) {
    // One window for each stop makes an even draw correct. The feature windows carry differing
    // probabilities and could not be drawn this way.
    const auto windows = table.windowsAtEveryStop();
    std::vector<std::size_t> stops(windows.size());
    std::mt19937_64 random;
    double hits = 0;
    double sum = 0;
    double sumOfSquares = 0;

    for (int count = 0; count < sampledSpins; ++count) {
        for (std::size_t reel = 0; reel < stops.size(); ++reel)
            stops[reel] = random() % windows[reel].size();
        const SpinOutcome spin = table.evaluate(windows, stops);
        const double win =
            spin.pay / lines + spin.multiplierPay + bonusValue(spin.bonusMultiplier) + spin.freeSpins * freeSpinValue;
        // A bonus game is a hit even when it is left out and so adds nothing to `win`.
        hits += win > 0 || spin.bonusMultiplier > 0;
        sum += win;
        sumOfSquares += win * win;
    }

    const double hitRate = hits / sampledSpins;
    const double mean = sum / sampledSpins;
    // At a hit rate of 0.25 the error is the root of 0.1875 / 500,000, about 0.0006. Rounding can
    // push a tiny variance below 0, hence the `max` before the root.
    return {.hitRate = hitRate,
            .hitRateError = std::sqrt(hitRate * (1 - hitRate) / sampledSpins),
            .volatility = std::sqrt(std::max(sumOfSquares / sampledSpins - mean * mean, 0.0))};
}

// Works on its own copy and keeps the reel's length, so the paid spin's strips stay as they are.
games::OrderTable withWildReel(games::OrderTable strips) {
    games::Strip& strip = strips[games::wildReelIndex(static_cast<int>(strips.size()))];
    strip = games::constructWildReel(static_cast<int>(strip.size()));
    return strips;
}

} // namespace

Odds calculateOdds(const Machine& machine) {
    BonusValue bonusValue(machine);
    SpinTable table(machine, machine.data.strips);

    Odds odds;
    odds.paidSpin = odds.freeSpin = weighSpin(table, bonusValue);
    if (machine.hasWildReel) {
        SpinTable wildTable(machine, withWildReel(machine.data.strips));
        odds.freeSpin = weighSpin(wildTable, bonusValue);
    }
    // Has to come before the division below, which at 1 would be by zero and beyond it give a
    // negative value.
    if (odds.freeSpin.freeSpinsPerSpin >= 1) {
        throw std::runtime_error(fmt::format("a free spin wins {:.3f} more on average, so a series need never end",
                                             odds.freeSpin.freeSpinsPerSpin));
    }

    // A free spin is worth its own pay and that of all the spins that descend from it: a geometric series.
    const double freeSpinValue = odds.freeSpin.directReturn() / (1 - odds.freeSpin.freeSpinsPerSpin);
    // If a free spin pays 0.9 directly and wins 0.2 more, it is worth 0.9 / 0.8 = 1.125 stakes. A
    // paid spin that wins 0.1 free spins then gains 0.1125.
    odds.freeSpinsReturn = odds.paidSpin.freeSpinsPerSpin * freeSpinValue;
    odds.totalReturn = odds.paidSpin.directReturn() + odds.freeSpinsReturn;
    odds.leavesBonusGameOut = odds.paidSpin.bonusGameRate > 0 && !machine.bonusMeanPay;
    odds.sampled = sampleSpins(table, bonusValue, machine.data.maxLines, freeSpinValue);
    return odds;
}

} // namespace korvana::odds

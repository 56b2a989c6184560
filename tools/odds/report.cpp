/*
 * Turns an Odds into named figures and renders them as text or as JSON. Both renderers walk the
 * list that figuresOf builds, so they agree in names, values and order; a figure added there
 * appears in both. The meanings go into the text alone, while JSON takes just the unrounded
 * numbers. If the odds leave the bonus game out, both reports end with the same note.
 */
#include "tools/odds/report.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace korvana::odds {
namespace {

constexpr std::string_view bonusGameNote = "The bonus game is left out: there is no \"gameplay\" data for it.";

struct Figure {
    std::string_view name;
    double value;
    std::string meaning;
};

// The value stays a fraction and only the wording is scaled: 0.0345 reads as "3.45 % of the
// stake".
Figure share(std::string_view name, double value, std::string_view what) {
    return {name, value, fmt::format("{:.2f} % of the stake, {}", 100 * value, what)};
}

// Words a probability as its reciprocal: 0.008 becomes "once in 125.0 spins". Zero has no
// reciprocal, so it reads "never".
Figure rate(std::string_view name, double value, std::string_view what) {
    return {name, value, value > 0 ? fmt::format("{} once in {:.1f} spins", what, 1 / value) : "never"};
}

std::vector<Figure> figuresOf(const Odds& odds) {
    const SpinOdds& spin = odds.paidSpin;
    return {
        share("lineReturn", spin.lineReturn, "from the lines"),
        share("multiplierReturn", spin.multiplierReturn, "from multiplier symbols"),
        share("bonusReturn", spin.bonusReturn, "from the bonus game"),
        share("freeSpinsReturn", odds.freeSpinsReturn, "from free spins and all that they win"),
        share("totalReturn", odds.totalReturn, "in all; exact"),
        {"freeSpinsPerSpin", spin.freeSpinsPerSpin, "free spins that a paid spin wins"},
        {"freeSpinsPerFreeSpin", odds.freeSpin.freeSpinsPerSpin, "free spins that a free spin wins"},
        {"bonusMultiplierPerLine", spin.bonusMultiplierPerLine, "what a line adds to the bonus multiplier"},
        rate("freeSpinsRate", spin.freeSpinsRate, "free spins"),
        rate("bonusGameRate", spin.bonusGameRate, "a bonus game"),
        rate("featureRate", spin.featureRate, "free spins or a bonus game"),
        rate("multiplierRate", spin.multiplierRate, "a multiplier win"),
        rate("hitRate", odds.sampled.hitRate, "sampled: a win of any kind"),
        {"hitRateError", odds.sampled.hitRateError, "its standard error"},
        {"volatility", odds.sampled.volatility, "sampled: standard deviation in stakes, features at their mean"},
    };
}

} // namespace

std::string textReport(const Odds& odds) {
    std::string text;
    // The longest name has 22 characters; one of 24 or more would run into its value.
    for (const Figure& figure : figuresOf(odds))
        text += fmt::format("{:<24}{:.6f}  {}\n", figure.name, figure.value, figure.meaning);
    if (odds.leavesBonusGameOut)
        text += fmt::format("{}\n", bonusGameNote);
    return text;
}

std::string jsonReport(const Odds& odds) {
    // The ordered variant keeps the keys as inserted, where plain nlohmann::json would sort them
    // by name.
    nlohmann::ordered_json report;
    for (const Figure& figure : figuresOf(odds))
        report[std::string(figure.name)] = figure.value;
    if (odds.leavesBonusGameOut)
        report["note"] = bonusGameNote;
    return report.dump(2) + '\n';
}

} // namespace korvana::odds

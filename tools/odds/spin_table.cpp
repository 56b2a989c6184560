/*
 * Computes what each combination of symbols on a line wins, so that a whole spin costs one table
 * lookup per line plus the grid rules. The constructor gives each reel a sorted alphabet and a
 * stride, sorts the rules into line and grid rules, and fills the table. Windows then carry ready
 * offsets, whose sum over the reels is a place in that table. Evaluation reuses member buffers, so
 * one SpinTable can't evaluate two spins at the same time.
 */
#include "tools/odds/spin_table.h"

#include <algorithm>
#include <set>

namespace korvana::odds {

using namespace games;

namespace {

/// A symbol that belongs to no class, and so matches nothing.
constexpr int blank = -1;

} // namespace

SpinTable::SpinTable(const Machine& machine, OrderTable strips)
    : machine_(machine), strips_(std::move(strips)), grid_(strips_.size()) {
    payTable_.setPayTable(machine.data.payTable);
    for (const Strip& strip : strips_) {
        // The set drops duplicates and sorts. The blank joins every alphabet so that blanked
        // windows still have a valid place in the table.
        std::set<int> symbols(strip.begin(), strip.end());
        symbols.insert(blank);
        // A stride is the product of the alphabet sizes of the reels before it, so it is taken
        // before this reel's alphabet is added. Alphabets of 3, 4 and 5 symbols give strides 1, 3
        // and 12.
        strides_.push_back(strides_.empty() ? 1 : strides_.back() * alphabets_.back().size());
        alphabets_.emplace_back(symbols.begin(), symbols.end());
    }
    // The rules come first, because filling the table evaluates every line with them.
    readRules();
    fillTable();
}

void SpinTable::readRules() {
    const HitConfigModel& config = machine_.data.hitConfig;
    for (const HitRuleVO& rule : config.hitRules().rules()) {
        const HitAction* action = findHitAction(EventType(rule.action));
        (action->readsGrid ? gridRules_ : lineRules_)
            .push_back({findHitCondition(EventType(rule.condition)), action->event});
    }
    // Sized before the loop below stores pointers to its elements; resizing it later would leave
    // rivals_ dangling.
    matches_.resize(lineRules_.size());
    for (const int alias : config.hitArbitRules().maxTargets) {
        const HitCondition* target = findHitCondition(EventType(config.fetchtHitCondForAlias(alias).value()));
        // The target has to be the condition of a line rule, as its index there selects the match.
        const auto rule = std::ranges::find(lineRules_, target, &Rule::condition) - lineRules_.begin();
        rivals_.push_back({alias, &matches_[rule]});
    }
}

void SpinTable::fillTable() {
    const std::size_t cells = machine_.payLines.front().reelCode.size();
    std::vector<std::size_t> sizes;
    std::vector<std::vector<double>> shares(cells);
    for (std::size_t reel = 0; reel < cells; ++reel) {
        sizes.push_back(alphabets_[reel].size());
        // A symbol's share is its count over the strip's length: 3 of 50 stops give 0.06. A blank
        // that is not on the strip gets 0, so combinations with it are in the table but add
        // nothing to the mean.
        for (const int symbol : alphabets_[reel])
            shares[reel].push_back(static_cast<double>(std::ranges::count(strips_[reel], symbol)) /
                                   strips_[reel].size());
    }

    std::vector<int> symbols(cells);
    // The first reel changes fastest, which is the order that the strides assume. With 3 symbols
    // on the first reel, choice {2, 1} is appended at place 2 + 1 * 3 = 5.
    forEachCombination(sizes, [&](const std::vector<std::size_t>& choice) {
        double probability = 1;
        for (std::size_t reel = 0; reel < cells; ++reel) {
            symbols[reel] = alphabets_[reel][choice[reel]];
            probability *= shares[reel][choice[reel]];
        }
        const LineOutcome& line = table_.emplace_back(evaluateLine(symbols));
        meanLine_.pay += probability * line.pay;
        meanLine_.bonusMultiplier += probability * line.bonusMultiplier;
    });
}

LineOutcome SpinTable::evaluateLine(std::span<const int> symbols) {
    // rivals_ points into matches_, so every match is written before keepBestMatch runs, and wins
    // are added up only after it.
    for (std::size_t rule = 0; rule < lineRules_.size(); ++rule)
        matches_[rule] = matchLine(*lineRules_[rule].condition, symbols, payTable_);
    keepBestMatch(rivals_);

    LineOutcome outcome;
    for (std::size_t rule = 0; rule < lineRules_.size(); ++rule) {
        const LineMatchVO& match = matches_[rule];
        if (!match.isPayableMatch)
            continue;
        if (lineRules_[rule].action == HitActionEventType::ADD_MULTIPLIER)
            outcome.pay += match.multiplier;
        else
            outcome.bonusMultiplier += payTable_.findBonusMultiplier(static_cast<int>(match.matchedSymbols.size()));
    }
    return outcome;
}

// A feature rule that reads a run makes every symbol matter, so a single one of them keeps
// featureWindows from blanking anything.
bool SpinTable::mattersToAFeature(int symbol) const {
    const auto looksAtIt = [&](const Rule& rule) {
        return rule.action != HitActionEventType::ADD_MULTIPLIER &&
               (rule.condition->reads == HitCondition::Reads::Run || rule.condition->symbol == symbol);
    };
    return std::ranges::any_of(lineRules_, looksAtIt) || std::ranges::any_of(gridRules_, looksAtIt);
}

// Every symbol must be in the reel's alphabet; otherwise the offset would lead to another
// combination's entry. The probability is that of a single stop.
SpinTable::Window SpinTable::makeWindow(std::size_t reel, std::vector<int> symbols) const {
    Window window{.symbols = std::move(symbols), .probability = 1.0 / strips_[reel].size()};
    for (const int symbol : window.symbols)
        window.offsets.push_back((std::ranges::find(alphabets_[reel], symbol) - alphabets_[reel].begin()) *
                                 strides_[reel]);
    return window;
}

std::vector<SpinTable::Windows> SpinTable::windowsAtEveryStop() const {
    std::vector<Windows> windows(strips_.size());
    for (std::size_t reel = 0; reel < strips_.size(); ++reel) {
        for (int stop = 0; stop < std::ssize(strips_[reel]); ++stop)
            windows[reel].push_back(makeWindow(reel, visibleSymbols(strips_[reel], stop, machine_.data.rowsCount)));
    }
    return windows;
}

std::vector<SpinTable::Windows> SpinTable::featureWindows() const {
    std::vector<Windows> merged;
    for (Windows& windows : windowsAtEveryStop()) {
        const std::size_t reel = merged.size();
        Windows& distinct = merged.emplace_back();
        for (Window& window : windows) {
            std::ranges::replace_if(
                window.symbols, [&](int symbol) { return !mattersToAFeature(symbol); }, blank);
            // Windows that look alike pool their probabilities: three stops of a 50-stop strip
            // become one window of 0.06. A new one is built afresh, since the offsets of the old
            // window belong to the symbols before blanking.
            if (const auto twin = std::ranges::find(distinct, window.symbols, &Window::symbols); twin != distinct.end())
                twin->probability += window.probability;
            else
                distinct.push_back(makeWindow(reel, window.symbols));
        }
    }
    return merged;
}

// Takes windows from either of the two functions above, with one choice per reel. Pays are summed
// over the first maxLines pay lines.
SpinOutcome SpinTable::evaluate(const std::vector<Windows>& windows, const std::vector<std::size_t>& choice) {
    SpinOutcome spin;
    for (int line = 0; line < machine_.data.maxLines; ++line) {
        const std::vector<int>& rows = machine_.payLines[line].reelCode;
        std::size_t place = 0;
        for (std::size_t reel = 0; reel < rows.size(); ++reel)
            place += windows[reel][choice[reel]].offsets[rows[reel]];
        spin.pay += table_[place].pay;
        spin.bonusMultiplier += table_[place].bonusMultiplier;
    }

    for (std::size_t reel = 0; reel < grid_.size(); ++reel)
        grid_[reel] = windows[reel][choice[reel]].symbols;
    // Free spins are counted apart, and any other grid action goes to multiplierPay. A match
    // without a total value counts as 0.
    for (const Rule& rule : gridRules_) {
        const int pay = static_cast<int>(matchGrid(*rule.condition, grid_, payTable_).totalValue.value_or(0));
        (rule.action == HitActionEventType::FREE_SPINS ? spin.freeSpins : spin.multiplierPay) += pay;
    }
    return spin;
}

} // namespace korvana::odds

/*
 * Keeps the player's two choices, the bet per line and the number of lines, and announces their
 * changes. The bet is stored as an index into the configured amounts, and the amount is read back
 * from there. Requests to change either go round in a ring through stepRound, while neighbourOf
 * stops at the ends.
 */
#include "games/common/model/bet_models.h"

#include "games/common/events/game_events.h"
#include "platform/mvc/injector.h"

#include <algorithm>
#include <stdexcept>

namespace korvana::games {
namespace {

/// The next or the previous of `count` places, from 0, that form a ring.
int stepRound(int place, int count, bool forward) {
    // Going back adds count - 1, since % of a negative number would stay negative: from 0 of 5, (0
    // + 4) % 5 is 4. A count of 0 would divide by zero.
    return (place + (forward ? 1 : count - 1)) % count;
}

} // namespace

BetPerLineModel::BetPerLineModel(mvc::Injector& injector) : config_(injector.get<core::IAppConfigModel>()) {}

void BetPerLineModel::setCurrentBetAmount(double amount) {
    const int index = config_.betIndexFromBetAmount(amount);
    // Checked before the index is set, so a refused amount changes nothing and announces nothing.
    if (index < 0)
        throw std::invalid_argument("No bet amount is " + korvana::describe(amount));
    index_ = index;
    dispatch(BetEventType::UPDATE, amount);
}

void BetPerLineModel::changeBet(bool increment) {
    const double before = currentBetAmount();
    const double after = config_.validBetAmounts().at(stepRound(index_, config_.maxBetIndex() + 1, increment));
    setCurrentBetAmount(after);
    // UPDATE has already gone out. A step up from the top rung lands on the lowest and so counts
    // as DECREASED.
    dispatch(after > before ? BetEventType::INCREASED : BetEventType::DECREASED, after);
}

double BetPerLineModel::neighbourOf(double amount, int step) const {
    const int index = config_.betIndexFromBetAmount(amount);
    if (index < 0)
        return amount;
    return config_.validBetAmounts()[std::clamp(index + step, 0, config_.maxBetIndex())];
}

void PaylineModel::setActivePayLines(int count) {
    activeLines_ = count;
    dispatch(LinesEventType::UPDATE, count);
}

void PaylineModel::changeActivePaylines(bool increment) {
    const int before = activeLines_;
    // Lines count from 1 and the ring from 0, hence the shift: with 20 lines, one more than 20
    // gives (19 + 1) % 20 + 1 = 1. The maximum must be set first.
    const int after = stepRound(before - 1, maxLines_, increment) + 1;
    activeLines_ = after;
    dispatch(after > before ? LinesEventType::INCREASED : LinesEventType::DECREASED, after);
}

std::vector<std::vector<int>> PaylineModel::calculatePaylinesSymbols(const Grid& grid) const {
    std::vector<std::vector<int>> lines(activeLines_);
    for (int line = 0; line < activeLines_; ++line) {
        // The line's code gives a row for each reel. A line beyond the configured ones throws, but
        // the grid is read unchecked and must cover these reels and rows.
        const std::vector<int>& rows = getPayLineAt(line).reelCode;
        lines[line].resize(rows.size());
        for (std::size_t reel = 0; reel < rows.size(); ++reel)
            lines[line][reel] = grid[reel][rows[reel]];
    }
    return lines;
}

int PaylineModel::getNonWildStartSymbol(std::span<const int> lineSymbols) {
    const auto symbol = std::ranges::find_if(lineSymbols, [](int id) { return id != DataConstants::WILD_ID; });
    // An empty line also yields the wild.
    return symbol == lineSymbols.end() ? DataConstants::WILD_ID : *symbol;
}

} // namespace korvana::games

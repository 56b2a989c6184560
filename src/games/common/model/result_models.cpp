/*
 * Keeps what one spin has produced and moves the free-spin series on by one step per spin. Line
 * and grid results are stored in maps under the condition's string and handed out as pointers into
 * those maps, so a pointer must not be used after the next reset. The win total goes through one
 * setter that announces it. The free-spin state is a pair of snapshots, before and after the
 * latest spin, and the questions about a series are answered from the two together.
 */
#include "games/common/model/result_models.h"

#include "games/common/events/game_events.h"
#include "platform/mvc/injector.h"

#include <algorithm>

namespace korvana::games {
namespace {

template <class Table>
auto* findIn(Table& table, std::string_view key) {
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : &entry->second;
}

} // namespace

void HitResultsModel::reset() {
    spin_.cancel();
    lineMatchResults_.clear();
    reelsMatchResults_.clear();
    earnedSteps_.clear();
    fiveOfAKindWins_.clear();
    curBetPerLineAmount = 0;
    curActivePayLines = 0;
    stake = 0;
    isSettled = isBigWin = isMegaWin = false;
    nextWinFlowEvent = FIRST_STEP;
    // Announced last, so that a listener that reads the model finds the old results gone.
    setTotalWinAmount(0);
}

void HitResultsModel::addLinesMatchResult(std::string_view key, LineMatches results) {
    lineMatchResults_.insert_or_assign(std::string(key), std::move(results));
}

void HitResultsModel::addReelsMatchResult(std::string_view key, ReelsMatchVO result) {
    reelsMatchResults_.insert_or_assign(std::string(key), std::move(result));
}

LineMatches* HitResultsModel::getLinesMatchResultsFor(std::string_view key) {
    return findIn(lineMatchResults_, key);
}

const ReelsMatchVO* HitResultsModel::getReelsMatchResultFor(std::string_view key) const {
    return findIn(reelsMatchResults_, key);
}

LineMatchVO* HitResultsModel::getMatchResultAtLine(std::string_view key, int lineIndex) {
    LineMatches* results = getLinesMatchResultsFor(key);
    return results ? &results->at(lineIndex) : nullptr;
}

LineMatches HitResultsModel::winningLines(std::string_view key) const {
    LineMatches winning;
    if (const LineMatches* matches = findIn(lineMatchResults_, key))
        std::ranges::copy_if(*matches, std::back_inserter(winning), &LineMatchVO::isPayableMatch);
    return winning;
}

const ReelsMatchVO* HitResultsModel::winningGrid(std::string_view key) const {
    const ReelsMatchVO* match = getReelsMatchResultFor(key);
    return match && match->isPayableMatch ? match : nullptr;
}

void HitResultsModel::setTotalWinAmount(double amount) {
    totalWin_ = amount;
    dispatch(WinEventType::TOTAL_WIN_AMOUNT_UPDATED, amount);
}

void HitResultsModel::addToWinWorkflow(const EventType& step) {
    if (!doesWinEventExists(step))
        earnedSteps_.push_back(step);
}

bool HitResultsModel::doesWinEventExists(const EventType& step) const {
    return std::ranges::find(earnedSteps_, step) != earnedSteps_.end();
}

ScatterModel::ScatterModel(mvc::Injector& injector) : game_(injector.get<GameModel>()) {}

void ScatterModel::addToPendingSpins(unsigned spinsReceived) {
    // Worked out before current_ is overwritten, since pendingAfter reads it. With 10 pending and
    // 2 won, 11 remain.
    const unsigned pending = pendingAfter(spinsReceived);
    previous_.pendingSpins = current_.pendingSpins;
    previous_.completedSpins = current_.completedSpins;
    current_.pendingSpins = pending;
    // wasFreeSpin reads previous_, which now holds the count from before this spin. The spin that
    // wins 10 finds 0 there and leaves completedSpins at 0; the next finds 10 and makes it 1.
    current_.completedSpins = wasFreeSpin() ? previous_.completedSpins + 1 : 0;
    if (shouldFreeSpinsStart())
        game_.disableGameControls();
}

// Relies on addToPendingSpins having run for the same spin, because wasFreeSpin asks what was
// pending before it.
void ScatterModel::updatePostSpin(double winAmount) {
    previous_.winnings = current_.winnings;
    current_.winnings = wasFreeSpin() ? previous_.winnings + winAmount : 0;
}

void BonusModel::setWinningMatches(LineMatches matches) {
    winningMatches_ = std::move(matches);
    dispatch(BonusGameEventType::WINNINGS_UPDATED);
}

} // namespace korvana::games

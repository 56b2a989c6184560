#pragma once

#include "games/common/model/game_model.h"
#include "games/common/model/vos.h"

#include <map>

/// What a spin produces. The models outlast the machine's screen, so a bonus game leaves them as they were.
namespace korvana::games {

/// The results of the current spin and the progress of its win sequence; cleared when the next spin starts.
class HitResultsModel : public mvc::Actor {
public:
    /// The step with which every win sequence begins.
    static constexpr EventType FIRST_STEP{""};

    void reset();
    /// Alive until the next reset: how a delayed step knows that a newer spin has taken over.
    Lifetime spin() const { return spin_.lifetime(); }

    /// A condition stores under its own string. A key that was not stored this spin gives null.
    void addLinesMatchResult(std::string_view key, LineMatches results);
    void addReelsMatchResult(std::string_view key, ReelsMatchVO result);
    LineMatches* getLinesMatchResultsFor(std::string_view key);
    const ReelsMatchVO* getReelsMatchResultFor(std::string_view key) const;
    LineMatchVO* getMatchResultAtLine(std::string_view key, int lineIndex);
    /// The payable results of a line condition, in line order.
    LineMatches winningLines(std::string_view key) const;
    /// The result of a grid condition when it pays, else null.
    const ReelsMatchVO* winningGrid(std::string_view key) const;

    /// In coins. Every write is announced.
    double totalWinAmount() const { return totalWin_; }
    void setTotalWinAmount(double amount);
    void addToTotalWinAmount(double amount) { setTotalWinAmount(totalWin_ + amount); }

    /// The steps of the win sequence that this spin has earned and that are still to be shown.
    void addToWinWorkflow(const EventType& step);
    bool doesWinEventExists(const EventType& step) const;
    void removeFromWinWorkflow(const EventType& step) { std::erase(earnedSteps_, step); }

    /// The symbol of every paid line of five cells, in the order of payment.
    const std::vector<int>& fiveOfAKindWins() const { return fiveOfAKindWins_; }
    void addToFiveOfAKindWins(int symbolId) { fiveOfAKindWins_.push_back(symbolId); }

    /// The bet that the spin was made with; the player may change the bet while its wins are shown.
    double curBetPerLineAmount = 0;
    int curActivePayLines = 0;
    double curTotalBet() const { return curBetPerLineAmount * curActivePayLines; }
    /// What the spin took from the balance: nothing for a free spin.
    double stake = 0;

    /// From the settlement, once the reels have stopped, until the next reset. Before it there is no win sequence to
    /// run.
    bool isSettled = false;
    bool isBigWin = false;
    bool isMegaWin = false;
    EventType nextWinFlowEvent = FIRST_STEP;

private:
    std::map<std::string, LineMatches, std::less<>> lineMatchResults_;
    std::map<std::string, ReelsMatchVO, std::less<>> reelsMatchResults_;
    std::vector<EventType> earnedSteps_;
    std::vector<int> fiveOfAKindWins_;
    double totalWin_ = 0;
    Activity spin_;
};

/// The lines that the current spin has paid, in the order of payment.
class LineWinsModel {
public:
    const LineMatches& finalLineWinnings() const { return lines_; }
    void addToFinalLineWinnings(LineMatchVO match) { lines_.push_back(std::move(match)); }
    void reset() { lines_.clear(); }

private:
    LineMatches lines_;
};

/// A series of free spins, before and after the latest spin.
class ScatterModel {
public:
    explicit ScatterModel(mvc::Injector& injector);

    /// Once for every spin, with the free spins that it won. A new series takes a hold on the controls.
    void addToPendingSpins(unsigned spinsReceived);
    /// Once a spin's win is final. The spin that won the series does not count towards it.
    void updatePostSpin(double winAmount);
    void resetState() { previous_ = current_ = {}; }
    /// Whether the coming spin, if it wins so many free spins, is one of a series that goes on after it: such a spin
    /// shows no great win. After its step, `areFreeSpinsRunning()` says the same.
    bool goesOnAfter(unsigned spinsReceived) const {
        return current_.pendingSpins > 0 && pendingAfter(spinsReceived) > 0;
    }

    const core::ScatterVO& previousState() const { return previous_; }
    const core::ScatterVO& currentState() const { return current_; }
    void setCurrentState(const core::ScatterVO& state) { current_ = state; }

    /// Exactly one of these four holds.
    bool noFreeSpins() const { return !wasFreeSpin() && current_.pendingSpins == 0; }
    bool shouldFreeSpinsStart() const { return !wasFreeSpin() && current_.pendingSpins > 0; }
    bool areFreeSpinsRunning() const { return wasFreeSpin() && current_.pendingSpins > 0; }
    bool areFreeSpinsCompleted() const { return wasFreeSpin() && current_.pendingSpins == 0; }

    /// The cell indexes of the last scatters that paid.
    std::vector<int> matchedSymbols;

private:
    bool wasFreeSpin() const { return previous_.pendingSpins > 0; }
    /// What is still to play after the coming spin's step: a free spin spends one.
    unsigned pendingAfter(unsigned spinsReceived) const {
        return (current_.pendingSpins > 0 ? current_.pendingSpins - 1 : 0) + spinsReceived;
    }

    GameModel& game_;
    core::ScatterVO previous_;
    core::ScatterVO current_;
};

/// The last win of the multiplier symbols. Only machines that have them map it.
struct ScatterMultModel {
    double multiplier = 0;
    /// Cell indexes.
    std::vector<int> matchedSymbols;
};

/// The bonus game that was won last. Only machines that have one map it.
class BonusModel : public mvc::Actor {
public:
    /// The sum of the pays of the winning bonus lines.
    double multiplier = 0;
    /// From the win until the hand-off.
    bool canStartGame = false;
    /// The cell indexes of the winning bonus symbols, each once.
    std::vector<int> winSymbolsPositions;

    const LineMatches& winningMatches() const { return winningMatches_; }
    /// Announced, and `winSymbolsPositions` has been worked out when it returns.
    void setWinningMatches(LineMatches matches);

    int totalWinSymbols() const { return static_cast<int>(winSymbolsPositions.size()); }
    int fetchSymbolAt(int index) const { return winSymbolsPositions.at(index); }
    void endGame() { canStartGame = false; }

private:
    LineMatches winningMatches_;
};

} // namespace korvana::games

#pragma once

#include "bg/common/rules/boards.h"
#include "platform/mvc/actor.h"

#include <optional>
#include <string>

namespace korvana::bg {

struct DataEventType {
    static constexpr Event<> DATA_LOADED{"DataEventType.DATA_LOADED"};
    /// Files of the machine's download that the mini-game could not read or play: that download is to be fetched again.
    static constexpr Event<> DOWNLOAD_DAMAGED{"DataEventType.DOWNLOAD_DAMAGED"};
    /// The mini-game's own winnings; the player's balance is not touched before the collection.
    static constexpr Event<double> WINNINGS_UPDATED{"DataEventType.BALANCE_UPDATED"};
    static constexpr Event<int> PICKS_UPDATED{"DataEventType.PICKS_UPDATED"};
};

/// The total of a play, in coins, and the factors that give it.
struct ScoreVO {
    double baseWin = 0;
    double betPerLine = 0;
    /// Only in a game in which the player picks one.
    std::optional<double> multiplier;
    double finalWin = 0;
};

std::string describe(const ScoreVO& score);

/// What one play of any mini-game has won so far.
class GameModel : public mvc::Actor {
public:
    explicit GameModel(std::string_view id, Event<double> winningsUpdated = DataEventType::WINNINGS_UPDATED)
        : gameId(id), winningsUpdated_(winningsUpdated) {}

    const std::string gameId;
    /// What the machine's bonus symbols were worth.
    double baseMultiplier = 1;
    std::optional<double> selectedMultiplier;

    /// In bets per line.
    double winnings() const { return winnings_; }
    void addToWinnings(double amount);

    ScoreVO scoreAt(double betPerLine) const;

private:
    Event<double> winningsUpdated_;
    double winnings_ = 0;
};

/// A freshly dealt board, as its screen gets it.
struct BoardVO {
    /// Which product, land or world it is.
    int screenId = 0;
    std::vector<Tile> tiles;
    int currentPicks = 0;
    double totalWinnings = 0;
};

std::string describe(const BoardVO& board);

/// The board that is being played: what lies under its tiles, and what the picks made on it have brought.
class BoardModel : public mvc::Actor {
public:
    explicit BoardModel(mvc::Injector& injector);

    BoardVO deal(const SinglePickRules& rules, int screenId = 0);
    BoardVO deal(const PickBudgetRules& rules, int screenId = 0);

    /// Spends a pick on a tile and takes what lies under it. Does nothing when no picks are left.
    void pick(int index);

    bool areNoPicksLeft() const { return currentPicks_ == 0; }
    bool isTreasureMapFound() const { return isTreasureMapFound_; }
    bool isGameOverPicked() const { return isGameOverPicked_; }
    int screenId() const { return screenId_; }

private:
    BoardVO start(std::vector<Tile> tiles, int picks, int screenId);
    void setCurrentPicks(int picks);

    GameModel& game_;
    core::IRandomNumberGenerator& random_;
    std::vector<Tile> objectWinnings_;
    int screenId_ = 0;
    int currentPicks_ = 0;
    bool hasBudget_ = false;
    bool isTreasureMapFound_ = false;
    bool isGameOverPicked_ = false;
};

} // namespace korvana::bg

#pragma once

#include "core/vos/game_vos.h"

#include <string>
#include <vector>

namespace korvana::core {

/// The configuration read at start. The lists per level are indexed by level, those per game by game id.
class IAppConfigModel {
public:
    virtual ~IAppConfigModel() = default;

    virtual int getBonusAmount(int level) const = 0;
    virtual const std::vector<double>& hourlyBonusAmounts() const = 0;
    virtual void setHourlyBonusAmounts(std::vector<double> amounts) = 0;
    virtual const std::vector<double>& minLevelsForUnlock() const = 0;
    virtual void setMinLevelsForUnlock(std::vector<double> levels) = 0;
    virtual const std::vector<double>& xpNeeded() const = 0;
    virtual void setXpNeeded(std::vector<double> xp) = 0;
    virtual const std::vector<double>& levelupRewardAmounts() const = 0;
    virtual void setLevelupRewardAmounts(std::vector<double> amounts) = 0;

    /// The bet ladder: the bets per line that a machine allows, in coins.
    virtual const std::vector<double>& validBetAmounts() const = 0;
    virtual void setValidBetAmounts(std::vector<double> amounts) = 0;
    virtual const std::vector<PayLineVO>& payLinesConfig() const = 0;
    virtual void setPayLinesConfig(std::vector<PayLineVO> payLines) = 0;

    /// The maximum bet of the player's current level.
    virtual double maxBetAmount() const = 0;
    /// The index of the ladder's top rung.
    virtual int maxBetIndex() const = 0;
    virtual const std::vector<double>& maxBetAmounts() const = 0;
    virtual void setMaxBetAmounts(std::vector<double> amounts) = 0;
    virtual const std::vector<double>& defaultBetAmountsIndex() const = 0;
    virtual void setDefaultBetAmountsIndex(std::vector<double> indices) = 0;
    /// The bet per line that a machine starts with.
    virtual double defaultBetAmount() const = 0;
    /// The amount's place on the ladder, or -1.
    virtual int betIndexFromBetAmount(double amount) const = 0;

    virtual int totalGames() const = 0;
    virtual void initPayLinesConfig(std::vector<PayLineVO> payLines) = 0;
    virtual void initGamesInfo(std::vector<GameVO> gamesInfo) = 0;
    virtual std::string fetchGameNameFor(int gameId) const = 0;
};

/// The running machine's bet per line, always a rung of the bet ladder.
class IBetPerLineModel {
public:
    virtual ~IBetPerLineModel() = default;

    /// The rung above, or `currentBet` on the top one.
    virtual double nextValidBet(double currentBet) const = 0;
    /// The rung below, or `currentBet` on the first one.
    virtual double previousValidBet(double currentBet) const = 0;
    virtual double minAllowedBet() const = 0;
    virtual double currentBetAmount() const = 0;
    virtual void setCurrentBetAmount(double amount) = 0;
    /// One rung up or down, wrapping round at both ends.
    virtual void changeBet(bool increment) = 0;
};

} // namespace korvana::core

#pragma once

#include "core/interfaces/app_config.h"
#include "platform/mvc/command.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string_view>

namespace korvana::shell {

/// The text of content/shell/Generic.xml, which is built into the program.
extern const std::string_view levelAndBetTable;

/// The configuration that the lobby, the machines and the player's account share. A level or a game that it does not
/// hold throws std::out_of_range.
class AppConfigModel final : public mvc::Actor, public core::IAppConfigModel {
public:
    using Numbers = std::vector<double>;

    const Numbers& validBetAmounts() const override { return bets_; }
    void setValidBetAmounts(Numbers amounts) override { bets_ = std::move(amounts); }
    int maxBetIndex() const override { return static_cast<int>(bets_.size()) - 1; }
    /// The smallest bet, whatever the level.
    double defaultBetAmount() const override { return bets_.at(0); }
    int betIndexFromBetAmount(double amount) const override;

    const Numbers& xpNeeded() const override { return xpNeeded_; }
    void setXpNeeded(Numbers xp) override { xpNeeded_ = std::move(xp); }
    const Numbers& minLevelsForUnlock() const override { return minLevels_; }
    void setMinLevelsForUnlock(Numbers levels) override { minLevels_ = std::move(levels); }

    // These columns of the level table bind nothing: every level may bet every amount.
    double maxBetAmount() const override;
    const Numbers& maxBetAmounts() const override { return maxBets_; }
    void setMaxBetAmounts(Numbers amounts) override { maxBets_ = std::move(amounts); }
    int getBonusAmount(int level) const override;
    const Numbers& hourlyBonusAmounts() const override { return bonuses_; }
    void setHourlyBonusAmounts(Numbers amounts) override { bonuses_ = std::move(amounts); }
    const Numbers& levelupRewardAmounts() const override { return rewards_; }
    void setLevelupRewardAmounts(Numbers amounts) override { rewards_ = std::move(amounts); }
    const Numbers& defaultBetAmountsIndex() const override { return defaultBets_; }
    void setDefaultBetAmountsIndex(Numbers indices) override { defaultBets_ = std::move(indices); }

    const std::vector<core::PayLineVO>& payLinesConfig() const override { return payLines_; }
    void setPayLinesConfig(std::vector<core::PayLineVO> payLines) override { payLines_ = std::move(payLines); }
    void initPayLinesConfig(std::vector<core::PayLineVO> payLines) override { setPayLinesConfig(std::move(payLines)); }

    void initGamesInfo(std::vector<core::GameVO> gamesInfo) override { games_ = std::move(gamesInfo); }
    int totalGames() const override { return static_cast<int>(games_.size()); }
    /// By position: the list holds the games in the order of their ids.
    std::string fetchGameNameFor(int gameId) const override { return games_.at(gameId).name; }

private:
    Numbers bets_;
    Numbers xpNeeded_;
    Numbers minLevels_;
    Numbers maxBets_;
    Numbers bonuses_;
    Numbers rewards_;
    Numbers defaultBets_;
    std::vector<core::PayLineVO> payLines_;
    std::vector<core::GameVO> games_;
};

/// Gives a data object of the shell's asset store by its name.
using DataSource = std::function<const nlohmann::json&(std::string_view name)>;

/// Maps IAppConfigModel, and the command that fills it on DataEventType::LOAD_GENERIC_DATA_REQ. Data that is missing or
/// malformed throws a DataError out of that dispatch, which stops the start-up unless the data was downloaded and can
/// be fetched again.
void mapAppConfig(mvc::Injector& injector, mvc::CommandMap& commands, DataSource shellData,
                  std::string_view table = levelAndBetTable);

} // namespace korvana::shell

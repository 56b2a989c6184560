#pragma once

#include "core/interfaces/app_config.h"
#include "games/common/model/vos.h"
#include "platform/mvc/actor.h"

#include <span>

/// What the player sets before a spin.
namespace korvana::games {

/// The bet per line: a rung of the shared bet ladder. Every change is announced.
class BetPerLineModel : public core::IBetPerLineModel, public mvc::Actor {
public:
    explicit BetPerLineModel(mvc::Injector& injector);

    /// An amount that is not on the ladder has no neighbours, and comes back as it is.
    double nextValidBet(double currentBet) const override { return neighbourOf(currentBet, +1); }
    double previousValidBet(double currentBet) const override { return neighbourOf(currentBet, -1); }
    double minAllowedBet() const override { return config_.validBetAmounts().at(0); }
    double currentBetAmount() const override { return config_.validBetAmounts().at(index_); }
    /// Throws std::invalid_argument for an amount that is not on the ladder.
    void setCurrentBetAmount(double amount) override;
    void changeBet(bool increment) override;

private:
    double neighbourOf(double amount, int step) const;

    const core::IAppConfigModel& config_;
    int index_ = 0;
};

/// The machine's pay lines, how many of them play, and where on the stage the cells are that they cross.
class PaylineModel : public mvc::Actor {
public:
    int maxPayLines() const { return maxLines_; }
    void setMaxPayLines(int count) { maxLines_ = count; }

    int activePayLines() const { return activeLines_; }
    /// Announces UPDATE, also for the same count.
    void setActivePayLines(int count);
    /// One line more or fewer, wrapping round. Announces INCREASED or DECREASED, by what happened to the count.
    void changeActivePaylines(bool increment);

    void initPayLinesConfig(std::vector<core::PayLineVO> lines) { lines_ = std::move(lines); }
    const std::vector<core::PayLineVO>& payLinesConfig() const { return lines_; }
    std::vector<core::PayLineVO> getClonedPayLinesConfig() const { return lines_; }
    const core::PayLineVO& getPayLineAt(int lineIndex) const { return lines_.at(lineIndex); }
    int fetchRowIdAt(int lineIndex, int reelIndex) const { return getPayLineAt(lineIndex).reelCode.at(reelIndex); }

    /// For each active line, the symbols under it from the first reel.
    std::vector<std::vector<int>> calculatePaylinesSymbols(const Grid& grid) const;
    /// The first symbol that is no wild, or the wild when all are.
    static int getNonWildStartSymbol(std::span<const int> lineSymbols);

    const FrameData& frameData() const { return frameData_; }
    void initFrameData(FrameData points) { frameData_ = std::move(points); }

private:
    int maxLines_ = 0;
    int activeLines_ = 0;
    std::vector<core::PayLineVO> lines_;
    FrameData frameData_;
};

} // namespace korvana::games

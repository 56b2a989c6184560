#pragma once

#include "core/interfaces/player.h"
#include "games/common/model/bet_models.h"

#include <optional>

namespace korvana::games {

/// A bet per line on a number of lines.
struct BetVO {
    double totalBet = 0;
    int lines = 0;
    double bet = 0;

    bool operator==(const BetVO&) const = default;
};

/// The machine's play state: its total bet, the holds on its controls, and the pause with what that keeps waiting.
class GameModel : public mvc::Actor {
public:
    explicit GameModel(mvc::Injector& injector);

    double totalBet() const { return bet_.currentBetAmount() * lines_.activePayLines(); }
    /// Whether that much pays for the smallest bet on one line.
    bool isEnoughBalance(double balance) const { return balance >= bet_.minAllowedBet(); }
    /// The greatest total bet that the balance affords, and among equals the one with the larger bet per line.
    std::optional<BetVO> findMaximumPossibleBetObject() const;

    /// Counted: the controls work again when every disable has had its enable. Only the changes are announced.
    void disableGameControls();
    void enableGameControls();
    /// Announces the present state, for buttons that are new.
    void dispatchGameControlsStatus();
    bool areControlsEnabled() const { return controlHolds_ == 0; }

    /// One flag: a single resume ends any number of pauses, and runs what has been queued, unless the machine has been
    /// left.
    void requestGamePause() { paused_ = true; }
    void requestGameResume();
    bool isGameRequestedToPause() const { return paused_; }

    void queueSpinStopRequest() { stopQueued_ = true; }
    void deQueueSpinStopRequest();
    void queueWinWorkFlowReq() { winFlowQueued_ = true; }
    void deQueueWinWorkFlowReq();
    void dropQueuedWinWorkFlowReq() { winFlowQueued_ = false; }

    /// The machine has been left. Its context may last to the end of the turn, but it stays paused for good: a spin
    /// whose win sequence has not begun is forfeit, and one that has begun shows nothing more, its win being credited.
    void leave() { left_ = paused_ = true; }
    bool hasBeenLeft() const { return left_; }

    /// The player has agreed to have the bet lowered to what the balance affords.
    bool isWagerAdjustmentApproved = false;
    bool isMaxBetWarningShown = false;

private:
    const core::IBetPerLineModel& bet_;
    const PaylineModel& lines_;
    const core::IAppConfigModel& config_;
    const core::IPlayerCacheModel& player_;
    int controlHolds_ = 0;
    bool paused_ = false;
    bool stopQueued_ = false;
    bool winFlowQueued_ = false;
    bool left_ = false;
};

} // namespace korvana::games

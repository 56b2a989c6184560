/*
 * Tracks what may happen in the machine now: which bet the balance affords, whether the controls
 * work, and what waits for a pause to end. The total bet is computed from the bet and line models,
 * so it needs no updating here.
 */
#include "games/common/model/game_model.h"

#include "games/common/events/game_events.h"
#include "platform/mvc/injector.h"

namespace korvana::games {

GameModel::GameModel(mvc::Injector& injector)
    : bet_(injector.get<core::IBetPerLineModel>()),
      lines_(injector.get<PaylineModel>()),
      config_(injector.get<core::IAppConfigModel>()),
      player_(injector.get<core::IPlayerCacheModel>()) {}

std::optional<BetVO> GameModel::findMaximumPossibleBetObject() const {
    // The amounts ascend, so each affords at most as many lines as the one before.
    std::optional<BetVO> best;
    int lines = lines_.maxPayLines();
    for (const double amount : config_.validBetAmounts()) {
        // The line count carries over between amounts. With a balance of 100, 20 lines and amounts
        // 1, 5 and 10, the totals are 20, 100 and 100; >= lets the last win, 10 on 10 lines.
        while (lines > 0 && amount * lines > player_.balance())
            --lines;
        if (lines > 0 && (!best || amount * lines >= best->totalBet))
            best = BetVO{amount * lines, lines, amount};
    }
    return best;
}

void GameModel::disableGameControls() {
    if (++controlHolds_ == 1)
        dispatchGameControlsStatus();
}

void GameModel::enableGameControls() {
    // An enable without a hold is ignored, so the count cannot fall below 0.
    if (controlHolds_ > 0 && --controlHolds_ == 0)
        dispatchGameControlsStatus();
}

void GameModel::dispatchGameControlsStatus() {
    dispatch(areControlsEnabled() ? GameEventType::ENABLE_CONTROLS : GameEventType::DISABLE_CONTROLS);
}

void GameModel::requestGameResume() {
    if (left_)
        return;
    // Cleared before the queues run, so listeners find the machine unpaused; the stop goes before
    // the win flow.
    paused_ = false;
    deQueueSpinStopRequest();
    deQueueWinWorkFlowReq();
}

void GameModel::deQueueSpinStopRequest() {
    // The flag is cleared before the dispatch, so a request queued by a listener is kept.
    if (std::exchange(stopQueued_, false))
        dispatch(SpinEventType::STOP);
}

void GameModel::deQueueWinWorkFlowReq() {
    if (std::exchange(winFlowQueued_, false))
        dispatch(GameEventType::WIN_FLOW_EXEC_REQ);
}

} // namespace korvana::games

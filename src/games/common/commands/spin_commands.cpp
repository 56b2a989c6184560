// Starts a spin, and hands it over to the evaluation when its reels have stopped.

#include "games/common/commands/commands.h"
#include "games/common/model/reel_model.h"
#include "games/common/model/result_models.h"

namespace korvana::games {
namespace {

using mvc::Injector;

/// Starts a spin, paid or free. A paid spin's stake is written now, so that a spin that is left or cut short has cost
/// it; one whose stake the device cannot keep does not start, and its reels never turn.
class InitSpinCommand : public mvc::Command {
public:
    explicit InitSpinCommand(Injector& injector)
        : game_(injector.get<GameModel>()),
          results_(injector.get<HitResultsModel>()),
          bet_(injector.get<core::IBetPerLineModel>()),
          lines_(injector.get<PaylineModel>()),
          player_(injector.get<core::IPlayerDataService>()) {}

    void execute() {
        dispatch(GameEventType::CLEAR_SPIN_RESULTS_REQ);
        game_.disableGameControls();
        results_.curBetPerLineAmount = bet_.currentBetAmount();
        results_.curActivePayLines = lines_.activePayLines();
        const bool paid = event() != SpinEventType::FREESPIN_REQUEST;
        if (!player_.startSpin(game_.totalBet(), paid))
            return game_.enableGameControls();
        results_.stake = paid ? game_.totalBet() : 0;
        dispatch(SpinEventType::RANDOM_NUMBERS_REQUEST);
    }

private:
    GameModel& game_;
    HitResultsModel& results_;
    const core::IBetPerLineModel& bet_;
    const PaylineModel& lines_;
    core::IPlayerDataService& player_;
};

/// Forgets the last spin, and with it whatever was left of its win sequence, a step that a pause holds included.
class ClearSpinResultsCommand : public mvc::Command {
public:
    void execute() {
        injector().get<HitResultsModel>().reset();
        injector().get<LineWinsModel>().reset();
        injector().get<GameModel>().dropQueuedWinWorkFlowReq();
        dispatch(GameEventType::STOP_REEL_ANIMATIONS);
    }
};

/// Draws a stop for every reel.
class RNGCommand : public mvc::Command {
public:
    void execute() {
        auto& reels = injector().get<ReelModel>();
        reels.generateNewReelStops();
        dispatch(SpinEventType::RANDOM_NUMBERS_DONE, Stops(reels.currentStops()));
    }
};

/// Holds the evaluation of a stopped spin back while the machine is paused.
class ProcessSpinStopReqCommand : public mvc::Command {
public:
    void execute() {
        auto& game = injector().get<GameModel>();
        if (game.isGameRequestedToPause())
            game.queueSpinStopRequest();
        else
            dispatch(SpinEventType::STOP);
    }
};

/// Pauses or resumes the machine.
class ChangeGameStateCommand : public mvc::Command {
public:
    void execute() {
        auto& game = injector().get<GameModel>();
        if (event() == GameEventType::REQ_GAME_PAUSE)
            game.requestGamePause();
        else
            game.requestGameResume();
    }
};

} // namespace

void mapSpinCommands(mvc::CommandMap& commands) {
    commands.map<InitSpinCommand>(SpinEventType::REQUEST, SpinEventType::FREESPIN_REQUEST);
    commands.map<ClearSpinResultsCommand>(GameEventType::CLEAR_SPIN_RESULTS_REQ);
    commands.map<RNGCommand>(SpinEventType::RANDOM_NUMBERS_REQUEST);
    commands.map<ProcessSpinStopReqCommand>(SpinEventType::REQUEST_STOP);
    commands.map<ChangeGameStateCommand>(GameEventType::REQ_GAME_PAUSE, GameEventType::REQ_GAME_RESUME);
}

} // namespace korvana::games

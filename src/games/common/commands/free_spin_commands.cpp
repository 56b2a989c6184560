// Starts, continues and closes a series of free spins, and keeps the wild reel of the machines that have one.

#include "games/common/commands/commands.h"
#include "games/common/model/reel_model.h"
#include "games/common/model/result_models.h"

namespace korvana::games {
namespace {

class ShowScatterWinsCommand : public mvc::Command {
public:
    void execute() {
        const std::vector<int>& cells = injector().get<ScatterModel>().matchedSymbols;
        dispatch(WinEventType::SCATTER_WINS, injector().get<ReelModel>().buildSymbolPosFromIndexes(cells));
    }
};

/// The last step of every win sequence: offers a series that was won, plays its next spin, or closes it.
class CheckScatterCommand : public mvc::Command {
public:
    void execute() {
        auto& scatter = injector().get<ScatterModel>();
        scatter.updatePostSpin(injector().get<HitResultsModel>().totalWinAmount());
        const core::ScatterVO series = scatter.currentState();
        const int pending = static_cast<int>(series.pendingSpins);

        if (scatter.shouldFreeSpinsStart()) {
            dispatch(ScatterEventType::SHOW_REQUEST, pending);
        } else if (scatter.areFreeSpinsRunning()) {
            dispatch(ScatterEventType::CONTINUE, series);
            dispatch(SpinEventType::FREESPIN_REQUEST, pending);
        } else if (scatter.areFreeSpinsCompleted()) {
            scatter.resetState();
            dispatch(ScatterEventType::COMPLETE, series);
            injector().get<GameModel>().enableGameControls();
        } else {
            dispatch(ScatterEventType::NO_SCATTER, series);
        }
    }
};

/// Plays the first spin of a series.
class StartScatterCommand : public mvc::Command {
public:
    void execute() {
        const unsigned pending = injector().get<ScatterModel>().currentState().pendingSpins;
        dispatch(SpinEventType::FREESPIN_REQUEST, static_cast<int>(pending));
    }
};

/// Turns the middle reel wild when a series is offered, and back when it is over.
class FreeSpinWildReelActionCmd : public mvc::Command {
public:
    void execute() {
        if (event() == ScatterEventType::SHOW_REQUEST)
            handleScatterStart();
        else
            handleScatterComplete();
    }

private:
    void handleScatterStart() { dispatch(ReelEventType::CHANGE_TO_WILD, getReelIdToChange()); }
    void handleScatterComplete() { dispatch(ReelEventType::WILD_TO_DEFAULT, getReelIdToChange()); }
    int getReelIdToChange() const { return wildReelIndex(injector().get<ReelModel>().reelsCount()); }
};

/// Swaps a reel's strip. The win animations are stopped first, while their cells still show the symbols that won.
class WildReelActionCmd : public mvc::Command {
public:
    explicit WildReelActionCmd(mvc::Injector& injector) : reels_(injector.get<ReelModel>()) {}

    void execute(int reel) {
        if (event() == ReelEventType::CHANGE_TO_WILD)
            changeReelToWild(reel);
        else
            changeReelToDefault(reel);
        dispatch(ReelEventType::UPDATE_REEL_VIEW, reel);
    }

private:
    void changeReelToWild(int reel) {
        dispatch(GameEventType::CLEAR_SPIN_RESULTS_REQ);
        reels_.updateReelAt(reel, constructWildReel(reels_.getStopCount(reel)));
        dispatch(ReelEventType::HOLD_REEL, reel);
    }

    /// The results stay: a big win of the last free spin is still to be shown, after the summary.
    void changeReelToDefault(int reel) {
        dispatch(GameEventType::STOP_REEL_ANIMATIONS);
        reels_.resetActiveOrderTable();
        dispatch(ReelEventType::RELEASE_REEL, reel);
    }

    ReelModel& reels_;
};

} // namespace

void mapFreeSpinCommands(mvc::CommandMap& commands, const MachineRules& rules) {
    commands.map<ShowScatterWinsCommand>(ScatterEventType::SHOW_FREE_SPIN_WIN_SYMBOLS);
    commands.map<CheckScatterCommand>(ScatterEventType::CHECK_STATUS_REQUEST);
    commands.map<StartScatterCommand>(ScatterEventType::START);
    if (rules.wildReel) {
        commands.map<FreeSpinWildReelActionCmd>(ScatterEventType::SHOW_REQUEST, ScatterEventType::COMPLETE);
        commands.map<WildReelActionCmd>(ReelEventType::CHANGE_TO_WILD, ReelEventType::WILD_TO_DEFAULT);
    }
}

} // namespace korvana::games

// Pays an evaluated spin and presents it, step by step.

#include "core/utilities/random.h"
#include "games/common/commands/commands.h"
#include "games/common/engine.h"
#include "games/common/game_common_assets.h"
#include "games/common/model/reel_model.h"
#include "games/common/model/result_models.h"
#include "platform/runtime/clock.h"

#include <fmt/format.h>

namespace korvana::games {
namespace {

using mvc::Injector;
using Step = HitActionEventType;

// Seconds of the frame clock.
constexpr double lineWinsTime = 2.9;
constexpr double bonusSymbolsTime = 4;
constexpr double voiceTime = 1.5;
constexpr double scatterSymbolsTime = 2;

/// The log file's entry for a spin with line wins: enough to check them by hand.
std::string traceLineWins(const LineMatches& lines, const ReelModel& reels) {
    std::string text;
    const auto out = std::back_inserter(text);
    for (const LineMatchVO& line : lines)
        fmt::format_to(out, "line: {} symbols: {}\n", line.lineIndex, fmt::join(line.matchedSymbols, ","));
    fmt::format_to(out, "current stops: {}\n", fmt::join(reels.currentStops(), ","));
    for (int reel = 0; reel < reels.reelsCount(); ++reel)
        fmt::format_to(out, "reel{}: {}\n", reel, fmt::join(reels.orderTable()[reel], ","));
    return text;
}

/// Runs the win sequence from its current step until it has to wait: for a pop-up, a bonus game, a delay or the end of
/// a pause. The step is kept in HitResultsModel, so that the next command of this kind goes on from there.
class ExecWinWorkflowCommand : public mvc::Command {
public:
    explicit ExecWinWorkflowCommand(Injector& injector)
        : game_(injector.get<GameModel>()),
          results_(injector.get<HitResultsModel>()),
          scatter_(injector.get<ScatterModel>()) {}

    void execute() {
        static constexpr std::pair<EventType, void (ExecWinWorkflowCommand::*)()> steps[] = {
            {HitResultsModel::FIRST_STEP, &ExecWinWorkflowCommand::announceWin},
            {Step::FIVE_OF_A_KIND, &ExecWinWorkflowCommand::showFiveOfAKind},
            {Step::ADD_MULTIPLIER, &ExecWinWorkflowCommand::showLineWins},
            {Step::SCATTER_MULTIPLIER, &ExecWinWorkflowCommand::showScatterMultiplier},
            {Step::LAUNCH_MINI_GAME, &ExecWinWorkflowCommand::showBonusSymbols},
            {Step::RUN_BONUS_GAME, &ExecWinWorkflowCommand::runBonusGame},
            {Step::BIG_MEGA_WIN, &ExecWinWorkflowCommand::showBigMegaWin},
            {Step::PLAY_CONGRATULATORY_SFX, &ExecWinWorkflowCommand::congratulate},
            {Step::FREE_SPINS, &ExecWinWorkflowCommand::showScatterSymbols},
            {Step::RUN_FREE_SPINS, &ExecWinWorkflowCommand::runFreeSpins},
        };
        // While the reels turn, the first step would spend the spin's one credit on a win of nothing.
        if (!results_.isSettled)
            return;
        if (game_.isGameRequestedToPause()) {
            game_.queueWinWorkFlowReq();
            return;
        }
        for (const auto& [step, run] : steps) {
            if (step == results_.nextWinFlowEvent)
                return (this->*run)();
        }
    }

private:
    void announceWin() {
        if (const double win = results_.totalWinAmount(); win == 0)
            dispatch(WinEventType::NO_WIN);
        else
            dispatch(WinEventType::WIN, {win});
        goTo(Step::FIVE_OF_A_KIND);
    }

    void showFiveOfAKind() {
        if (!takeEarned(Step::FIVE_OF_A_KIND))
            return goTo(Step::ADD_MULTIPLIER);
        waitAt(Step::ADD_MULTIPLIER);
        dispatch(GameEventType::SHOW_FIVE_OF_KIND_REQ);
    }

    void showLineWins() {
        if (takeEarned(Step::ADD_MULTIPLIER)) {
            const LineMatches lines = injector().get<LineWinsModel>().finalLineWinnings();
            injector().get<IMachineHost>().log(traceLineWins(lines, injector().get<ReelModel>()));
            dispatch(WinEventType::LINE_WINS, lines);
            winsOnShow_ = true;
        }
        goTo(Step::SCATTER_MULTIPLIER);
    }

    void showScatterMultiplier() {
        if (takeEarned(Step::SCATTER_MULTIPLIER)) {
            dispatch(ScatterMultEventType::SHOW_WIN_REQ);
            winsOnShow_ = true;
        }
        if (winsOnShow_)
            goToAfter(lineWinsTime, Step::LAUNCH_MINI_GAME);
        else
            goTo(Step::LAUNCH_MINI_GAME);
    }

    void showBonusSymbols() {
        if (!takeEarned(Step::LAUNCH_MINI_GAME))
            return goTo(Step::BIG_MEGA_WIN);
        dispatch(BonusGameEventType::SHOW_BONUS_WIN_SYMBOLS);
        goToAfter(bonusSymbolsTime, Step::RUN_BONUS_GAME);
    }

    void runBonusGame() {
        waitAt(Step::BIG_MEGA_WIN);
        dispatch(BonusGameEventType::CHECK_STATUS_REQUEST);
    }

    void showBigMegaWin() {
        dispatch(BigMegaWinEventType::CHECK_REQ);
        if (!(results_.isBigWin || results_.isMegaWin) || scatter_.areFreeSpinsRunning()) {
            goTo(Step::FREE_SPINS);
        } else if (scatter_.areFreeSpinsCompleted()) {
            // The summary of the series comes first. Closing it runs this step again, which then finds no series.
            goTo(Step::FREE_SPINS);
            waitAt(Step::BIG_MEGA_WIN);
        } else {
            dispatch(GameEventType::HIDE_FIVE_OF_KIND_REQ);
            waitAt(Step::PLAY_CONGRATULATORY_SFX);
            dispatch(BigMegaWinEventType::SHOW);
        }
    }

    void congratulate() {
        dispatch(BigMegaWinEventType::REQ_CONGRATULATORY_SOUND);
        goToAfter(voiceTime, Step::FREE_SPINS);
    }

    void showScatterSymbols() {
        if (!scatter_.shouldFreeSpinsStart())
            return goTo(Step::RUN_FREE_SPINS);
        dispatch(ScatterEventType::SHOW_FREE_SPIN_WIN_SYMBOLS);
        goToAfter(scatterSymbolsTime, Step::RUN_FREE_SPINS);
    }

    /// The next free spin may start inside this dispatch, so nothing follows it.
    void runFreeSpins() { dispatch(ScatterEventType::CHECK_STATUS_REQUEST); }

    /// Whether the spin has earned the step, which it shows only once.
    bool takeEarned(const EventType& step) {
        const bool earned = results_.doesWinEventExists(step);
        results_.removeFromWinWorkflow(step);
        return earned;
    }

    void waitAt(const EventType& step) { results_.nextWinFlowEvent = step; }

    void goTo(const EventType& step) {
        waitAt(step);
        execute();
    }

    /// The delay ends with the machine, as the model does, and is void once a newer spin has started.
    void goToAfter(double seconds, EventType step) {
        runtime::delay(results_, seconds, [&injector = injector(), spin = results_.spin(), step] {
            if (spin.alive())
                injector.instantiate<ExecWinWorkflowCommand>()->goTo(step);
        });
    }

    GameModel& game_;
    HitResultsModel& results_;
    const ScatterModel& scatter_;
    /// Line wins and a multiplier win share one delay.
    bool winsOnShow_ = false;
};

/// The spin's one credit. A credit of 0 is still written, and brings the record's values back to the cache.
class ModifyBalanceCommand : public mvc::Command {
public:
    void execute(const WinVO& win = {}) { injector().get<core::IPlayerDataService>().addToBalance(win.winAmount); }
};

/// Of several lines of five cells, only the first that was paid is shown.
class FiveOfAKindCommand : public mvc::Command {
public:
    void execute() {
        const int symbolId = injector().get<HitResultsModel>().fiveOfAKindWins().at(0);
        dispatch(WinEventType::FIVE_OF_A_KIND, symbolId);
    }
};

class ScatterMultCommand : public mvc::Command {
public:
    void execute() {
        const auto& model = injector().get<ScatterMultModel>();
        const ScatterMultVO win{injector().get<ReelModel>().buildSymbolPosFromIndexes(model.matchedSymbols),
                                model.multiplier};
        dispatch(WinEventType::SCATTER_MULTIPLIER_WIN, win.matchedSymbols);
        dispatch(ScatterMultEventType::SHOW_WINS, win);
    }
};

/// Judges the total win, a bonus game's included, against the bet that the spin was made with.
class CalcBigMegaWinCommand : public mvc::Command {
public:
    void execute() {
        auto& results = injector().get<HitResultsModel>();
        const GreatWin great = greatWinFor(results.totalWinAmount(), results.curTotalBet());
        results.isBigWin = great == GreatWin::Big;
        results.isMegaWin = great == GreatWin::Mega;
    }
};

class ShowBigMegaWinCommand : public mvc::Command {
public:
    void execute() {
        const auto& results = injector().get<HitResultsModel>();
        if (results.isBigWin)
            dispatch(WinEventType::BIG_WIN, results.totalWinAmount());
        else if (results.isMegaWin)
            dispatch(WinEventType::MEGA_WIN, results.totalWinAmount());
    }
};

class HideBigMegaWinCommand : public mvc::Command {
public:
    void execute() { dispatch(GameEventType::WIN_FLOW_EXEC_REQ); }
};

/// Picks a voice, from a random source of its own: the context's generator is for the reels alone.
class SelCongratulatorySfxCommand : public mvc::Command {
public:
    void execute() {
        const int voices = injector().get<IMachineHost>().countSounds(GameCommonAssets::CONGRATULATORY_SFX_PREFIX);
        dispatch(BigMegaWinEventType::PLAY_CONGRATULATORY_SOUND, core::SystemRNG().getRandomInt(0, voices));
    }
};

} // namespace

void mapWinSequenceCommands(mvc::CommandMap& commands, const MachineRules& rules) {
    commands.map<ExecWinWorkflowCommand>(GameEventType::WIN_FLOW_EXEC_REQ);
    commands.map<ModifyBalanceCommand>(WinEventType::WIN, WinEventType::NO_WIN);
    commands.map<FiveOfAKindCommand>(GameEventType::SHOW_FIVE_OF_KIND_REQ);
    commands.map<CalcBigMegaWinCommand>(BigMegaWinEventType::CHECK_REQ);
    commands.map<ShowBigMegaWinCommand>(BigMegaWinEventType::SHOW);
    commands.map<HideBigMegaWinCommand>(BigMegaWinEventType::HIDE);
    commands.map<SelCongratulatorySfxCommand>(BigMegaWinEventType::REQ_CONGRATULATORY_SOUND);
    if (rules.scatterMultiplier)
        commands.map<ScatterMultCommand>(ScatterMultEventType::SHOW_WIN_REQ);
}

} // namespace korvana::games

// Hands the machine over to its bonus game and takes it back. The commands that every machine maps also run where
// there is no BonusModel.

#include "core/interfaces/game_state_manager.h"
#include "core/interfaces/session.h"
#include "games/common/commands/commands.h"
#include "games/common/model/reel_model.h"
#include "games/common/model/result_models.h"

#include <algorithm>

namespace korvana::games {
namespace {

/// Collects the cells of the winning bonus lines, each once.
class CalcWinBonusSymbolsCommand : public mvc::Command {
public:
    void execute() {
        auto& bonus = injector().get<BonusModel>();
        const auto& lines = injector().get<PaylineModel>();
        const int rows = injector().get<ReelModel>().rowsCount();

        std::vector<int> cells;
        for (const LineMatchVO& match : bonus.winningMatches()) {
            for (const int reel : match.matchedSymbols) {
                const int cell = reel * rows + lines.fetchRowIdAt(match.lineIndex, reel);
                if (std::ranges::find(cells, cell) == cells.end())
                    cells.push_back(cell);
            }
        }
        bonus.winSymbolsPositions = std::move(cells);
    }
};

class ShowBonusWinsCommand : public mvc::Command {
public:
    void execute() {
        if (const auto* bonus = injector().find<BonusModel>()) {
            const auto& reels = injector().get<ReelModel>();
            dispatch(WinEventType::BONUS_WIN, reels.buildSymbolPosFromIndexes(bonus->winSymbolsPositions));
        }
    }
};

/// Starts a bonus game that is armed, once.
class CheckBonusGameCommand : public mvc::Command {
public:
    void execute() {
        auto* bonus = injector().find<BonusModel>();
        if (bonus && std::exchange(bonus->canStartGame, false))
            dispatch(BonusGameEventType::SHOW_REQUEST, bonus->multiplier);
    }
};

/// Counts the bonus game's total towards the spin's win. The bonus game has credited it already.
class UpdateBGWinningsCommand : public mvc::Command {
public:
    void execute(double total) {
        auto& results = injector().get<HitResultsModel>();
        results.addToTotalWinAmount(total);
        // The win sequence goes on with the big- and mega-win step, which now counts the bonus game's total and which a
        // series that goes on skips.
        const bool seriesGoesOn = injector().get<ScatterModel>().areFreeSpinsRunning();
        if (const double bet = results.curTotalBet(); bet > 0 && !seriesGoesOn)
            dispatch(ForecastEventType::WIN, WinForecastVO{.greatWin = greatWinFor(results.totalWinAmount(), bet)});
    }
};

/// Gives the stake of a spin whose bonus game cannot be played back to the record, and gives the machine up, so that
/// the shell forgets its download and the lobby tells the player.
class GiveBackStakeCommand : public mvc::Command {
public:
    void execute() {
        const double stake = std::exchange(injector().get<HitResultsModel>().stake, 0);
        if (stake > 0)
            injector().get<core::IPlayerDataService>().addToBalance(stake);
        dispatch(GameEventType::DATA_REJECTED, std::string("the bonus game cannot be played"));
    }
};

/// Gives back the hold that the bonus win took on the controls.
class BonusGameCompleteCommand : public mvc::Command {
public:
    void execute() {
        injector().get<GameModel>().enableGameControls();
        dispatch(GameEventType::RESTORE_GAME_STATE);
    }
};

/// Brings a rebuilt screen up to date and lets the win sequence go on.
class RestoreGameStateCommand : public mvc::Command {
public:
    void execute() {
        injector().get<GameModel>().dispatchGameControlsStatus();
        if (const LineMatches lines = injector().get<LineWinsModel>().finalLineWinnings(); !lines.empty())
            dispatch(WinEventType::LINE_WINS, lines);
        dispatch(GameEventType::WIN_FLOW_EXEC_REQ);
    }
};

/// Keeps the device's note of a pending bonus game in step with the model.
class SaveBonusGameCommand : public mvc::Command {
public:
    void execute() {
        const auto state = injector().create<core::IGameStateManager>();
        const std::string game = std::to_string(injector().get<core::ISessionModel>().runningGame().value());
        const auto* bonus = injector().find<BonusModel>();
        if (bonus && bonus->canStartGame)
            state->addBonusGame(game, bonus->multiplier, injector().get<core::IBetPerLineModel>().currentBetAmount());
        else
            state->removeBonusGame(game);
    }
};

} // namespace

void mapBonusCommands(mvc::CommandMap& commands, const MachineRules& rules) {
    commands.map<ShowBonusWinsCommand>(BonusGameEventType::SHOW_BONUS_WIN_SYMBOLS);
    commands.map<CheckBonusGameCommand>(BonusGameEventType::CHECK_STATUS_REQUEST);
    commands.map<UpdateBGWinningsCommand>(BonusGameEventType::UPDATE_WINNINGS_REQ);
    commands.map<RestoreGameStateCommand>(GameEventType::RESTORE_GAME_STATE);
    commands.map<SaveBonusGameCommand>(BonusGameEventType::UPDATED);
    commands.map<GiveBackStakeCommand>(BonusGameEventType::UNPLAYABLE);
    if (rules.bonusGame) {
        commands.map<CalcWinBonusSymbolsCommand>(BonusGameEventType::WINNINGS_UPDATED);
        commands.map<BonusGameCompleteCommand>(BonusGameEventType::COMPLETED);
    }
}

} // namespace korvana::games

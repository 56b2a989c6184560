// Turns what the conditions have found into line wins, free spins, a bonus game or a multiple of the total bet.

#include "games/common/commands/commands.h"
#include "games/common/model/result_models.h"

namespace korvana::games {
namespace {

using mvc::Injector;

/// The base of the actions, which are sent the string of the condition whose results they pay. A condition that has
/// stored nothing has won nothing. They pay at the bet that the spin was made with.
class HitActionCmd : public mvc::Command {
public:
    explicit HitActionCmd(Injector& injector) : results_(injector.get<HitResultsModel>()) {}

protected:
    HitResultsModel& results_;
};

/// Pays lines: the bet per line times the line's multiplier.
class AddMultiplierActionCmd : public HitActionCmd {
public:
    using HitActionCmd::HitActionCmd;

    void execute(std::string_view condition) {
        for (LineMatchVO& match : results_.winningLines(condition)) {
            results_.addToTotalWinAmount(lineWin(match, results_.curBetPerLineAmount));
            checkForFiveOfAKind(match);
            injector().get<LineWinsModel>().addToFinalLineWinnings(std::move(match));
            results_.addToWinWorkflow(HitActionEventType::ADD_MULTIPLIER);
        }
    }

private:
    void checkForFiveOfAKind(const LineMatchVO& match) {
        if (!isFiveOfAKind(match))
            return;
        results_.addToWinWorkflow(HitActionEventType::FIVE_OF_A_KIND);
        results_.addToFiveOfAKindWins(match.winningSymbolId.value_or(DataConstants::BONUS_ID));
    }
};

/// Awards free spins. It runs on every spin, won or not, because that is also how a series counts down.
class FreeSpinsActionCmd : public HitActionCmd {
public:
    using HitActionCmd::HitActionCmd;

    void execute(std::string_view condition) {
        auto& scatter = injector().get<ScatterModel>();
        const ReelsMatchVO* match = results_.winningGrid(condition);
        if (match)
            scatter.matchedSymbols = match->matchedSymbols;
        scatter.addToPendingSpins(match ? gridPay(*match) : 0);
    }
};

/// Arms the bonus game. Every winning line adds its pay, also when it runs through the same cells as another.
class MiniGameActionCmd : public HitActionCmd {
public:
    using HitActionCmd::HitActionCmd;

    void execute(std::string_view condition) {
        LineMatches winning = results_.winningLines(condition);
        if (const double multiplier = fetchTotalMultiplier(winning); multiplier > 0)
            updateBonusModel(multiplier, std::move(winning));
    }

private:
    void updateBonusModel(double multiplier, LineMatches winning) {
        auto& bonus = injector().get<BonusModel>();
        bonus.multiplier = multiplier;
        bonus.setWinningMatches(std::move(winning));
        bonus.canStartGame = true;
        injector().get<GameModel>().disableGameControls();
        results_.addToWinWorkflow(HitActionEventType::LAUNCH_MINI_GAME);
    }

    double fetchTotalMultiplier(const LineMatches& winning) const {
        const auto& payTable = injector().get<PaytableModel>();
        double total = 0;
        for (const LineMatchVO& match : winning)
            total += payTable.findBonusMultiplier(static_cast<int>(match.matchedSymbols.size()));
        return total;
    }
};

/// Pays the multiplier symbols: a multiple of the total bet.
class ScatterMultiplierActionCmd : public HitActionCmd {
public:
    using HitActionCmd::HitActionCmd;

    void execute(std::string_view condition) {
        const ReelsMatchVO* match = results_.winningGrid(condition);
        if (!match)
            return;
        const double multiplier = gridPay(*match);
        results_.addToTotalWinAmount(multiplier * results_.curTotalBet());
        injector().get<ScatterMultModel>() = {multiplier, match->matchedSymbols};
        results_.addToWinWorkflow(HitActionEventType::SCATTER_MULTIPLIER);
    }
};

template <class Action>
void mapAction(mvc::CommandMap& commands, const Event<std::string_view>& event, const MachineRules& rules) {
    if (findHitAction(event)->isMappedBy(rules))
        commands.map<Action>(event);
}

} // namespace

void mapHitActionCommands(mvc::CommandMap& commands, const MachineRules& rules) {
    mapAction<AddMultiplierActionCmd>(commands, HitActionEventType::ADD_MULTIPLIER, rules);
    mapAction<FreeSpinsActionCmd>(commands, HitActionEventType::FREE_SPINS, rules);
    mapAction<MiniGameActionCmd>(commands, HitActionEventType::LAUNCH_MINI_GAME, rules);
    mapAction<ScatterMultiplierActionCmd>(commands, HitActionEventType::SCATTER_MULTIPLIER, rules);
}

} // namespace korvana::games

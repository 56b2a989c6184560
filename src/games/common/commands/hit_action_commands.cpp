// Turns what the conditions have found into line wins, free spins, a bonus game or a multiple of the total bet.

#include "games/common/commands/commands.h"
#include "games/common/model/result_models.h"
#include "platform/base/numbers.h"

namespace korvana::games {
namespace {

using mvc::Injector;

/// The base of the actions, which are sent the string of the condition whose results they pay. A condition that has
/// stored nothing has won nothing.
class HitActionCmd : public mvc::Command {
public:
    explicit HitActionCmd(Injector& injector) : results_(injector.get<HitResultsModel>()) {}

protected:
    LineMatches fetchWinningMatches(std::string_view condition) const {
        LineMatches winning;
        if (const LineMatches* matches = results_.getLinesMatchResultsFor(condition)) {
            for (const LineMatchVO& match : *matches) {
                if (match.isPayableMatch)
                    winning.push_back(match);
            }
        }
        return winning;
    }

    std::optional<ReelsMatchVO> fetchWinningMatch(std::string_view condition) const {
        const ReelsMatchVO* match = results_.getReelsMatchResultFor(condition);
        return match && match->isPayableMatch ? std::optional(*match) : std::nullopt;
    }

    HitResultsModel& results_;
};

/// Pays lines: the bet per line times the line's multiplier.
class AddMultiplierActionCmd : public HitActionCmd {
public:
    using HitActionCmd::HitActionCmd;

    void execute(std::string_view condition) {
        for (LineMatchVO& match : fetchWinningMatches(condition)) {
            results_.addToTotalWinAmount(injector().get<core::IBetPerLineModel>().currentBetAmount() *
                                         match.multiplier);
            checkForFiveOfAKind(match);
            injector().get<LineWinsModel>().addToFinalLineWinnings(std::move(match));
            results_.addToWinWorkflow(HitActionEventType::ADD_MULTIPLIER);
        }
    }

private:
    void checkForFiveOfAKind(const LineMatchVO& match) {
        if (match.matchedSymbols.size() != fiveOfAKindCells)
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
        const auto match = fetchWinningMatch(condition);
        if (match)
            scatter.matchedSymbols = match->matchedSymbols;
        scatter.addToPendingSpins(match ? toInt32(match->totalValue.value()) : 0);
    }
};

/// Arms the bonus game. Every winning line adds its pay, also when it runs through the same cells as another.
class MiniGameActionCmd : public HitActionCmd {
public:
    using HitActionCmd::HitActionCmd;

    void execute(std::string_view condition) {
        LineMatches winning = fetchWinningMatches(condition);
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
        const auto match = fetchWinningMatch(condition);
        if (!match)
            return;
        const double multiplier = toInt32(match->totalValue.value());
        results_.addToTotalWinAmount(multiplier * injector().get<GameModel>().totalBet());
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

// Evaluates a stopped spin by the machine's hit rules: the conditions, the arbitration between them, then the actions.

#include "games/common/commands/commands.h"
#include "games/common/model/reel_model.h"
#include "games/common/model/result_models.h"
#include "platform/base/numbers.h"

namespace korvana::games {
namespace {

using mvc::Injector;

constexpr std::size_t fiveOfAKindLength = 5;

/// Runs the whole evaluation in one pass and starts the win sequence.
class CalculateWinCommand : public mvc::Command {
public:
    explicit CalculateWinCommand(Injector& injector)
        : rules_(injector.get<HitConfigModel>().hitRules().rules()), game_(injector.get<GameModel>()) {}

    void execute() {
        for (const HitRuleVO& rule : rules_)
            dispatch(Event<>(rule.condition));
        dispatch(GameEventType::ARBITRATE_HIT_RULES);
        for (const HitRuleVO& rule : rules_)
            dispatch(Event<std::string_view>(rule.action), rule.condition);
        game_.enableGameControls();
        dispatch(GameEventType::WIN_FLOW_EXEC_REQ);
    }

private:
    const std::vector<HitRuleVO>& rules_;
    GameModel& game_;
};

/// Reads the reels by one condition of the table, and stores what it finds under the condition's string.
class HitCondCmd : public mvc::Command {
public:
    HitCondCmd(Injector& injector, const HitCondition* condition)
        : condition_(*condition),
          grid_(injector.get<ReelModel>().getVisibleSymbols()),
          lines_(injector.get<PaylineModel>()),
          payTable_(injector.get<PaytableModel>()),
          results_(injector.get<HitResultsModel>()) {}

    void execute() {
        if (condition_.reads == HitCondition::Reads::Reels)
            results_.addReelsMatchResult(event().name(), matchGrid(condition_, grid_, payTable_));
        else
            results_.addLinesMatchResult(event().name(), matchActiveLines());
    }

private:
    LineMatches matchActiveLines() const {
        const auto symbols = lines_.calculatePaylinesSymbols(grid_);
        LineMatches matches;
        matches.reserve(symbols.size());
        for (int line = 0; line < std::ssize(symbols); ++line)
            matches.push_back(matchLine(condition_, symbols[line], payTable_, line));
        return matches;
    }

    const HitCondition& condition_;
    const Grid grid_;
    const PaylineModel& lines_;
    const PaytableModel& payTable_;
    HitResultsModel& results_;
};

/// Leaves each line to the best of the conditions that compete for it.
class HitArbitratorCmd : public mvc::Command {
public:
    explicit HitArbitratorCmd(Injector& injector)
        : config_(injector.get<HitConfigModel>()),
          lines_(injector.get<PaylineModel>()),
          results_(injector.get<HitResultsModel>()) {}

    void execute() {
        const std::vector<LineMatches*> targets = findTargets();
        std::vector<LineMatchVO*> rivals(targets.size());
        for (int line = 0; line < lines_.activePayLines(); ++line) {
            for (std::size_t target = 0; target < targets.size(); ++target)
                rivals[target] = &targets[target]->at(line);
            keepBestMatch(rivals);
        }
    }

private:
    std::vector<LineMatches*> findTargets() const {
        std::vector<LineMatches*> targets;
        for (const int alias : config_.hitArbitRules().maxTargets) {
            if (LineMatches* matches = results_.getLinesMatchResultsFor(config_.fetchtHitCondForAlias(alias).value()))
                targets.push_back(matches);
        }
        return targets;
    }

    const HitConfigModel& config_;
    const PaylineModel& lines_;
    HitResultsModel& results_;
};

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
        if (match.matchedSymbols.size() != fiveOfAKindLength)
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
        const double multiplier = fetchTotalMultiplier(winning);
        if (multiplier <= 0)
            return;
        auto& bonus = injector().get<BonusModel>();
        bonus.multiplier = multiplier;
        bonus.setWinningMatches(std::move(winning));
        bonus.canStartGame = true;
        injector().get<GameModel>().disableGameControls();
        results_.addToWinWorkflow(HitActionEventType::LAUNCH_MINI_GAME);
    }

private:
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

void mapHitCommands(mvc::CommandMap& commands, const MachineRules& rules) {
    commands.map<CalculateWinCommand>(SpinEventType::STOP);
    for (const HitCondition& condition : hitConditions()) {
        if (condition.isMappedBy(rules))
            commands.mapWith<HitCondCmd>(condition.event, &condition);
    }
    commands.map<HitArbitratorCmd>(GameEventType::ARBITRATE_HIT_RULES);
    mapAction<AddMultiplierActionCmd>(commands, HitActionEventType::ADD_MULTIPLIER, rules);
    mapAction<FreeSpinsActionCmd>(commands, HitActionEventType::FREE_SPINS, rules);
    mapAction<MiniGameActionCmd>(commands, HitActionEventType::LAUNCH_MINI_GAME, rules);
    mapAction<ScatterMultiplierActionCmd>(commands, HitActionEventType::SCATTER_MULTIPLIER, rules);
}

} // namespace korvana::games

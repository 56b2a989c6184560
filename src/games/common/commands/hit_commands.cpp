// Evaluates a stopped spin by the machine's hit rules: the conditions, the arbitration between them, then the actions.

#include "games/common/commands/commands.h"
#include "games/common/model/reel_model.h"
#include "games/common/model/result_models.h"
#include "platform/base/numbers.h"

namespace korvana::games {
namespace {

using mvc::Injector;
using Cond = HitCondEventType;

/// Runs the whole evaluation in one pass and starts the win sequence.
class CalculateWinCommand : public mvc::Command {
public:
    explicit CalculateWinCommand(Injector& injector) : config_(injector.get<HitConfigModel>()) {}

    void execute() {
        matchHitRules();
        arbitrateHitRules();
        executeHitRules();
        injector().get<GameModel>().enableGameControls();
        executeWinWorkflow();
    }

private:
    void matchHitRules() {
        for (int rule = 0; rule < config_.totalRules(); ++rule)
            dispatch(Event<>(config_.fetchRuleConditionAt(rule)));
    }

    void arbitrateHitRules() { dispatch(GameEventType::ARBITRATE_HIT_RULES); }

    void executeHitRules() {
        for (int rule = 0; rule < config_.totalRules(); ++rule)
            dispatch(Event<std::string_view>(config_.fetchRuleActionAt(rule)), config_.fetchRuleConditionAt(rule));
    }

    void executeWinWorkflow() {
        injector().get<HitResultsModel>().isEvaluated = true;
        dispatch(GameEventType::WIN_FLOW_EXEC_REQ);
    }

    const HitConfigModel& config_;
};

/// The base of the conditions. Each reads the reels by its row of the table of conditions, and records what it finds
/// under its own string.
class HitCondCmd : public mvc::Command {
public:
    HitCondCmd(Injector& injector, const HitCondition* condition)
        : condition_(*condition),
          grid_(injector.get<ReelModel>().getVisibleSymbols()),
          payTable_(injector.get<PaytableModel>()),
          results_(injector.get<HitResultsModel>()) {}

protected:
    void recordResult(LineMatches matches) { results_.addLinesMatchResult(event().name(), std::move(matches)); }
    void recordResult(ReelsMatchVO match) { results_.addReelsMatchResult(event().name(), std::move(match)); }

    const HitCondition& condition_;
    const Grid grid_;
    const PaytableModel& payTable_;

private:
    HitResultsModel& results_;
};

/// Gives one result for each active line.
class LineCondCmd : public HitCondCmd {
public:
    using HitCondCmd::HitCondCmd;

    void execute() {
        const auto symbols = injector().get<PaylineModel>().calculatePaylinesSymbols(grid_);
        LineMatches matches;
        matches.reserve(symbols.size());
        for (int line = 0; line < std::ssize(symbols); ++line)
            matches.push_back(matchLine(condition_, symbols[line], payTable_, line));
        recordResult(std::move(matches));
    }
};

/// Gives one result for all the visible cells.
class GridCondCmd : public HitCondCmd {
public:
    using HitCondCmd::HitCondCmd;

    void execute() { recordResult(matchGrid(condition_, grid_, payTable_)); }
};

// clang-format off
using NormalCondCmd        = LineCondCmd; ///< A run of one ordinary symbol.
using WildCondCmd          = LineCondCmd; ///< A run of wilds, at their own pay.
using NormalWildCondCmd    = LineCondCmd; ///< A run of an ordinary symbol in which wilds stand in.
using XWildCondCmd         = LineCondCmd; ///< A run of x-wilds, at their own pay.
using NormalXWildCondCmd   = LineCondCmd; ///< A run of an ordinary symbol in which x-wilds stand in.
using SubsWildXWildCondCmd = LineCondCmd; ///< The same with both wilds and x-wilds standing in.
using PayWildXWildCondCmd  = LineCondCmd; ///< A run of wilds in which x-wilds stand in.
using BonusCondCmd         = LineCondCmd; ///< Bonus symbols anywhere on a line.
using ScatterCondCmd       = GridCondCmd; ///< Scatters anywhere on the reels.
using MultiplierCondCmd    = GridCondCmd; ///< Multiplier symbols anywhere on the reels.
// clang-format on

/// The "Max" rule on every active line, over the results that `resultAt(condition, line)` finds, null where there are
/// none.
template <class ResultAt>
void keepBestMatches(const HitConfigModel& config, int activeLines, ResultAt resultAt) {
    std::vector<Rival> rivals;
    for (int line = 0; line < activeLines; ++line) {
        rivals.clear();
        for (const int alias : config.hitArbitRules().maxTargets) {
            const std::string_view condition = config.fetchtHitCondForAlias(alias).value();
            if (LineMatchVO* match = resultAt(condition, line))
                rivals.push_back({alias, match});
        }
        keepBestMatch(rivals);
    }
}

/// Leaves each line to the best of the conditions that compete for it. "Max" is the only matcher that takes a step:
/// "Every", which is all that the grid conditions have, keeps every result.
class HitArbitratorCmd : public mvc::Command {
public:
    explicit HitArbitratorCmd(Injector& injector)
        : config_(injector.get<HitConfigModel>()),
          lines_(injector.get<PaylineModel>()),
          results_(injector.get<HitResultsModel>()) {}

    void execute() {
        keepBestMatches(config_, lines_.activePayLines(), [this](std::string_view condition, int line) {
            return results_.getMatchResultAtLine(condition, line);
        });
    }

private:
    const HitConfigModel& config_;
    const PaylineModel& lines_;
    HitResultsModel& results_;
};

/// Reads the stops as the evaluation will once the reels have stopped, by the same conditions and the same arbitration,
/// and tells which pop-ups the win sequence is to show. It keeps its results to itself and changes nothing.
class ForecastWinCommand : public mvc::Command {
public:
    explicit ForecastWinCommand(Injector& injector)
        : config_(injector.get<HitConfigModel>()),
          payTable_(injector.get<PaytableModel>()),
          lines_(injector.get<PaylineModel>()),
          results_(injector.get<HitResultsModel>()) {}

    void execute() {
        const Grid grid = injector().get<ReelModel>().getVisibleSymbols();
        const auto lineSymbols = lines_.calculatePaylinesSymbols(grid);
        std::map<std::string_view, LineMatches> lineMatches;
        double multiplierPay = 0;
        for (const HitRuleVO& rule : config_.hitRules().rules()) {
            const HitCondition* condition = findHitCondition(EventType(rule.condition));
            const HitAction* action = findHitAction(EventType(rule.action));
            if (!condition || !action)
                continue;
            if (!action->readsGrid) {
                LineMatches& matches = lineMatches[rule.condition];
                for (int line = 0; line < std::ssize(lineSymbols); ++line)
                    matches.push_back(matchLine(*condition, lineSymbols[line], payTable_, line));
            } else if (action->event == HitActionEventType::SCATTER_MULTIPLIER) {
                if (const ReelsMatchVO match = matchGrid(*condition, grid, payTable_); match.isPayableMatch)
                    multiplierPay += toInt32(match.totalValue.value_or(0));
            }
        }
        keepBestMatches(config_, lines_.activePayLines(), [&](std::string_view condition, int line) {
            const auto found = lineMatches.find(condition);
            return found != lineMatches.end() && line < std::ssize(found->second) ? &found->second[line] : nullptr;
        });

        WinForecastVO forecast;
        double linePay = 0;
        for (const HitRuleVO& rule : config_.hitRules().rules()) {
            if (EventType(rule.action) != HitActionEventType::ADD_MULTIPLIER || !lineMatches.contains(rule.condition))
                continue;
            for (const LineMatchVO& match : lineMatches.at(rule.condition)) {
                if (!match.isPayableMatch)
                    continue;
                linePay += match.multiplier;
                forecast.fiveOfAKind = forecast.fiveOfAKind || match.matchedSymbols.size() == fiveOfAKindCells;
            }
        }
        // A free spin with more of its series to come shows no great win.
        const bool midSeries = injector().get<ScatterModel>().currentState().pendingSpins > 1;
        if (const double bet = results_.curTotalBet(); bet > 0 && !midSeries)
            forecast.greatWin = greatWinFor(linePay * results_.curBetPerLineAmount + multiplierPay * bet, bet);
        dispatch(ForecastEventType::WIN, forecast);
    }

private:
    const HitConfigModel& config_;
    const PaytableModel& payTable_;
    const PaylineModel& lines_;
    const HitResultsModel& results_;
};

template <class Condition>
void mapCondition(mvc::CommandMap& commands, std::initializer_list<Event<>> events, const MachineRules& rules) {
    for (const Event<>& event : events) {
        if (const HitCondition* row = findHitCondition(event); row->isMappedBy(rules))
            commands.mapWith<Condition>(event, row);
    }
}

} // namespace

void mapHitCommands(mvc::CommandMap& commands, const MachineRules& rules) {
    commands.map<CalculateWinCommand>(SpinEventType::STOP);
    commands.map<HitArbitratorCmd>(GameEventType::ARBITRATE_HIT_RULES);
    commands.map<ForecastWinCommand>(SpinEventType::RANDOM_NUMBERS_DONE);

    mapCondition<NormalCondCmd>(commands, {Cond::NORMAL, Cond::REV_NORMAL}, rules);
    mapCondition<WildCondCmd>(commands, {Cond::WILD, Cond::REV_WILD}, rules);
    mapCondition<NormalWildCondCmd>(commands, {Cond::NORMAL_WITH_WILD, Cond::REV_NORMAL_WITH_WILD}, rules);
    mapCondition<XWildCondCmd>(commands, {Cond::XWILD}, rules);
    mapCondition<NormalXWildCondCmd>(commands, {Cond::NORMAL_WITH_XWILD}, rules);
    mapCondition<SubsWildXWildCondCmd>(commands, {Cond::SUBS_WILD_WITH_XWILD}, rules);
    mapCondition<PayWildXWildCondCmd>(commands, {Cond::PAY_WILD_WITH_XWILD}, rules);
    mapCondition<BonusCondCmd>(commands, {Cond::BONUS}, rules);
    mapCondition<ScatterCondCmd>(commands, {Cond::SCATTER}, rules);
    mapCondition<MultiplierCondCmd>(commands, {Cond::MULTIPLIER}, rules);
}

} // namespace korvana::games

// Evaluates a spin by the machine's hit rules as its stops are drawn, the conditions and the arbitration between them,
// and settles it by the actions once its reels have stopped.

#include "games/common/commands/commands.h"
#include "games/common/model/reel_model.h"
#include "games/common/model/result_models.h"

namespace korvana::games {
namespace {

using mvc::Injector;
using Cond = HitCondEventType;

/// Reads the drawn stops by the machine's conditions, in the order of its rules, and leaves each line to the best of
/// them. This is the spin's one evaluation: its results stay in HitResultsModel, where the forecast reads them as the
/// reels start and the settlement once they have stopped.
class EvaluateSpinCommand : public mvc::Command {
public:
    explicit EvaluateSpinCommand(Injector& injector) : config_(injector.get<HitConfigModel>()) {}

    void execute() {
        for (int rule = 0; rule < config_.totalRules(); ++rule)
            dispatch(Event<>(config_.fetchRuleConditionAt(rule)));
        dispatch(GameEventType::ARBITRATE_HIT_RULES);
    }

private:
    const HitConfigModel& config_;
};

/// Pays the evaluated spin once its reels have stopped: the actions, the end of the spin's hold on the controls, then
/// the win sequence. A machine that has been left pays nothing more.
class SettleSpinCommand : public mvc::Command {
public:
    explicit SettleSpinCommand(Injector& injector) : config_(injector.get<HitConfigModel>()) {}

    void execute() {
        if (injector().get<GameModel>().hasBeenLeft())
            return;
        for (int rule = 0; rule < config_.totalRules(); ++rule)
            dispatch(Event<std::string_view>(config_.fetchRuleActionAt(rule)), config_.fetchRuleConditionAt(rule));
        injector().get<GameModel>().enableGameControls();
        injector().get<HitResultsModel>().isSettled = true;
        dispatch(GameEventType::WIN_FLOW_EXEC_REQ);
    }

private:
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

/// Leaves each line to the best of the conditions that compete for it. "Max" is the only matcher that takes a step:
/// "Every", which is all that the grid conditions have, keeps every result.
class HitArbitratorCmd : public mvc::Command {
public:
    explicit HitArbitratorCmd(Injector& injector)
        : config_(injector.get<HitConfigModel>()),
          lines_(injector.get<PaylineModel>()),
          results_(injector.get<HitResultsModel>()) {}

    void execute() {
        std::vector<Rival> rivals;
        for (int line = 0; line < lines_.activePayLines(); ++line) {
            rivals.clear();
            for (const int alias : config_.hitArbitRules().maxTargets) {
                const std::string_view condition = config_.fetchtHitCondForAlias(alias).value();
                if (LineMatchVO* match = results_.getMatchResultAtLine(condition, line))
                    rivals.push_back({alias, match});
            }
            keepBestMatch(rivals);
        }
    }

private:
    const HitConfigModel& config_;
    const PaylineModel& lines_;
    HitResultsModel& results_;
};

/// Tells, as the reels start, which pop-ups the win sequence is to show. It reads the spin's evaluation as the actions
/// will, with the same bet, and adds the wins up in their order, so that it comes to the settlement's total.
class ForecastWinCommand : public mvc::Command {
public:
    explicit ForecastWinCommand(Injector& injector)
        : config_(injector.get<HitConfigModel>()),
          results_(injector.get<HitResultsModel>()),
          scatter_(injector.get<ScatterModel>()) {}

    void execute() {
        WinForecastVO forecast;
        double totalWin = 0;
        unsigned freeSpinsWon = 0;
        for (const HitRuleVO& rule : config_.hitRules().rules()) {
            const EventType action(rule.action);
            if (action == HitActionEventType::ADD_MULTIPLIER) {
                for (const LineMatchVO& match : results_.winningLines(rule.condition)) {
                    totalWin += lineWin(match, results_.curBetPerLineAmount);
                    forecast.fiveOfAKind = forecast.fiveOfAKind || isFiveOfAKind(match);
                }
            } else if (const ReelsMatchVO* match = results_.winningGrid(rule.condition)) {
                if (action == HitActionEventType::SCATTER_MULTIPLIER)
                    totalWin += gridPay(*match) * results_.curTotalBet();
                else if (action == HitActionEventType::FREE_SPINS)
                    freeSpinsWon += gridPay(*match);
            }
        }
        if (const double bet = results_.curTotalBet(); bet > 0 && !scatter_.goesOnAfter(freeSpinsWon))
            forecast.greatWin = greatWinFor(totalWin, bet);
        dispatch(ForecastEventType::WIN, forecast);
    }

private:
    const HitConfigModel& config_;
    const HitResultsModel& results_;
    const ScatterModel& scatter_;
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
    // The forecast reads what the evaluation has found, so it comes second.
    commands.map<EvaluateSpinCommand>(SpinEventType::RANDOM_NUMBERS_DONE);
    commands.map<ForecastWinCommand>(SpinEventType::RANDOM_NUMBERS_DONE);
    commands.map<HitArbitratorCmd>(GameEventType::ARBITRATE_HIT_RULES);
    commands.map<SettleSpinCommand>(SpinEventType::STOP);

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

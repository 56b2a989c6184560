// Changes the bet and the lines, and sees that no paid spin costs more than the balance.

#include "games/common/commands/commands.h"
#include "games/common/model/game_model.h"

#include <algorithm>

namespace korvana::games {
namespace {

using mvc::Injector;

/// The base of the commands that end by announcing the total bet.
class BetCommand : public mvc::Command {
public:
    explicit BetCommand(Injector& injector)
        : game_(injector.get<GameModel>()),
          bet_(injector.get<core::IBetPerLineModel>()),
          lines_(injector.get<PaylineModel>()),
          balance_(injector.get<core::IPlayerCacheModel>().balance()) {}

protected:
    void announceTotalBet() { dispatch(BetEventType::TOTAL_BET, game_.totalBet()); }

    void place(const BetVO& bet) {
        bet_.setCurrentBetAmount(bet.bet);
        lines_.setActivePayLines(bet.lines);
        announceTotalBet();
    }

    GameModel& game_;
    core::IBetPerLineModel& bet_;
    PaylineModel& lines_;
    const double balance_;
};

/// On every press of the spin button: spins, lowers the bet, asks whether to lower it, or refuses.
class CheckBalanceCommand : public BetCommand {
public:
    using BetCommand::BetCommand;

    void execute() {
        if (balance_ >= game_.totalBet()) {
            game_.isWagerAdjustmentApproved = false;
            dispatch(SpinEventType::REQUEST);
        } else if (game_.isEnoughBalance(balance_)) {
            dispatch(game_.isWagerAdjustmentApproved ? BetEventType::ADJUST_APPROVE : BetEventType::ADJUST_REQUEST);
        } else {
            dispatch(BetEventType::ADJUST_REJECT);
        }
    }
};

/// Lowers the bet to the most that the balance affords, and spins.
class AdjustBetsCommand : public BetCommand {
public:
    using BetCommand::BetCommand;

    void execute() {
        game_.isWagerAdjustmentApproved = true;
        if (!game_.isEnoughBalance(balance_))
            return;
        // Coins may have arrived while the question was open, and then the most affordable bet would be a raise.
        if (balance_ < game_.totalBet())
            place(game_.findMaximumPossibleBetObject().value());
        dispatch(SpinEventType::REQUEST);
    }
};

/// Sets the maximum bet. The first press of a visit only warns; every later one also spins.
class SetMaxBetCommand : public BetCommand {
public:
    using BetCommand::BetCommand;

    void execute() {
        if (!game_.isEnoughBalance(balance_)) {
            dispatch(BetEventType::ADJUST_REJECT);
            return;
        }
        place(findMaxBet());
        if (std::exchange(game_.isMaxBetWarningShown, true))
            dispatch(SpinEventType::REQUEST);
        else
            dispatch(GameEventType::MAX_BET_WARNING, game_.totalBet());
    }

private:
    /// All lines come first: a larger total on fewer lines is not sought.
    BetVO findMaxBet() const {
        const auto& amounts = injector().get<core::IAppConfigModel>().validBetAmounts();
        const int lines = lines_.maxPayLines();
        const auto amount =
            std::find_if(amounts.rbegin(), amounts.rend(), [&](double bet) { return bet * lines <= balance_; });
        if (amount == amounts.rend())
            return game_.findMaximumPossibleBetObject().value();
        return {*amount * lines, lines, *amount};
    }
};

class ChangeActivePaylinesCommand : public BetCommand {
public:
    using BetCommand::BetCommand;

    void execute() {
        lines_.changeActivePaylines(event() == LinesEventType::INCREASE_REQUEST);
        announceTotalBet();
    }
};

class ChangeBetPerLineCommand : public BetCommand {
public:
    using BetCommand::BetCommand;

    void execute() {
        bet_.changeBet(event() == BetEventType::INCREASE_REQUEST);
        announceTotalBet();
    }
};

class UpdateTotalBetCommand : public BetCommand {
public:
    using BetCommand::BetCommand;

    void execute() { announceTotalBet(); }
};

} // namespace

void mapBetCommands(mvc::CommandMap& commands) {
    commands.map<CheckBalanceCommand>(GameEventType::CHECK_LOW_BALANCE);
    commands.map<AdjustBetsCommand>(BetEventType::ADJUST_APPROVE);
    commands.map<SetMaxBetCommand>(SpinEventType::MAX_BET_REQUEST);
    commands.map<ChangeActivePaylinesCommand>(LinesEventType::INCREASE_REQUEST, LinesEventType::DECREASE_REQUEST);
    commands.map<ChangeBetPerLineCommand>(BetEventType::INCREASE_REQUEST, BetEventType::DECREASE_REQUEST);
    commands.map<UpdateTotalBetCommand>(BetEventType::UPDATE, LinesEventType::UPDATE);
}

} // namespace korvana::games

#pragma once

#include "bg/common/events.h"
#include "bg/common/rules/mini_game_rules.h"
#include "bg/common/view/screen.h"
#include "platform/mvc/command.h"

namespace korvana::bg {

/// Keeps the base multiplier, and records the mini-game as the one that runs.
class SessionInitCommand : public mvc::Command {
public:
    void execute(double baseMultiplier);
};

/// Loads the running machine's bonus folders into the bonus asset store.
class LoadAssetsCommand : public mvc::Command {
public:
    void execute();
};

/// Ends a mini-game whose rules, layout or files cannot be played: it is logged, nothing is credited, and the machine
/// is told that its download is damaged, so that it gives the spin's stake back.
class RejectDataCommand : public mvc::Command {
protected:
    void reject(std::string_view reason);
    /// Throws a DataError for a downloaded file that the load could not read. A file that ships with the game has no
    /// such way on: it leaves a hole and a missing resource.
    void checkDownloadedFiles();
};

/// Reads the game's rules, with its amounts times the base multiplier, and offers them to the context.
template <class DataModel>
class LoadDataCommand : public RejectDataCommand {
public:
    void execute() {
        try {
            checkDownloadedFiles();
            const GameDataParser gameplay(bonusAssets().object("gameplay"), injector().get<GameModel>().baseMultiplier);
            const auto rules = std::make_shared<const DataModel>(gameplay);
            rules->checkLayout(LayoutCheck(layoutDocument()));
            injector().mapValue<const DataModel>(rules);
        } catch (const std::exception& error) {
            reject(error.what());
            return;
        }
        dispatch(DataEventType::DATA_LOADED);
    }
};

/// The base of the commands that deal a board or take a pick on it.
class BoardCommand : public mvc::Command {
protected:
    BoardModel& board() const { return injector().get<BoardModel>(); }

    template <class DataModel>
    const DataModel& rules() const {
        return injector().get<const DataModel>();
    }

    /// Leaves the player a moment to see the new winnings, and then sends `next`.
    void continueWith(Event<> next);
};

/// Takes a pick on a pick-budget board, and sends `noMorePicks` when it was the last.
class ProcessItemSelectionCommand : public BoardCommand {
public:
    explicit ProcessItemSelectionCommand(Event<> noMorePicks) : noMorePicks_(noMorePicks) {}
    void execute(int index);

private:
    Event<> noMorePicks_;
};

class InitScoreViewCommand : public mvc::Command {
public:
    void execute();
};

/// Credits the total, before anyone hears that the mini-game is over.
class CollectBonusCommand : public mvc::Command {
public:
    void execute();
};

} // namespace korvana::bg

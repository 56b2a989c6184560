/*
 * Plays a bonus round as a chain of short commands joined by events: load the prizes and cells,
 * deal, take the pick, show the score, credit it. Loading leads straight to the deal; the later
 * steps wait for events that are dispatched elsewhere. The commands hand nothing to each other
 * directly but share `BgDataModel`, which holds what the round is played with, and `BgGameModel`,
 * which holds the deal and the pick.
 */
#include "games/bubble/rules/bonus_round.h"

#include "core/interfaces/random_number_generator.h"
#include "core/utilities/helpers.h"
#include "games/bubble/rules/models.h"
#include "games/common/engine.h"
#include "games/common/events/game_events.h"
#include "games/common/model/result_models.h"
#include "platform/json/json_field.h"
#include "platform/mvc/context.h"

#include <fmt/format.h>

namespace korvana::games::bubble {
namespace {

// The score screen and the credit both come from here, so they agree as long as the winnings and
// the bet stay the same between the two events.
ScoreVO scoreOf(mvc::Injector& injector) {
    const double baseWin = injector.get<BgGameModel>().winnings;
    const double bet = injector.get<core::IBetPerLineModel>().currentBetAmount();
    return {baseWin, bet, baseWin * bet};
}

/// Prepares the prizes and the cells. A round whose prizes cannot be read gives the spin's stake back and the machine
/// up, as a bonus game that cannot be played does.
class LoadBgDataCommand : public mvc::Command {
public:
    explicit LoadBgDataCommand(mvc::Injector& injector)
        : host_(injector.get<IMachineHost>()),
          parser_(injector.get<IBgDataParser>()),
          bonus_(injector.get<BonusModel>()),
          data_(injector.get<BgDataModel>()) {}

    void execute() {
        dispatch(GameEventType::STOP_REEL_ANIMATIONS);
        try {
            loadPrizes();
        } catch (const DataError& error) {
            // Returning before `DATA_LOADED` keeps `InitBgGameCommand` from dealing what an
            // earlier round left in the model.
            host_.reportBadData("The bonus round cannot be played", error.what());
            dispatch(BonusGameEventType::UNPLAYABLE);
            return;
        }
        // Both halves of the model must be filled before `DATA_LOADED`, because the deal reads the
        // prizes and the cells together.
        data_.initSymbolsPositions(bonus_.winSymbolsPositions);
        dispatch(BgEventType::DATA_LOADED);
    }

private:
    void loadPrizes() {
        parser_.initializeDataObject(host_.requireData(GAMEPLAY_FILE));
        std::vector<double> prizes = parser_.fetchWinnings();
        // With a multiplier of 3, base prizes of 2, 5 and 10 become 6, 15 and 30.
        data_.initWinnings(core::ArrayHelper::multiplyWith(prizes, bonus_.multiplier));
    }

    IMachineHost& host_;
    IBgDataParser& parser_;
    const BonusModel& bonus_;
    BgDataModel& data_;
};

/// Deals a prize to each bonus cell, none of them twice. Should they run out, the remaining cells hide 0.
class InitBgGameCommand : public mvc::Command {
public:
    void execute() {
        const auto& data = injector().get<BgDataModel>();
        auto& game = injector().get<BgGameModel>();
        std::vector<double> prizes = injector().get<core::IRandomNumberGenerator>().randomizeArray(data.winnings());
        // Cuts surplus prizes or pads with 0: three cells take the first three of five shuffled
        // prizes, and two prizes leave the third cell 0.
        prizes.resize(data.totalObjects());

        // `reset` replaces the whole model, so it must come before the new prizes are stored or it
        // would wipe them.
        game.reset();
        game.initObjectWinnings(prizes);
        dispatch(BgEventType::GAME_INITIALIZED, {prizes, data.symbolsPositions()});
    }
};

/// The one pick ends the round.
class ProcessBgWinningsCommand : public mvc::Command {
public:
    void execute(int object) {
        auto& game = injector().get<BgGameModel>();
        // `object` counts within the deal and is not a cell index: with prizes 6, 15, 0 at cells
        // 4, 7, 12, object 1 wins 15. An index outside the deal throws `std::out_of_range`.
        game.winnings += game.fetchWinningsFor(object);
        dispatch(BgEventType::GAME_OVER);
    }
};

class InitScoreViewCommand : public mvc::Command {
public:
    void execute() { dispatch(BgEventType::SCORE_INITIALIZED, scoreOf(injector())); }
};

/// The round's own credit, beside that of the spin that won it.
class CollectBonusCommand : public mvc::Command {
public:
    void execute() {
        const double total = scoreOf(injector()).finalWin;
        // The credit comes before the event, since the engine counts a bonus total towards the
        // spin's win without crediting it.
        injector().get<core::IPlayerDataService>().addToBalance(total);
        dispatch(BgEventType::BONUS_COLLECTION_COMPLETE, total);
    }
};

} // namespace

void mapBonusRound(mvc::Context& context) {
    context.injector().mapSingleton<BgDataModel>();
    context.injector().mapSingleton<BgGameModel>();
    context.injector().mapSingleton<IBgDataParser, BgDataParser>();

    mvc::CommandMap& commands = context.commands();
    // This event also carries the multiplier, but the command reads it from `BonusModel`.
    commands.map<LoadBgDataCommand>(BonusGameEventType::SHOW_REQUEST);
    commands.map<InitBgGameCommand>(BgEventType::DATA_LOADED);
    commands.map<ProcessBgWinningsCommand>(BgEventType::ITEM_SELECTED);
    commands.map<InitScoreViewCommand>(BgEventType::INIT_SCORE_REQUEST);
    commands.map<CollectBonusCommand>(BgEventType::BONUS_COLLECT_REQUEST);
}

// Gives, for example, "7.5,2.5 at 4,7".
std::string describe(const BgViewDataVO& deal) {
    return fmt::format("{} at {}", fmt::join(deal.winnings, ","), fmt::join(deal.symbolsPositions, ","));
}

std::string describe(const ScoreVO& score) {
    return fmt::format("{} x {} = {}", score.baseWin, score.betPerLine, score.finalWin);
}

} // namespace korvana::games::bubble

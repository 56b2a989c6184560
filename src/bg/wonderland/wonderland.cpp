/*
 * Wires the tea party together: its events, the mediator between view and bus, the commands that
 * hold the game logic, and the descriptor that offers it all to the mini-game framework. The
 * view's request for a party makes InitPartyViewCommand deal the dishes into the shared
 * PartyModel. Each revealed dish then reaches SelectItemCommand, which counts it and updates the
 * bar. When a character is complete, the command credits the prize, stops the picking and starts
 * the ending, after which the score screen follows.
 */
#include "bg/wonderland/descriptor.h"

#include "bg/common/commands.h"
#include "bg/common/view/frame_screens.h"
#include "bg/wonderland/party_view.h"
#include "bg/wonderland/rules/data_model.h"
#include "core/interfaces/random_number_generator.h"

#include <map>

namespace korvana::bg::wonderland {

namespace {

// Takes the name of its base, so that shared events such as INTRO_PAGE_DONE and the party's own
// are reached through one name in this namespace.
struct GameEventType : bg::GameEventType {
    static constexpr Event<> INIT_PARTY_VIEW_REQ{"GameEventType.INIT_PARTY_VIEW_REQ"};
    static constexpr Event<PartyVO> PARTY_VIEW_INITIALIZED{"GameEventType.PARTY_VIEW_INITIALIZED"};
    /// At the tap on a dish. ITEM_PICKED follows with its index when it has been revealed.
    static constexpr Event<> ITEM_SELECTED{"GameEventType.ITEM_SELECTED"};
    // Its text does not match the constant's name, so a search for one will not find the other.
    static constexpr Event<int> ITEM_PICKED{"GameEventType.SHOW_DISH_REQ"};
    static constexpr Event<> DISABLE_OBJECTS_SELECTION{"GameEventType.DISABLE_OBJECTS_SELECTION"};
    /// Carries the winner's name.
    static constexpr Event<std::string> MAX_DISH_SERVED{"GameEventType.MAX_DISH_SERVED"};
    // Sent when the view has finished its ending; the descriptor shows the score screen on it.
    static constexpr Event<> PARTY_OVER{"GameEventType.PARTY_OVER"};
    static constexpr Event<> COLLECT_REQUEST{"GameEventType.COLLECT_REQUEST"};
};

struct DataEventType {
    static constexpr Event<GameProgressVO> UPDATE_FILL_STATE{"DataEventType.UPDATE_FILL_STATE"};
    static constexpr Event<double> UPDATE_WINNINGS{"DataEventType.UPDATE_WINNINGS"};
};

class PartyViewMediator : public mvc::Mediator<PartyView> {
public:
    void onRegister() override {
        callView(GameEventType::PARTY_VIEW_INITIALIZED, &PartyView::init);
        callView(DataEventType::UPDATE_FILL_STATE, &PartyView::updateFillStateOfCharacters);
        callView(DataEventType::UPDATE_WINNINGS, &PartyView::updateWinnings);
        callView(GameEventType::DISABLE_OBJECTS_SELECTION, &PartyView::disableFurtherSelection);
        callView(GameEventType::MAX_DISH_SERVED, &PartyView::showAfterWinAnimations);

        relay(PartyView::OBJECT_SELECTED, GameEventType::ITEM_SELECTED);
        // Unlike the two relayed events around it, this one has a payload: the dish index that
        // SelectItemCommand needs.
        forward(PartyView::OBJECT_SHOWN, GameEventType::ITEM_PICKED);
        relay(PartyView::PARTY_VIEW_COMPLETED, GameEventType::PARTY_OVER);

        view().initNumberFormatter(injector().get<runtime::NumberFormatter>());
        // Must stay last: the answer to this request calls PartyView::init, so the handlers above
        // have to be in place before it goes out.
        dispatch(GameEventType::INIT_PARTY_VIEW_REQ);
    }
};

/// Who sits under each dish, and how many dishes each character has been served.
struct PartyModel {
    std::vector<std::string> objectsValues;
    // Holds no entry for a character until its first dish is served; a missing count reads as 0
    // through operator[].
    std::map<std::string, int> charactersFillState;
};

struct InitPartyViewCommand : BoardCommand {
    void execute() {
        PartyModel& party = injector().get<PartyModel>();
        // Assigns the whole model, not just the names: the omitted member becomes an empty map,
        // which clears the counts of an earlier party.
        party = {rules<DataModel>().deal(injector().get<core::IRandomNumberGenerator>())};
        dispatch(GameEventType::PARTY_VIEW_INITIALIZED, {party.objectsValues});
    }
};

/// Serves a dish. The first character to have all of theirs wins.
struct SelectItemCommand : BoardCommand {
    void execute(int dish) {
        PartyModel& party = injector().get<PartyModel>();
        // The index refers to the dealt order, which the view received too, so both sides mean the
        // same dish. An index outside it makes at() throw std::out_of_range.
        const CharacterVO& character = rules<DataModel>().character(party.objectsValues.at(dish));
        // Counts calls, not distinct dishes, so each dish must arrive here once.
        const int served = ++party.charactersFillState[character.name];
        dispatch(DataEventType::UPDATE_FILL_STATE, {character.name, served});
        // With a fill count of 3, the first two dishes return here and the third goes on to the
        // prize.
        if (served != character.fillCount)
            return;

        injector().get<GameModel>().addToWinnings(character.winning);
        // Selection is closed before the ending is announced, so that no further dish is picked
        // while it plays.
        dispatch(GameEventType::DISABLE_OBJECTS_SELECTION);
        dispatch(GameEventType::MAX_DISH_SERVED, character.name);
    }
};

void mapPlay(mvc::ViewContext& context) {
    // A singleton, because both commands below must see the same party: one deals it and the other
    // counts on it.
    context.injector().mapSingleton<PartyModel>();

    context.commands().map<LoadDataCommand<DataModel>>(AssetsEventType::LOAD_COMPLETED);
    context.commands().map<InitPartyViewCommand>(GameEventType::INIT_PARTY_VIEW_REQ);
    context.commands().map<SelectItemCommand>(GameEventType::ITEM_PICKED);

    context.mediators().map<PartyView, PartyViewMediator>();
}

} // namespace

const MiniGameDescriptor descriptor{
    .gameId = "bg-4",
    .preloaderTexture = "bkg-pld-wonderland",
    .winningsUpdated = DataEventType::UPDATE_WINNINGS,
    .collectRequest = GameEventType::COLLECT_REQUEST,
    .mapPlay = mapPlay,
    .screens = {show<PartyView>(GameEventType::INTRO_PAGE_DONE), show<ScoreView>(GameEventType::PARTY_OVER)},
    .audio =
        {
            music(GameEventType::PARTY_VIEW_INITIALIZED, "music-screen-tea-party"),
            effect(GameEventType::ITEM_SELECTED, "sfx-success"),
            silence(GameEventType::MAX_DISH_SERVED),
            effect(GameEventType::MAX_DISH_SERVED, "sfx-win"),
        },
};

} // namespace korvana::bg::wonderland

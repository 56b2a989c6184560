/*
 * Runs a mini-game that starts with the choice of a land, continues with a budget of picks on it,
 * and ends with one pick at the treasure if the map was found. Each screen requests its data with
 * one event and gets it back with another. The chosen land is kept in LandModel, because the
 * events between the chart and the land screen carry no id. When the land's remaining items have
 * been shown, ShowNextScreenCommand decides between the treasure and the score.
 */
#include "bg/pirates/descriptor.h"

#include "bg/common/commands.h"
#include "bg/common/view/board_mediators.h"
#include "bg/common/view/frame_screens.h"
#include "bg/pirates/rules/data_model.h"

namespace korvana::bg::pirates {

namespace {

struct MasterScreenVO {
    int totalLands = 0;
};

// Covers the sea chart and the treasure, while LandEventType covers the hunt between them.
// GAME_OVER, INTRO_PAGE_DONE and INIT_MASTER_VIEW_REQ come from the common base.
struct GameEventType : bg::GameEventType {
    static constexpr Event<MasterScreenVO> MASTER_VIEW_INITIALIZED{"GameEventType.MASTER_VIEW_INITIALIZED"};
    static constexpr Event<int> LAND_PICKED{"GameEventType.LAND_PICKED"};
    static constexpr Event<> LAND_SELECTION_DONE{"GameEventType.LAND_SELECTION_DONE"};

    static constexpr Event<> INIT_TREASURE_VIEW_REQ{"GameEventType.INIT_TREASURE_VIEW_REQ"};
    static constexpr Event<BoardVO> TREASURE_VIEW_INITIALIZED{"GameEventType.TREASURE_VIEW_INITIALIZED"};
    static constexpr Event<int> TREASURE_ITEM_PICKED{"GameEventType.TREASURE_ITEM_PICKED"};
};

struct LandEventType {
    static constexpr Event<> INIT_DATA_REQ{"LandEventType.INIT_DATA_REQ"};
    static constexpr Event<BoardVO> DATA_INITIALIZED{"LandEventType.DATA_INITIALIZED"};
    static constexpr Event<int> ITEM_PICKED{"LandEventType.OBJECT_PICKED"};

    static constexpr Event<> NO_MORE_PICKS{"LandEventType.NO_MORE_PICKS"};
    static constexpr Event<> ALL_MISSED_SELECTIONS_SHOWN{"LandEventType.ALL_MISSED_SELECTIONS_SHOWN"};
    static constexpr Event<> MAP_FOUND{"LandEventType.MAP_FOUND"};
};

// Events raised by the views. LAND_PICKED is forwarded by MasterViewMediator to the game event of
// the same name, which is the one SelectLandCommand is mapped to.
struct ViewEventType {
    static constexpr Event<int> LAND_PICKED{"ViewEventType.LAND_PICKED"};
    static constexpr Event<int> LAND_OBJECT_PICKED{"ViewEventType.LAND_OBJECT_PICKED"};
    static constexpr Event<> LAND_SCREEN_COMPLETED{"ViewEventType.ALL_NOT_PICKED_ITEMS_SHOWN"};
    static constexpr Event<int> TREASURE_ITEMS_SHOWN{"ViewEventType.TREASURE_ITEMS_SHOWN"};
};

/// The sea chart, on which the player chooses a land.
class MasterView : public Screen {
public:
    MasterView() { build(UINames::MASTER_VIEW_ROOT); }

    void initializeData(const MasterScreenVO& data) {
        // Ids run from 0 to totalLands - 1, and the layout needs a numbered selector button for
        // each.
        for (int landId = 0; landId < data.totalLands; ++landId) {
            // The id is copied into the handler, so each button keeps its own land after the loop
            // has ended.
            button(numbered(MASTER_VIEW_LAND_SELECTOR_PREFIX, landId)).onTap([this, landId] {
                playEffect("sfx-land-select");
                events().dispatch(ViewEventType::LAND_PICKED, landId);
            });
        }
    }
};

class MasterViewMediator : public mvc::Mediator<MasterView> {
public:
    void onRegister() override {
        // The listener must exist before the request is sent, because InitMasterViewCommand
        // answers with this event.
        callView(GameEventType::MASTER_VIEW_INITIALIZED, &MasterView::initializeData);
        forward(ViewEventType::LAND_PICKED, GameEventType::LAND_PICKED);
        dispatch(GameEventType::INIT_MASTER_VIEW_REQ);
    }
};

class LandView : public PickBudgetView {
public:
    LandView()
        : PickBudgetView(
              {.picked = ViewEventType::LAND_OBJECT_PICKED, .completed = ViewEventType::LAND_SCREEN_COMPLETED}) {}

private:
    // The land id is the screen id that InitLandCommand passes to deal().
    std::string sectionFor(int landId) const override { return numbered(LAND_VIEW_ROOT_PREFIX, landId); }
    std::string_view soundFor(int index) const override {
        // The sound depends on what the tile holds, so the index must refer to the board dealt to
        // this view.
        return board().tiles[index].valueType == TileType::Map ? "sfx-map-success" : "sfx-success";
    }
};

class TreasureView : public SinglePickView {
public:
    TreasureView() : SinglePickView(ViewEventType::TREASURE_ITEMS_SHOWN) {}
    // Replaces the base class's way of showing the total and writes it through formatted() into
    // this screen's label.
    void updateWinnings(double winnings) override { textField(UINames::WINNINGS_LABEL).setText(formatted(winnings)); }

private:
    std::string sectionFor(int) const override { return std::string(TREASURE_VIEW_ROOT); }
    // A treasure pick has one sound; the flag makes no difference.
    void soundPick(bool) override { playEffect("sfx-treasure-success"); }
};

/// The one land of a play.
struct LandModel {
    // Written by SelectLandCommand and read by InitLandCommand. An id of 0 is itself a valid land,
    // so it does not mean that none was chosen.
    int currentLandId = 0;
};

struct InitMasterViewCommand : BoardCommand {
    void execute() { dispatch(GameEventType::MASTER_VIEW_INITIALIZED, {rules<DataModel>().totalLands()}); }
};

struct SelectLandCommand : mvc::Command {
    void execute(int landId) {
        // Stored before the event goes out, because that event brings up LandView, whose request
        // makes InitLandCommand read the id.
        injector().get<LandModel>().currentLandId = landId;
        dispatch(GameEventType::LAND_SELECTION_DONE);
    }
};

struct InitLandCommand : BoardCommand {
    void execute() {
        const int landId = injector().get<LandModel>().currentLandId;
        // The id is used twice: at() selects the rules and throws if there is no such land, and
        // deal() receives it as the screen id.
        dispatch(LandEventType::DATA_INITIALIZED, board().deal(rules<DataModel>().lands.at(landId), landId));
    }
};

struct ShowNextScreenCommand : BoardCommand {
    // Mapped to ALL_MISSED_SELECTIONS_SHOWN and not to NO_MORE_PICKS, so the screen changes only
    // after the items left over have been revealed. Without a map the treasure is skipped.
    void execute() { dispatch(board().isTreasureMapFound() ? LandEventType::MAP_FOUND : GameEventType::GAME_OVER); }
};

struct InitTreasureViewCommand : BoardCommand {
    void execute() { dispatch(GameEventType::TREASURE_VIEW_INITIALIZED, board().deal(rules<DataModel>().treasure)); }
};

struct TreasureSelectionCommand : BoardCommand {
    void execute(int index) {
        board().pick(index);
        // There is a single treasure pick, so the game ends whatever it was worth.
        continueWith(GameEventType::GAME_OVER);
    }
};

void mapPlay(mvc::ViewContext& context) {
    // A single instance, so that the land stored by one command is the land found by the other.
    context.injector().mapSingleton<LandModel>();

    mvc::CommandMap& commands = context.commands();
    commands.map<LoadDataCommand<DataModel>>(AssetsEventType::LOAD_COMPLETED);
    commands.map<InitMasterViewCommand>(GameEventType::INIT_MASTER_VIEW_REQ);
    commands.map<SelectLandCommand>(GameEventType::LAND_PICKED);
    commands.map<InitLandCommand>(LandEventType::INIT_DATA_REQ);
    // Uses the shared budget command and tells it which event to send when the picks run out.
    commands.mapWith<ProcessItemSelectionCommand>(LandEventType::ITEM_PICKED, LandEventType::NO_MORE_PICKS);
    commands.map<ShowNextScreenCommand>(LandEventType::ALL_MISSED_SELECTIONS_SHOWN);
    commands.map<InitTreasureViewCommand>(GameEventType::INIT_TREASURE_VIEW_REQ);
    commands.map<TreasureSelectionCommand>(GameEventType::TREASURE_ITEM_PICKED);

    mvc::MediatorMap& mediators = context.mediators();
    mediators.map<MasterView, MasterViewMediator>();
    // The last two events are the end of the picking and the end of the reveal; the latter
    // triggers ShowNextScreenCommand.
    mediators.map<LandView, PickBudgetMediator>(
        BoardEvents<>{LandEventType::INIT_DATA_REQ, LandEventType::DATA_INITIALIZED, LandEventType::ITEM_PICKED},
        LandEventType::NO_MORE_PICKS, LandEventType::ALL_MISSED_SELECTIONS_SHOWN);
    // Takes only the request, deal and pick events, as TreasureSelectionCommand itself ends the
    // screen.
    mediators.map<TreasureView, SinglePickMediator>(BoardEvents<>{GameEventType::INIT_TREASURE_VIEW_REQ,
                                                                  GameEventType::TREASURE_VIEW_INITIALIZED,
                                                                  GameEventType::TREASURE_ITEM_PICKED});
}

} // namespace

// MAP_FOUND and GAME_OVER are the two ways out of LandView, and GAME_OVER also follows
// TreasureView. The land music is listed by land id, with entries for ids 0 to 2.
const MiniGameDescriptor descriptor{
    .gameId = "bg-3",
    .preloaderTexture = "bkg-pld-pirates",
    .startButtonSound = "btn-start",
    .endButtonSound = "sfx-btn-back",
    .winTextIsFormat = true,
    .pickSound = PickSound::BeforeRules,
    .mapPlay = mapPlay,
    .screens =
        {
            show<MasterView>(GameEventType::INTRO_PAGE_DONE),
            show<LandView>(GameEventType::LAND_SELECTION_DONE),
            show<TreasureView>(LandEventType::MAP_FOUND),
            show<ScoreView>(GameEventType::GAME_OVER),
        },
    .audio =
        {
            music(GameEventType::MASTER_VIEW_INITIALIZED, "music-screen-menu"),
            musicById(LandEventType::DATA_INITIALIZED,
                      {"music-screen-island", "music-screen-crystal", "music-screen-aztec"}),
            music(GameEventType::TREASURE_VIEW_INITIALIZED, "music-screen-treasure"),
        },
};

} // namespace korvana::bg::pirates

/*
 * Runs a mini-game that alternates between a map of worlds and the world chosen on it. A tap on
 * the map carries a world id to WorldView, whose mediator requests the board for that id. The pick
 * made there marks the world as visited and leads either back to the map or to the score.
 * WorldsModel is the state that links the screens: it greys out worlds on the map, and its length
 * decides which amounts the next world is dealt.
 */
#include "bg/norse/descriptor.h"

#include "bg/common/commands.h"
#include "bg/common/view/board_mediators.h"
#include "bg/common/view/frame_screens.h"
#include "bg/norse/rules/data_model.h"
#include "core/view/effects.h"

namespace korvana::bg::norse {

namespace {

struct MasterViewVO {
    /// By world id: whether the world may be entered.
    std::vector<bool> worldStates;
    double winnings = 0;
};

struct GameEventType : bg::GameEventType {
    static constexpr Event<MasterViewVO> MASTER_VIEW_INITIALIZED{"GameEventType.MASTER_VIEW_INITIALIZED"};
    static constexpr Event<int> LOAD_WORLD_REQ{"GameEventType.LOAD_WORLD_REQ"};
    /// Back to the tree after a world. The mini-game has no pause.
    static constexpr Event<> GAME_RESUME{"GameEventType.GAME_RESUME"};
};

// ALL_WINNINGS_SHOWN serves as the pick event of a world: WorldViewMediator passes it in that
// place, and ProcessWinningsCommand is mapped to it.
struct WorldEventType {
    static constexpr Event<int> INIT_REQ{"WorldEventType.LOAD_INIT_REQ"};
    static constexpr Event<BoardVO> INITIALIZED{"WorldEventType.LOAD_COMPLETED"};
    /// Carries the picked object's index; the two below carry the world id.
    static constexpr Event<int> ALL_WINNINGS_SHOWN{"WorldEventType.ITEM_SELECTED"};
    static constexpr Event<int> SUCCESSFUL_SELECTION{"WorldEventType.SUCCESSFUL_SELECTION"};
    static constexpr Event<int> FAILED_SELECTION{"WorldEventType.FAILED_SELECTION"};
};

struct ViewEventType {
    static constexpr Event<int> WORLD_SELECTED{"ViewEventType.WORLD_SELECTED"};
    static constexpr Event<int> ALL_WINNINGS_SHOWN{"ViewEventType.ALL_WINNINGS_SHOWN"};
    static constexpr Event<int> SUCCESSFUL_SELECTION{"ViewEventType.SUCCESSFUL_SELECTION"};
    static constexpr Event<int> FAILED_SELECTION{"ViewEventType.FAILED_SELECTION"};
};

/// The tree's map, on which the worlds that have been visited are grey.
class MasterView : public Screen {
public:
    MasterView() { build(UINames::MASTER_VIEW_ROOT); }

    void init(const MasterViewVO& data) {
        // Before anything is won, the label keeps the text it has from the layout.
        if (data.winnings != 0)
            textField(UINames::WINNINGS_LABEL).setText(plain(data.winnings));

        for (int worldId = 0; worldId < std::ssize(data.worldStates); ++worldId) {
            display::Button& world = button(WORLD_NAMES[worldId].button);
            if (data.worldStates[worldId]) {
                // Only open worlds get a handler. The id is captured by value, since the loop
                // variable is gone by the time of a tap.
                world.onTap([this, worldId] { events().dispatch(ViewEventType::WORLD_SELECTED, worldId); });
            } else {
                world.filter = std::make_shared<core::ColorFilter>(0, 0, -1);
                world.touchable = false;
            }
        }
    }
};

class MasterViewMediator : public mvc::Mediator<MasterView> {
public:
    void onRegister() override {
        // Registered before the request below, because the answer to that request is this very
        // event and would be missed if it came first.
        callView(GameEventType::MASTER_VIEW_INITIALIZED, &MasterView::init);
        forward(ViewEventType::WORLD_SELECTED, GameEventType::LOAD_WORLD_REQ);
        dispatch(GameEventType::INIT_MASTER_VIEW_REQ);
    }
};

class WorldView : public SinglePickView {
public:
    explicit WorldView(int id) : SinglePickView(ViewEventType::ALL_WINNINGS_SHOWN), worldId(id) {}

    // Public because the mediator reads it for its request, and const because one view shows one
    // world for its whole life.
    const int worldId;

private:
    // Uses at(), so an id outside the five names throws instead of reading past the array.
    std::string sectionFor(int id) const override { return std::string(WORLD_NAMES.at(id).screen); }
    void soundPick(bool isGameOver) override {
        // Sends an event with the world id instead of playing a sound, so that the descriptor's
        // audio list can choose the effect for each world.
        events().dispatch(isGameOver ? ViewEventType::FAILED_SELECTION : ViewEventType::SUCCESSFUL_SELECTION, worldId);
    }
};

class WorldViewMediator : public BoardMediator<WorldView, int> {
public:
    WorldViewMediator()
        : BoardMediator({WorldEventType::INIT_REQ, WorldEventType::INITIALIZED, WorldEventType::ALL_WINNINGS_SHOWN}) {}

    void onRegister() override {
        // Both forwards are set up before the base class registers, so they are in place for
        // whatever it starts.
        forward(ViewEventType::SUCCESSFUL_SELECTION, WorldEventType::SUCCESSFUL_SELECTION);
        forward(ViewEventType::FAILED_SELECTION, WorldEventType::FAILED_SELECTION);
        BoardMediator::onRegister();
    }

private:
    // The id travels with INIT_REQ and arrives as the argument of LoadWorldCommand.
    int request() const override { return view().worldId; }
};

/// The worlds in which the player has made a pick, in the order of the visits.
struct WorldsModel {
    std::vector<int> worldsVisited;

    int worldVisits() const { return static_cast<int>(worldsVisited.size()); }
};

struct InitMasterViewCommand : BoardCommand {
    void execute() {
        // All worlds start open and the visited ones are then closed. With five worlds and visits
        // {3, 0}, only 1, 2 and 4 stay open.
        std::vector<bool> worldStates(rules<DataModel>().totalWorldsCount(), true);
        for (const int worldId : injector().get<WorldsModel>().worldsVisited)
            worldStates[worldId] = false;
        dispatch(GameEventType::MASTER_VIEW_INITIALIZED, {worldStates, injector().get<GameModel>().winnings()});
    }
};

struct LoadWorldCommand : BoardCommand {
    void execute(int worldId) {
        // The number of earlier visits is the index of this one. If world 3 is entered second, it
        // has the tile count of world 3 and the amounts of visit 1.
        const SinglePickRules world = rules<DataModel>().boardFor(worldId, injector().get<WorldsModel>().worldVisits());
        dispatch(WorldEventType::INITIALIZED, board().deal(world, worldId));
    }
};

struct ProcessWinningsCommand : BoardCommand {
    void execute(int index) {
        WorldsModel& worlds = injector().get<WorldsModel>();
        // screenId() is the world id that LoadWorldCommand gave to deal(). It is added before the
        // test below, so the count includes this world: with five worlds, the fifth pick gives 5
        // == 5 and ends the game even without a game over.
        worlds.worldsVisited.push_back(board().screenId());
        board().pick(index);
        const bool isOver = board().isGameOverPicked() || worlds.worldVisits() == rules<DataModel>().totalWorldsCount();
        continueWith(isOver ? GameEventType::GAME_OVER : GameEventType::GAME_RESUME);
    }
};

void mapPlay(mvc::ViewContext& context) {
    // Shared by the three commands that read or extend the list of visits; separate instances
    // would leave every world open.
    context.injector().mapSingleton<WorldsModel>();

    context.commands().map<LoadDataCommand<DataModel>>(AssetsEventType::LOAD_COMPLETED);
    context.commands().map<InitMasterViewCommand>(GameEventType::INIT_MASTER_VIEW_REQ);
    context.commands().map<LoadWorldCommand>(WorldEventType::INIT_REQ);
    context.commands().map<ProcessWinningsCommand>(WorldEventType::ALL_WINNINGS_SHOWN);

    context.mediators().map<MasterView, MasterViewMediator>();
    context.mediators().map<WorldView, WorldViewMediator>();
}

} // namespace

// GAME_RESUME leads to MasterView again, and its mediator then requests the world states anew, so
// the world just played shows as visited. The lists given by id follow the order of WORLD_NAMES.
const MiniGameDescriptor descriptor{
    .gameId = "bg-0",
    .preloaderTexture = "bkg-pld-norse",
    .mapPlay = mapPlay,
    .screens =
        {
            show<MasterView>(GameEventType::INTRO_PAGE_DONE),
            show<WorldView>(GameEventType::LOAD_WORLD_REQ),
            show<MasterView>(GameEventType::GAME_RESUME),
            show<ScoreView>(GameEventType::GAME_OVER),
        },
    .audio =
        {
            music(GameEventType::MASTER_VIEW_INITIALIZED, "music-screen-yggdrasil"),
            musicById(WorldEventType::INITIALIZED,
                      {"music-screen-asgard", "music-screen-jotunheim", "music-screen-musphelheim",
                       "music-screen-nidavellir", "music-screen-vanaheim"}),
            effectById(WorldEventType::SUCCESSFUL_SELECTION,
                       {"sfx-box-success", "sfx-giant-success", "sfx-fire-ball-success", "sfx-shield-success",
                        "sfx-rune-success"}),
            effect(WorldEventType::FAILED_SELECTION, "sfx-game-over"),
            silence(WorldEventType::ALL_WINNINGS_SHOWN),
        },
};

} // namespace korvana::bg::norse

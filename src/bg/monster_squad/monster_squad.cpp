/*
 * Runs a mini-game with a single board, the bar, on which the player spends a budget of picks. The
 * view asks for the board, InitMasterViewCommand deals it, and each selection goes to the shared
 * ProcessItemSelectionCommand, which is given NO_MORE_PICKS to report a spent budget. GAME_OVER
 * then brings up the score screen.
 */
#include "bg/monster_squad/descriptor.h"

#include "bg/common/commands.h"
#include "bg/common/view/board_mediators.h"
#include "bg/common/view/frame_screens.h"
#include "bg/monster_squad/rules/data_model.h"

#include <algorithm>

namespace korvana::bg::monster_squad {

namespace {

struct GameEventType : bg::GameEventType {
    static constexpr Event<BoardVO> MASTER_VIEW_INITIALIZED{"GameEventType.MASTER_VIEW_INITIALIZED"};
    static constexpr Event<int> OBJECT_SELECTED{"GameEventType.OBJECT_SELECTED"};
    static constexpr Event<> NO_MORE_PICKS{"GameEventType.NO_MORE_PICKS"};
};

// Events of the view itself. OBJECT_SELECTED exists here and in GameEventType, and the commands
// are mapped to the latter only.
struct ViewEventType {
    static constexpr Event<int> OBJECT_SELECTED{"ViewEventType.OBJECT_SELECTED"};
    static constexpr Event<int> OBJECT_SHOWN{"ViewEventType.OBJECT_SHOWN"};
    static constexpr Event<> MASTER_SCREEN_COMPLETED{"ViewEventType.MASTER_SCREEN_COMPLETED"};
};

/// The bar. A guest answers a pick in a woman's or a man's voice.
class MasterView : public PickBudgetView {
public:
    MasterView()
        : PickBudgetView({.picked = ViewEventType::OBJECT_SELECTED,
                          .shown = ViewEventType::OBJECT_SHOWN,
                          .completed = ViewEventType::MASTER_SCREEN_COMPLETED}) {}

private:
    // Must stay in ascending order, because soundFor searches it by bisection.
    static constexpr int FEMALE_GUESTS[] = {0, 1, 4, 8, 9, 11};

    std::string sectionFor(int) const override { return std::string(UINames::MASTER_VIEW_ROOT); }
    std::string_view soundFor(int guest) const override {
        // Guest 4 is in the list and gets the female voice; guest 5 is not and gets the male one.
        return std::ranges::binary_search(FEMALE_GUESTS, guest) ? "sfx-female" : "sfx-male";
    }
};

struct InitMasterViewCommand : BoardCommand {
    void execute() { dispatch(GameEventType::MASTER_VIEW_INITIALIZED, board().deal(rules<DataModel>().bar)); }
};

void mapPlay(mvc::ViewContext& context) {
    mvc::CommandMap& commands = context.commands();
    commands.map<LoadDataCommand<DataModel>>(AssetsEventType::LOAD_COMPLETED);
    commands.map<InitMasterViewCommand>(GameEventType::INIT_MASTER_VIEW_REQ);
    // The second event is an argument for the command, which lets a shared command end this game's
    // picks with this game's event.
    commands.mapWith<ProcessItemSelectionCommand>(GameEventType::OBJECT_SELECTED, GameEventType::NO_MORE_PICKS);

    // After the request, deal and pick events come the one that ends the picking and the one that
    // ends the screen, here directly the game over.
    context.mediators().map<MasterView, PickBudgetMediator>(BoardEvents<>{GameEventType::INIT_MASTER_VIEW_REQ,
                                                                          GameEventType::MASTER_VIEW_INITIALIZED,
                                                                          GameEventType::OBJECT_SELECTED},
                                                            GameEventType::NO_MORE_PICKS, GameEventType::GAME_OVER);
}

} // namespace

const MiniGameDescriptor descriptor{
    .gameId = "bg-1",
    .preloaderTexture = "bkg-pld-monster-squad",
    .pickSound = PickSound::AfterRules,
    .mapPlay = mapPlay,
    .screens = {show<MasterView>(GameEventType::INTRO_PAGE_DONE), show<ScoreView>(GameEventType::GAME_OVER)},
    .audio = {music(GameEventType::MASTER_VIEW_INITIALIZED, "music-screen-bar")},
};

} // namespace korvana::bg::monster_squad

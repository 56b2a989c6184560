/*
 * Runs the farm mini-game as a chain of events: a screen asks for its board, a command deals it
 * from DataModel, and the player's pick comes back as another event that a second command turns
 * into the next step. The truck screen comes first and is played once. The products screen is then
 * shown again for each turn until a game over is picked or no product is left. ProductsModel holds
 * the turn between those screens, and the descriptor at the end ties events to screens and audio.
 */
#include "bg/farm/descriptor.h"

#include "bg/common/commands.h"
#include "bg/common/view/board_mediators.h"
#include "bg/common/view/frame_screens.h"
#include "bg/farm/rules/data_model.h"

namespace korvana::bg::farm {

namespace {

// Inherits the common events, so GAME_OVER and INTRO_PAGE_DONE can be named through the same
// struct as the farm's own.
struct GameEventType : bg::GameEventType {
    static constexpr Event<> INIT_MULTIPLIER_VIEW_REQ{"GameEventType.INIT_MULTIPLIER_VIEW_REQ"};
    static constexpr Event<BoardVO> MULTIPLIER_VIEW_INITIALIZED{"GameEventType.MULTIPLIER_VIEW_INITIALIZED"};
    static constexpr Event<int> MULTIPLIER_PICKED{"GameEventType.MULTIPLIER_PICKED"};
    static constexpr Event<> MULTIPLIER_SELECTION_DONE{"GameEventType.MULTIPLIER_SELECTION_DONE"};
    static constexpr Event<> CONTINUE_PRODUCTS_SELECTION{"GameEventType.CONTINUE_PRODUCTS_SELECTION"};
};

struct ProductsEventType {
    static constexpr Event<> INIT_DATA_REQ{"ProductsEventType.INIT_DATA_REQ"};
    static constexpr Event<BoardVO> DATA_INITIALIZED{"ProductsEventType.DATA_INITIALIZED"};
    static constexpr Event<int> PRODUCT_PICKED{"ProductsEventType.PRODUCT_PICKED"};
};

struct ViewEventType {
    static constexpr Event<int> ALL_MULTIPLIERS_SHOWN{"ViewEventType.ALL_MULTIPLIERS_SHOWN"};
    static constexpr Event<int> ALL_PRODUCTS_SHOWN{"ViewEventType.ALL_PRODUCTS_SHOWN"};
};

constexpr auto SFX_SUCCESSFUL_SELECTION = "sfx-success";
constexpr auto SFX_FAILED_SELECTION = "sfx-failure";

class MultiplierView : public SinglePickView {
public:
    MultiplierView() : SinglePickView(ViewEventType::ALL_MULTIPLIERS_SHOWN) {}
    /// Nothing has been won yet, so this screen shows no total.
    void updateWinnings(double) override {}

private:
    std::string sectionFor(int) const override { return std::string(MULTIPLIER_VIEW_ROOT); }
    // The flag is ignored, so a pick of a truck sounds like a success whatever it hides.
    void soundPick(bool) override { playEffect(SFX_SUCCESSFUL_SELECTION); }
};

class ProductsView : public SinglePickView {
public:
    ProductsView() : SinglePickView(ViewEventType::ALL_PRODUCTS_SHOWN, REVEALED_BRIGHTNESS) {}

private:
    // Static and constexpr, so it can be passed to the base constructor before this object has any
    // members of its own.
    static constexpr double REVEALED_BRIGHTNESS = -0.2;

    // Has to build the same name as DataModel::checkLayout, which looks the screens up by prefix
    // and product id.
    std::string sectionFor(int productId) const override { return numbered(PRODUCTS_SCREEN_PREFIX, productId); }
    void soundPick(bool isGameOver) override {
        playEffect(isGameOver ? SFX_FAILED_SELECTION : SFX_SUCCESSFUL_SELECTION);
    }
};

/// How far along the order of the product screens the play is.
struct ProductsModel {
    // Counts turns and is not a product id. It indexes both DataModel::products and
    // DataModel::screensOrder.
    std::size_t curProductIndex = 0;
};

struct InitMultiplierViewCommand : BoardCommand {
    void execute() { dispatch(GameEventType::MULTIPLIER_VIEW_INITIALIZED, board().deal(rules<DataModel>().trucks)); }
};

struct SelectMultiplierCommand : BoardCommand {
    void execute(int truck) {
        // The pick comes first, because the event below moves the play on to the products screen
        // and its own deal.
        board().pick(truck);
        dispatch(GameEventType::MULTIPLIER_SELECTION_DONE);
    }
};

struct InitProductsViewCommand : BoardCommand {
    void execute() {
        const DataModel& data = rules<DataModel>();
        const std::size_t current = injector().get<ProductsModel>().curProductIndex;
        // The board is found by turn, but the screen is named by product id. With a screensOrder
        // of {2, 0}, turn 0 deals products[0], which was read for product 2, and passes 2 as the
        // screen id.
        dispatch(ProductsEventType::DATA_INITIALIZED, board().deal(data.products[current], data.screensOrder[current]));
    }
};

struct ProcessWinningsCommand : BoardCommand {
    void execute(int index) {
        board().pick(index);
        // Advanced before the test below, so the value is the number of products already played
        // and also the index of the next one.
        const std::size_t productsPicked = ++injector().get<ProductsModel>().curProductIndex;
        // With four products the fourth pick makes the count 4 and ends the game, so
        // InitProductsViewCommand never indexes past the last board.
        const bool isOver = board().isGameOverPicked() || productsPicked == rules<DataModel>().products.size();
        continueWith(isOver ? GameEventType::GAME_OVER : GameEventType::CONTINUE_PRODUCTS_SELECTION);
    }
};

void mapPlay(mvc::ViewContext& context) {
    // One shared instance, since the turn written by ProcessWinningsCommand is read later by
    // InitProductsViewCommand.
    context.injector().mapSingleton<ProductsModel>();

    mvc::CommandMap& commands = context.commands();
    commands.map<LoadDataCommand<DataModel>>(AssetsEventType::LOAD_COMPLETED);
    commands.map<InitMultiplierViewCommand>(GameEventType::INIT_MULTIPLIER_VIEW_REQ);
    commands.map<SelectMultiplierCommand>(GameEventType::MULTIPLIER_PICKED);
    commands.map<InitProductsViewCommand>(ProductsEventType::INIT_DATA_REQ);
    commands.map<ProcessWinningsCommand>(ProductsEventType::PRODUCT_PICKED);

    // The events stand in the order request, dealt board, pick, and have to match the ones the
    // commands above are mapped to.
    context.mediators().map<MultiplierView, SinglePickMediator>(
        BoardEvents<>{GameEventType::INIT_MULTIPLIER_VIEW_REQ, GameEventType::MULTIPLIER_VIEW_INITIALIZED,
                      GameEventType::MULTIPLIER_PICKED});
    context.mediators().map<ProductsView, SinglePickMediator>(BoardEvents<>{
        ProductsEventType::INIT_DATA_REQ, ProductsEventType::DATA_INITIALIZED, ProductsEventType::PRODUCT_PICKED});
}

} // namespace

// ProductsView is listed twice because two events lead to it: the end of the truck screen and each
// further turn.
const MiniGameDescriptor descriptor{
    .gameId = "bg-2",
    .preloaderTexture = "bkg-pld-farm",
    .startButtonSound = "btn-start",
    .mapPlay = mapPlay,
    .screens =
        {
            show<MultiplierView>(GameEventType::INTRO_PAGE_DONE),
            show<ProductsView>(GameEventType::MULTIPLIER_SELECTION_DONE),
            show<ProductsView>(GameEventType::CONTINUE_PRODUCTS_SELECTION),
            showOnTop<ScoreView>(GameEventType::GAME_OVER),
        },
    .audio =
        {
            music(GameEventType::MULTIPLIER_VIEW_INITIALIZED, "music-screen-truck"),
            musicById(ProductsEventType::DATA_INITIALIZED,
                      {"music-screen-flour", "music-screen-milk", "music-screen-egg", "music-screen-strawberry"}),
            silence(ProductsEventType::PRODUCT_PICKED),
        },
};

} // namespace korvana::bg::farm

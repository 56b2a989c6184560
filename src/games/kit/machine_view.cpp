#include "games/kit/machine_view.h"

#include "bg/modules/mini_games.h"
#include "core/layout/screen_model.h"
#include "core/view/kv_asset_manager.h"
#include "games/common/engine.h"
#include "games/common/game_common_assets.h"
#include "games/common/host/machine_host.h"
#include "games/common/model/game_model.h"
#include "games/common/view/balance_pop_ups.h"
#include "games/common/view/engine_views.h"
#include "games/common/view/pay_lines.h"
#include "games/common/view/preloader_view.h"
#include "games/common/view/win_pop_ups.h"
#include "games/kit/machine_mediator.h"
#include "games/kit/view/audio_player.h"
#include "games/kit/view/footer.h"
#include "games/kit/view/header.h"
#include "games/kit/view/parts.h"
#include "games/kit/view/pop_ups.h"
#include "platform/base/work_log.h"

namespace korvana::games::kit {

using namespace GameLayout;
using controls::PopUpManager;

namespace {

/// Gives a winning symbol the clip that the machine's symbol table names for it.
class SymbolAnimator : public BaseSymbolAnimator {
public:
    explicit SymbolAnimator(const SymbolTable& symbols) : symbols_(symbols) {}

private:
    std::vector<display::Texture> getMovieClipTextures(int symbolId) const override {
        const SymbolArt* symbol = symbols_.find(symbolId);
        if (!symbol || symbol->clipPrefix.empty())
            return {};
        return assets().textures(symbol->clipPrefix);
    }

    const SymbolTable& symbols_;
};

} // namespace

/// Wires the engine to a machine's views. Its models last for the visit, across the reload after a mini-game.
class MachineView::MachineContext : public mvc::ViewContext {
public:
    MachineContext(MachineView& root, mvc::Injector& parent) : ViewContext(root, parent), root_(root) {}

private:
    void startup() override {
        const MachineDescriptor& machine = root_.machine();
        const SymbolTable& symbols = machine.symbols;

        injector().mapSingleton<IMachineHost, MachineHost>();
        injector().mapFactory<BaseSymbolAnimator>([&symbols](mvc::Injector&) { return make<SymbolAnimator>(symbols); });
        mapEngine(*this, machine.rules, [&symbols](int id) { return symbols.find(id) != nullptr; });

        mediators().mapInjection<core::IMiniGameModule>();
        mapEngineViews(mediators());
        mapFooterMediators(mediators());
        mapPopUpMediators(mediators(), machine.viewEvents);
        mediators().map<MachineHeaderView, MachineHeaderMediator>();
        mediators().map<AudioPlayer, AudioPlayerMediator>();

        root_.mapOwn(*this);
        root_.mapRootMediator(mediators());
    }

    MachineView& root_;
};

MachineView::MachineView(const MachineDescriptor& machine)
    : machine_(machine), layout_(machine.layout.evaluate(core::DesignStageManager::instance().design())) {}

void MachineView::inject(mvc::Injector& parent) {
    context_ = std::make_unique<MachineContext>(*this, parent);
    context_->start();
}

void MachineView::mapRootMediator(mvc::MediatorMap& mediators) {
    mediators.mapContextView<MachineMediator>();
}

void MachineView::shutdownContext() {
    context_->dispose();
}

void MachineView::onDispose() {
    // Its context lasts to the end of the turn, and a resume that reached it then would settle a spin whose reels
    // stopped behind a pop-up: a win that the player never sees.
    context_->injector().get<games::GameModel>().leave();
    prepared_.clear();
    assets().purge();
    // The loading picture, which the shell's store made ready for the tap that opened the machine, serves the whole
    // visit: its mini-game's loading screen and the reload after it show it too.
    core::KVAssetManager::shellInstance().release({std::string(machine_.preloaderTexture)});
}

const runtime::NumberFormatter& MachineView::formatter() const {
    return context_->injector().get<runtime::NumberFormatter>();
}

void MachineView::addPreloader() {
    preloaderView_ =
        add<PreloaderView>(machine_.preloaderTexture, GameAssets::BKG_LOAD_PROGRESS, GameAssets::FILL_LOAD_PROGRESS);
}

void MachineView::createGame() {
    const TimedWork building("building", "the machine's screen");
    // The order matters beyond depth: each child's mediator asks the engine for its data as the child is added, and
    // the pay lines need the places of the reels' cells.
    addBackgrounds();
    addReels(reelsConfig());
    addFooterControls(*this, layout_);
    add<PayLines>(layout_[PAYLINES_X], layout_[PAYLINES_Y], layout_[PAYLINES_SCALE_FACTOR], layout_[SYMBOL_SIZE]);
    addHeader();
    add<AudioPlayer>();

    // After a mini-game the root is this view still, or the shell has borrowed it and will give it back.
    if (!std::exchange(wasBuilt_, true))
        PopUpManager::setRoot(this);
}

void MachineView::addBackgrounds() {
    addCentered<display::Image>(layout_.width() / 2, layout_.height() / 2, assets().texture(GameAssets::BACKGROUND));
    display::Image& footer = addImage(*this, GameAssets::FOOTER_BKG);
    footer.y = layout_.height() - footer.height();
}

ReelsViewConfig MachineView::reelsConfig() const {
    return {
        .x = layout_[REELS_X],
        .y = layout_[REELS_Y],
        .reelGap = layout_[REEL_GAP],
        .symbolSize = layout_[SYMBOL_SIZE],
        .symbolsAssetMap = [&symbols = machine_.symbols](int id) { return std::string(symbols.findTextureName(id)); },
        .clipRect = {layout_[REEL_CLIP_X], layout_[REEL_CLIP_Y], layout_[REEL_CLIP_WIDTH], layout_[REEL_CLIP_HEIGHT]},
    };
}

void MachineView::addReels(const ReelsViewConfig& config) {
    add<ReelsView>(config);
}

void MachineView::addHeader() {
    add<MachineHeaderView>(layout_);
}

void MachineView::removeGame() {
    removeChildren(true);
    // What the spin's win sequence is still to show is known again once the mini-game has ended.
    prepared_.clear();
    assets().purge();
}

void MachineView::loadBonusGame(double multiplier) {
    const auto game = bg::makeMiniGame(machine_.miniGame, multiplier);
    game->moveTo(placeOf(layout_, {BONUS_GAME_X, BONUS_GAME_Y}));
    game->explicitWidth = layout_[BONUS_GAME_WIDTH];
    game->explicitHeight = layout_[BONUS_GAME_HEIGHT];
    bonusGame_ = *game;
    addChild(game);
}

controls::PopUpOptions MachineView::modal() {
    return {.overlay = controls::blackOverlay(0.85), .parent = this};
}

controls::PopUpOptions MachineView::celebration() {
    return {.modal = false, .centered = true, .parent = this};
}

void MachineView::close(Open& child) {
    if (display::DisplayObject* const open = std::exchange(child, {}).get())
        open->dispose();
}

void MachineView::togglePayTable() {
    if (payTableView_)
        hidePayTable();
    else
        showPayTable();
}

void MachineView::showPayTable() {
    if (payTableView_)
        return;
    controls::PopUpOptions options = modal();
    options.centered = machine_.centersPayTable;
    payTableView_ = PopUpManager::show<PayTableView>(options, machine_, layout_);
}

void MachineView::showLowBalancePopUp() {
    PopUpManager::show<LowBalanceView>(modal());
}

void MachineView::showZeroBalancePopUp() {
    PopUpManager::show<ZeroBalanceView>(modal());
}

void MachineView::prepareCelebrations(const WinForecastVO& forecast) {
    // The shared art keeps its files, as most spins show none of it; the machine's own is decoded at load.
    std::vector<std::string> wanted;
    if (forecast.fiveOfAKind)
        wanted.emplace_back(GameCommonAssets::FIVE_OF_A_KIND_BKG);
    if (forecast.greatWin == GreatWin::Big)
        wanted.insert(wanted.end(), {GameCommonAssets::BIG_WIN_MOV, GameCommonAssets::BIG_WIN_POST_MOV});
    if (forecast.greatWin == GreatWin::Mega)
        wanted.insert(wanted.end(), {GameCommonAssets::MEGA_WIN_MOV, GameCommonAssets::MEGA_WIN_POST_MOV});
    const auto missingFrom = [](const std::vector<std::string>& names, const std::vector<std::string>& others) {
        std::vector<std::string> missing;
        std::ranges::copy_if(names, std::back_inserter(missing),
                             [&](const std::string& name) { return std::ranges::find(others, name) == others.end(); });
        return missing;
    };
    assets().release(missingFrom(prepared_, wanted));
    if (const std::vector<std::string> added = missingFrom(wanted, prepared_); !added.empty())
        assets().prepare(*this, added);
    prepared_ = std::move(wanted);
}

bool MachineView::prepareCelebrationsAgain(std::function<void()> done) {
    if (prepared_.empty())
        return false;
    assets().prepare(*this, prepared_, std::move(done));
    return true;
}

void MachineView::showBigWinPopUp(double winnings) {
    greatWinView_ = PopUpManager::show<BigWinView>(celebration(), winnings);
}

void MachineView::showMegaWinPopUp(double winnings) {
    greatWinView_ = PopUpManager::show<MegaWinView>(celebration(), winnings);
}

void MachineView::showFiveOfAKindPopUp(int symbolId) {
    fiveOfAKindView_ =
        PopUpManager::show<FiveOfAKindView>(modal(), assets().texture(machine_.symbols.findTextureName(symbolId)));
}

void MachineView::showScatterStartReqPopUp(int spinsWon) {
    scatterStartReqView_ = PopUpManager::show<ScatterStartRequestView>(modal(), machine_, layout_, spinsWon);
}

void MachineView::showScatterCompletedPopUp(const core::ScatterVO& series) {
    PopUpManager::show<ScatterCompletedView>(modal(), machine_, layout_, series, formatter());
}

void MachineView::showMaxBetWarning(double totalBet) {
    maxBetWarningView_ = add<MaxBetWarningView>(layout_, totalBet, formatter());
}

} // namespace korvana::games::kit

/*
 * Keeps the root of a mini-game's display tree and the list of screens that are up. inject()
 * starts the context, whose mediator then calls showPreLoader(), init() and the screen methods.
 * Screens come and go above the board, which stays until the root is disposed.
 */
#include "bg/common/main_view.h"

#include "bg/common/descriptor.h"
#include "bg/common/main_context.h"
#include "core/layout/screen_model.h"
#include "core/view/preloader_view.h"

#include <nlohmann/json.hpp>

namespace korvana::bg {

namespace {

constexpr auto PRE_LOADER_PROGRESS_BAR_BKG = "bkg-progress-bar";
constexpr auto PRE_LOADER_PROGRESS_BAR_FILL = "obj-progress-bar";
constexpr auto MAIN_GAME_BKG = "bkg-board";
constexpr double DIMMING_ALPHA = 0.7;

} // namespace

Main::Main(const MiniGameDescriptor& game, double baseMultiplier) : game_(game), baseMultiplier_(baseMultiplier) {
    add<AudioPlayer>();
}

void Main::inject(mvc::Injector& parentInjector) {
    context_ = std::make_unique<MainContext>(*this, parentInjector);
    context_->start();
}

void Main::showPreLoader() {
    const auto preloader =
        make<core::PreloaderView>(game_.preloaderTexture, PRE_LOADER_PROGRESS_BAR_BKG, PRE_LOADER_PROGRESS_BAR_FILL);
    centerOnScreen(*preloader);
    showScreen(preloader);
}

void Main::init() {
    const core::DesignStageManager& stage = core::DesignStageManager::instance();
    centerOnScreen(add<display::Image>(bonusAssets().texture(MAIN_GAME_BKG)));
    centerOnScreen(add<display::Quad>(stage.stageWidth(), stage.stageHeight(), 0x000000, DIMMING_ALPHA));
    // Reads the width that the machine has set, so the view must be sized before the data is
    // loaded.
    layoutManager_.emplace(layoutDocument().at(UINames::DESIGN_WIDTH).get<double>(), explicitWidth);
}

void Main::showScreen(std::shared_ptr<display::DisplayObject> screen) {
    // The list is emptied before the first dispose, so a call that comes back here meanwhile does
    // not find the leaving screens again.
    for (const auto& leaving : std::exchange(screens_, {}))
        leaving->dispose();
    showScreenOnTop(std::move(screen));
}

void Main::showScreenOnTop(std::shared_ptr<display::DisplayObject> screen) {
    screens_.push_back(screen);
    addChild(std::move(screen));
}

void Main::onDispose() {
    bonusAssets().purge();
    layoutManager_.reset();
}

void Main::centerOnScreen(display::DisplayObject& node) const {
    const core::DesignStageManager& stage = core::DesignStageManager::instance();
    node.centerPivot();
    // The middle of the stage is turned into this view's coordinates. With a 1000 by 600 stage and
    // this view unscaled at (100, 50), the node goes to (400, 250).
    node.moveTo(globalToLocal({stage.stageWidth() / 2, stage.stageHeight() / 2}));
}

} // namespace korvana::bg

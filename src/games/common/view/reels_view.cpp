/*
 * Runs a machine's reels as one spin and turns touches into a swipe event. The mediator feeds the
 * view with engine events: the build data creates the reels, a set of stops starts them, and each
 * tick advances the reels that are not held until they have finished. What the view reports goes
 * back to the engine through the mediator's relays. Building must come first, because the other
 * calls reach for reels and cells that only it creates.
 */
#include "games/common/view/reels_view.h"

#include "core/view/kv_asset_manager.h"
#include "games/common/events/game_events.h"
#include "games/common/events/view_events.h"
#include "platform/base/numbers.h"
#include "platform/display/stage.h"

namespace korvana::games {
namespace {

/// Of the viewport's height in pixels, although the swipe itself is measured in the view's units.
constexpr double downSwipeShare = 0.02;

} // namespace

ReelsView::ReelsView(ReelsViewConfig config) : config_(std::move(config)) {
    moveTo(toInt32(config_.x), toInt32(config_.y));
    clipRect = config_.clipRect;
    events().listen(display::DisplayEventType::TOUCH, *this, &ReelsView::onTouch);
}

// Textures are fetched before the reels are added, because a reel draws from the map as soon as it
// is constructed. A repeated call adds only the reels still lacking.
void ReelsView::initBuild(const ReelsViewDataVO& data) {
    rows_ = data.rowsCount;
    for (const int id : data.uniqueSymbols)
        textures_[id] = core::KVAssetManager::instance().texture(config_.symbolsAssetMap(id));
    while (reels_.size() < data.orderTable.size())
        addReel(data);
    events().dispatch(ViewEventType::FRAME_DATA_PREPARED, frameData_);
}

void ReelsView::addReel(const ReelsViewDataVO& data) {
    const int index = static_cast<int>(reels_.size());
    const SpinConfigVO& timing = data.spinConfig;
    Reel& reel = addAt<Reel>(index * (config_.symbolSize + config_.reelGap), 0, data.orderTable[index],
                             data.reelsStop.at(index), config_.symbolSize, textures_);
    // Each further reel starts later and also travels longer. With a start delay of 0.1, a time of
    // 1 and a stop delay of 0.2, reel 2 starts at 0.2 and stops at about 1.6.
    reel.configureAnimation(index * timing.reelsStartTimeDelay, timing.time + index * timing.reelsStopTimeDelay,
                            timing.speed);
    // A swipe must not be lost because the sprite under the finger makes way for its clip.
    reel.touchable = false;
    reels_.push_back(&reel);
    // The corners are measured once, while the sprites rest. Going row by row within a reel gives
    // the order on which positions rely.
    for (int row = 0; row < rows_; ++row)
        frameData_.push_back(reel.symbolAt(row).localToGlobal({}));
}

// Held reels also receive their stop and are reset, but they do not move, so their old symbols
// stay until updateReelView redraws them. A hold or release during a spin takes effect with the
// next one.
void ReelsView::showSpinAnimation(const Stops& stops) {
    animatingReels_.clear();
    for (int index = 0; Reel* const reel : reels_) {
        reel->updateReelStop(stops.at(index));
        reel->reset();
        if (!detainedReels_.contains(index++))
            animatingReels_.push_back(reel);
    }
    spinCompleted_ = false;
    startAnimating(*this);
}

void ReelsView::advanceTime(double seconds) {
    if (seconds == 0)
        return;
    // The end is announced one tick after the last reel stops. Animating ends before the dispatch,
    // so a listener that starts the next spin does not have it stopped again.
    if (spinCompleted_) {
        stopAnimating();
        events().dispatch(ViewEventType::REEL_ANIMATION_STOPPED);
        return;
    }
    for (Reel* const reel : animatingReels_) {
        if (reel->isAnimationCompleted())
            continue;
        reel->advanceTime(seconds);
        if (reel->isAnimationCompleted())
            events().dispatch(ViewEventType::SINGLE_REEL_STOPPED);
    }
    // Also true when every reel is held, so such a spin still ends.
    spinCompleted_ = std::ranges::all_of(animatingReels_, &Reel::isAnimationCompleted);
}

// Only stores the strips; the cells change with the next spin or with updateReelView.
void ReelsView::updateOrderTable(const OrderTable& strips) {
    for (std::size_t index = 0; index < reels_.size(); ++index)
        reels_[index]->updateReelStrip(strips.at(index));
}

void ReelsView::animateSymbols(const Cells& cells) {
    for (const auto [reel, row] : cells)
        reels_.at(reel)->animateSymbol(row);
}

void ReelsView::stopSymbolAnimation(const Cells& cells) {
    for (const auto [reel, row] : cells)
        symbolAt(reel, row).stopSymbolAnimation();
}

// Scatter, multiplier and bonus wins may come one after another, so their cells are gathered for
// one common stop.
void ReelsView::animateReelWins(const Cells& cells) {
    reelWinCells_.insert(reelWinCells_.end(), cells.begin(), cells.end());
    animateSymbols(cells);
}

void ReelsView::stopReelWinsAniamtion() {
    stopSymbolAnimation(std::exchange(reelWinCells_, {}));
}

// The whole clip rectangle counts as a hit, so touches over the gaps or over the reels, which take
// none themselves, still reach onTouch.
display::DisplayObject* ReelsView::hitTest(Point point) {
    if (DisplayObject* const hit = Container::hitTest(point))
        return hit;
    return config_.clipRect.contains(point) ? this : nullptr;
}

void ReelsView::onTouch(const display::Touch& touch) {
    using enum display::Touch::Phase;
    const double touchY = globalToLocal(touch.position).y;
    if (touch.phase == Began) {
        swipeStartY_ = touchY;
        swipeSeen_ = false;
    } else if (touch.phase == Moved) {
        // Once far enough, the swipe stays recognised even if the finger moves back up. A viewport
        // 768 high needs 15 units, as 15.36 is cut.
        swipeSeen_ = swipeSeen_ || touchY - swipeStartY_ >= toInt32(downSwipeShare * stage()->viewport.height);
    } else if (touch.phase == Ended && swipeSeen_) {
        events().dispatch(ViewEventType::REEL_VIEW_DOWN_SWIPE_GESTURE);
    }
}

// The mediator relays this as a request to stop the reel music, which a spin cut short would
// otherwise not send.
void ReelsView::onDispose() {
    events().dispatch(ViewEventType::GAME_UNLOADING);
}

void ReelsMediator::onRegister() {
    callView(OrderTableEventType::INIT_COMPLETED, &ReelsView::initBuild);
    callView(OrderTableEventType::UPDATED, &ReelsView::updateOrderTable);
    listen(SpinEventType::RANDOM_NUMBERS_DONE, [this](const Stops& stops) {
        view().showSpinAnimation(stops);
        dispatch(SpinEventType::START);
    });
    callView(GameEventType::ANIMATE_SYMBOL_ON_PAYLINE, &ReelsView::animateSymbols);
    callView(GameEventType::STOP_SYMBOL_ANIMATION, &ReelsView::stopSymbolAnimation);
    callView(GameEventType::STOP_REEL_ANIMATIONS, &ReelsView::stopReelWinsAniamtion);
    callView(ReelEventType::HOLD_REEL, &ReelsView::holdSpinFor);
    callView(ReelEventType::RELEASE_REEL, &ReelsView::releaseSpinFor);
    callView(ReelEventType::UPDATE_REEL_VIEW, &ReelsView::updateReelView);
    callView(WinEventType::SCATTER_WINS, &ReelsView::animateReelWins);
    callView(WinEventType::SCATTER_MULTIPLIER_WIN, &ReelsView::animateReelWins);
    callView(WinEventType::BONUS_WIN, &ReelsView::animateReelWins);
    callView(GameEventType::ENABLE_CONTROLS, &ReelsView::enableDownSwipeGestureRecognition);
    callView(GameEventType::DISABLE_CONTROLS, &ReelsView::disableDownSwipeGestureRecognition);

    relay(ViewEventType::REEL_ANIMATION_STOPPED, GameEventType::STOP_REEL_MUSIC_REQUST, SpinEventType::REQUEST_STOP);
    relay(ViewEventType::SINGLE_REEL_STOPPED, SpinEventType::SINGLE_REEL_STOP);
    relay(ViewEventType::GAME_UNLOADING, GameEventType::STOP_REEL_MUSIC_REQUST);
    relay(ViewEventType::REEL_VIEW_DOWN_SWIPE_GESTURE, GameEventType::CHECK_LOW_BALANCE);
    forward(ViewEventType::FRAME_DATA_PREPARED, GameEventType::INIT_FRAME_DATA);

    // Comes last, because the build data may arrive during this dispatch and its listener must
    // already be in place.
    dispatch(GameEventType::INIT_REELS);
}

} // namespace korvana::games

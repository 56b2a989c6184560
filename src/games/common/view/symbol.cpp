/*
 * Runs a cell's win animation, either as a clip that replaces the hidden image or as an endless
 * pulse. An animator serves one symbol at a time and remembers what it needs to undo the
 * animation.
 */
#include "games/common/view/symbol.h"

#include "platform/display/tween.h"
#include "platform/mvc/injector.h"

namespace korvana::games {
namespace {

constexpr double pulseSeconds = 0.25;
constexpr double pulseScale = 0.75;

} // namespace

void BaseSymbolAnimator::startWinAnimation(Symbol& symbol, int symbolId) {
    stopWinAnimation();
    symbol_ = symbol;
    if (auto frames = getMovieClipTextures(symbolId); !frames.empty())
        addMovieClip(std::move(frames));
    else
        scaleUpDownAnim();
}

void BaseSymbolAnimator::stopWinAnimation() {
    if (!symbol_)
        return;
    // The weak clip tells which animation ran; disposing of the clip empties it, so that a later
    // pulse takes the other branch.
    if (clip_)
        removeMovieClip();
    else
        stopScaleUpDownAnim();
    symbol_ = {};
}

void BaseSymbolAnimator::scaleUpDownAnim() {
    changePivotForAnimation();
    display::tween(pulse_, pulseSeconds).scale(*symbol_, pulseScale).repeat(display::Tween::forever).reverse();
}

void BaseSymbolAnimator::stopScaleUpDownAnim() {
    pulse_.cancel();
    symbol_->setScale(1);
    resetPivotAndPosition();
}

// Moving the symbol to its centre and then centring the pivot keeps the picture in place: a cell
// 100 wide at 0 gets x 50 and pivot 50. With the pivot centred first, the bounds would already
// have shifted.
void BaseSymbolAnimator::changePivotForAnimation() {
    restingPlace_ = symbol_->position();
    symbol_->moveTo(symbol_->bounds().center());
    symbol_->centerPivot();
}

void BaseSymbolAnimator::resetPivotAndPosition() {
    symbol_->pivotX = symbol_->pivotY = 0;
    symbol_->moveTo(restingPlace_);
}

void BaseSymbolAnimator::addMovieClip(std::vector<display::Texture> frames) {
    clip_ = symbol_->add<display::MovieClip>(std::move(frames));
    clip_->play();
    symbol_->hideSymbolImage();
}

void BaseSymbolAnimator::removeMovieClip() {
    clip_->dispose();
    symbol_->showSymbolImage();
}

void Symbol::inject(mvc::Injector& injector) {
    animator_ = injector.create<BaseSymbolAnimator>();
}

} // namespace korvana::games

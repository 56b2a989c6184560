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
    restingPlace_ = symbol.position();
    if (auto frames = getMovieClipTextures(symbolId); !frames.empty())
        addMovieClip(symbol, std::move(frames));
    else
        scaleUpDownAnim(symbol);
}

void BaseSymbolAnimator::stopWinAnimation() {
    pulse_.cancel();
    if (clip_)
        clip_->dispose();
    if (Symbol* const symbol = std::exchange(symbol_, {}).get()) {
        symbol->showSymbolImage();
        symbol->setScale(1);
        symbol->pivotX = symbol->pivotY = 0;
        symbol->moveTo(restingPlace_);
    }
}

void BaseSymbolAnimator::scaleUpDownAnim(Symbol& symbol) {
    symbol.moveTo(symbol.bounds().center());
    symbol.centerPivot();
    display::tween(pulse_, pulseSeconds).scale(symbol, pulseScale).repeat(display::Tween::forever).reverse();
}

void BaseSymbolAnimator::addMovieClip(Symbol& symbol, std::vector<display::Texture> frames) {
    clip_ = symbol.add<display::MovieClip>(std::move(frames));
    clip_->play();
    symbol.hideSymbolImage();
}

void Symbol::inject(mvc::Injector& injector) {
    animator_ = injector.create<BaseSymbolAnimator>();
}

} // namespace korvana::games

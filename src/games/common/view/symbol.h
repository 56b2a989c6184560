#pragma once

#include "platform/display/image.h"

#include <memory>
#include <vector>

namespace korvana::mvc {
class Injector;
}

namespace korvana::games {

class Symbol;

/// Plays the win animation of one reel cell: a pulse, or a looping clip for the symbols that a machine has one for.
class BaseSymbolAnimator {
public:
    virtual ~BaseSymbolAnimator() = default;

    /// An animation that is running is stopped first.
    void startWinAnimation(Symbol& symbol, int symbolId);
    /// Leaves the symbol as it was before the start; does nothing when nothing runs.
    void stopWinAnimation();

protected:
    /// The frames of a symbol's clip. A symbol without any pulses.
    virtual std::vector<display::Texture> getMovieClipTextures(int /*symbolId*/) const { return {}; }

private:
    void scaleUpDownAnim();
    void stopScaleUpDownAnim();
    void changePivotForAnimation();
    void resetPivotAndPosition();
    void addMovieClip(std::vector<display::Texture> frames);
    void removeMovieClip();

    Weak<Symbol> symbol_;
    Weak<display::MovieClip> clip_;
    display::Point restingPlace_;
    Activity pulse_;
};

/// One of a reel's sprites.
class Symbol : public display::Container {
public:
    /// Takes an animator of its own from the machine's context, which maps a class or a factory for it.
    void inject(mvc::Injector& injector);

    const display::Texture& texture() const { return image_.texture; }
    void updateTexture(const display::Texture& texture) { image_.texture = texture; }

    void animate(int symbolId) { animator_->startWinAnimation(*this, symbolId); }
    void stopSymbolAnimation() { animator_->stopWinAnimation(); }

    void hideSymbolImage() { image_.visible = false; }
    void showSymbolImage() { image_.visible = true; }

private:
    display::Image& image_ = add<display::Image>();
    std::shared_ptr<BaseSymbolAnimator> animator_ = std::make_shared<BaseSymbolAnimator>();
};

} // namespace korvana::games

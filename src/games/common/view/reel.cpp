#include "games/common/view/reel.h"

#include <cmath>

namespace korvana::games {

double spinTransition(double elapsed) {
    const double square = elapsed * elapsed;
    const double cube = square * elapsed;
    return -6.7 * cube * square + 16.95 * square * square - 16.1 * cube + 6.8 * square + 0.05 * elapsed;
}

Reel::Reel(Strip strip, int stop, double symbolSize, const SymbolTextures& textures)
    : strip_(std::move(strip)), stop_(stop), symbolSize_(symbolSize), textures_(textures) {
    for (Symbol*& sprite : sprites_)
        sprite = &add<Symbol>();
    updateSymbols();
    placeSprites(0);
}

void Reel::configureAnimation(double startTime, double totalTime, double speed) {
    startTime_ = startTime;
    totalTime_ = totalTime;
    stopsToTravel_ = static_cast<int>(std::floor(speed * totalTime + 0.5));
}

void Reel::reset() {
    currentTime_ = 0;
    symbolsWrapped_ = 0;
    started_ = completed_ = false;
}

void Reel::advanceTime(double seconds) {
    if (seconds == 0 || completed_)
        return;
    currentTime_ += seconds;
    if (!started_) {
        started_ = currentTime_ > startTime_;
        if (started_)
            currentTime_ -= startTime_;
        return;
    }
    // The curve ends a hair short of 1, so the end is not taken from it: the last wrap would be lost.
    completed_ = currentTime_ > totalTime_;
    const double travelled = stopsToTravel_ * (completed_ ? 1 : spinTransition(currentTime_ / totalTime_));
    while (symbolsWrapped_ < std::min(static_cast<int>(travelled), stopsToTravel_))
        wrapBottomToTop();
    placeSprites(travelled - symbolsWrapped_);
}

void Reel::wrapBottomToTop() {
    std::ranges::rotate(sprites_, sprites_.end() - 1);
    const int finalSlot = stopsToTravel_ - ++symbolsWrapped_;
    if (finalSlot < VISIBLE_LENGTH)
        show(0, idForSlot(finalSlot));
    else
        show(0, strip_[std::uniform_int_distribution<std::size_t>(0, strip_.size() - 1)(filler_)]);
}

void Reel::placeSprites(double offset) {
    for (int slot = 0; slot < VISIBLE_LENGTH; ++slot)
        spriteInSlot(slot).y = (slot + offset) * symbolSize_;
}

void Reel::updateSymbols() {
    for (int slot = 0; slot < VISIBLE_LENGTH; ++slot)
        show(slot, idForSlot(slot));
}

int Reel::idForSlot(int slot) const {
    const int length = static_cast<int>(strip_.size());
    return strip_[((stop_ + slot - REEL_VISIBLE_WINDOW_START) % length + length) % length];
}

void Reel::show(int slot, int symbolId) {
    const auto found = textures_.find(symbolId);
    spriteInSlot(slot).updateTexture(found == textures_.end() ? display::Texture() : found->second);
}

} // namespace korvana::games

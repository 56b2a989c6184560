/*
 * Simulates one reel's spin with six recycled sprites. Each tick turns the elapsed time into a
 * distance in stops, wraps a sprite to the top for each whole stop passed, and offsets the ring by
 * the fraction left. The last six wraps bring in the symbols of the final stop, so the stop must
 * be set before them, and a reset must come before each spin.
 */
#include "games/common/view/reel.h"

#include <cmath>

namespace korvana::games {

double Transitions::spinTransitionDevo(double time, double start, double distance, double duration) {
    const double u = time / duration;
    const double square = u * u;
    const double cube = square * u;
    return start + distance * (-6.7 * cube * square + 16.95 * square * square - 16.1 * cube + 6.8 * square + 0.05 * u);
}

Reel::Reel(Strip strip, int stop, double symbolSize, const SymbolTextures& textures)
    : reelStrip_(std::move(strip)), curStop_(stop), symbolSize_(symbolSize), symbolsTexture_(textures) {
    addSymbols();
}

void Reel::addSymbols() {
    for (Symbol*& sprite : symbols_)
        sprite = &add<Symbol>();
    updateSymbols();
    placeSprites(0);
}

void Reel::configureAnimation(double startTime, double totalTime, double speed) {
    startTime_ = startTime;
    totalTime_ = totalTime;
    // Rounded to whole stops, so that the reel comes to rest exactly on its rows: 25 stops a
    // second for 1.5 seconds make 38.
    stopsToTravel_ = static_cast<int>(std::floor(speed * totalTime + 0.5));
}

void Reel::reset() {
    currentTime_ = 0;
    symbolsWrapped_ = 0;
    isAnimationStarted_ = isAnimationCompleted_ = false;
}

void Reel::advanceTime(double seconds) {
    if (seconds == 0 || isAnimationCompleted_)
        return;
    currentTime_ += seconds;
    if (!isAnimationStarted_) {
        isAnimationStarted_ = currentTime_ > startTime_;
        // Time beyond the delay counts toward the travel: with a delay of 0.5, reaching 0.52
        // leaves 0.02.
        if (isAnimationStarted_)
            currentTime_ -= startTime_;
        return;
    }
    // The curve ends a hair short of 1, so the end is not taken from it: the last wrap would be lost.
    isAnimationCompleted_ = currentTime_ > totalTime_;
    const double travelled = isAnimationCompleted_
                                 ? stopsToTravel_
                                 : Transitions::spinTransitionDevo(currentTime_, 0, stopsToTravel_, totalTime_);
    // The curve runs slightly past its distance before it springs back; without the limit a long
    // spin could wrap once too often and push the final symbols down a row.
    adjustSymbolsTexture(std::min(static_cast<int>(travelled), stopsToTravel_));
    placeSprites(travelled - symbolsWrapped_);
}

void Reel::adjustSymbolsTexture(int distanceTravelledInStops) {
    std::uniform_int_distribution<std::size_t> anyStop(0, reelStrip_.size() - 1);
    while (symbolsWrapped_ < distanceTravelledInStops) {
        std::ranges::rotate(symbols_, symbols_.end() - 1);
        // The slot where this sprite will rest after the wraps still to come. Of 20 stops, wraps 1
        // to 14 bring random symbols and wraps 15 to 20 fill slots 5 to 0.
        const int finalSlot = stopsToTravel_ - ++symbolsWrapped_;
        show(0, finalSlot < VISIBLE_LENGTH ? idForSlot(finalSlot) : reelStrip_[anyStop(filler_)]);
    }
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
    const int length = static_cast<int>(reelStrip_.size());
    // Wraps around both ends of the strip, since a C++ remainder can be negative: stop 0, slot 0
    // and 30 symbols give -2 and then 28. The strip must not be empty.
    return reelStrip_[((curStop_ + slot - REEL_VISIBLE_WINDOW_START) % length + length) % length];
}

void Reel::show(int slot, int symbolId) {
    const auto found = symbolsTexture_.find(symbolId);
    spriteInSlot(slot).updateTexture(found == symbolsTexture_.end() ? display::Texture() : found->second);
}

} // namespace korvana::games

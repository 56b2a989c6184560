#pragma once

#include "games/common/rules/reels.h"
#include "games/common/view/symbol.h"

#include <array>
#include <map>
#include <random>

namespace korvana::games {

using SymbolTextures = std::map<int, display::Texture>;

struct Transitions {
    /// Where a reel is after `time` of its `duration`: a soft start, and a small spring back at the end.
    static double spinTransitionDevo(double time, double start, double distance, double duration);
};

/// One reel: a ring of six sprites that slides downward, of which those from the third place on are seen.
class Reel : public display::Container {
public:
    static constexpr int VISIBLE_LENGTH = 6;
    static constexpr int REEL_VISIBLE_WINDOW_START = 2;

    /// The textures must outlive the reel. An id that has none shows nothing.
    Reel(Strip strip, int stop, double symbolSize, const SymbolTextures& textures);

    /// Times are seconds, the speed is stops a second.
    void configureAnimation(double startTime, double totalTime, double speed);
    /// Makes the reel ready for a spin.
    void reset();
    void advanceTime(double seconds);
    bool isAnimationCompleted() const { return isAnimationCompleted_; }

    // These two redraw nothing.
    void updateReelStop(int stop) { curStop_ = stop; }
    void updateReelStrip(Strip strip) { reelStrip_ = std::move(strip); }
    /// Shows the strip at the stop, without moving.
    void updateSymbols();

    /// The sprite in a visible row of a reel that stands still.
    Symbol& symbolAt(int row) const { return spriteInSlot(row + REEL_VISIBLE_WINDOW_START); }
    void animateSymbol(int row) { symbolAt(row).animate(idForSlot(row + REEL_VISIBLE_WINDOW_START)); }

private:
    /// Slots count from the top of the ring.
    Symbol& spriteInSlot(int slot) const { return *symbols_[slot]; }
    int idForSlot(int slot) const;
    void show(int slot, int symbolId);
    void addSymbols();
    /// Takes the sprites that have left at the bottom to the top, where they get their next symbols.
    void adjustSymbolsTexture(int distanceTravelledInStops);
    void placeSprites(double offset);

    Strip reelStrip_;
    int curStop_;
    double symbolSize_;
    const SymbolTextures& symbolsTexture_;
    std::array<Symbol*, VISIBLE_LENGTH> symbols_{};
    /// For the symbols that fly past, which must never draw on the game's own generator.
    std::minstd_rand filler_{std::random_device{}()};

    double startTime_ = 0;
    double totalTime_ = 0;
    int stopsToTravel_ = 0;

    double currentTime_ = 0;
    int symbolsWrapped_ = 0;
    bool isAnimationStarted_ = false;
    bool isAnimationCompleted_ = false;
};

} // namespace korvana::games

#pragma once

#include "games/common/rules/reels.h"
#include "games/common/view/symbol.h"

#include <array>
#include <map>
#include <random>

namespace korvana::games {

using SymbolTextures = std::map<int, display::Texture>;

/// The share of its way that a reel has come at a share of its time: a soft start, and a small spring back at the end.
double spinTransition(double elapsed);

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
    bool isAnimationCompleted() const { return completed_; }
    int stopsToTravel() const { return stopsToTravel_; }

    // These two redraw nothing.
    void updateReelStop(int stop) { stop_ = stop; }
    void updateReelStrip(Strip strip) { strip_ = std::move(strip); }
    /// Shows the strip at the stop, without moving.
    void updateSymbols();

    /// The sprite in a visible row of a reel that stands still.
    Symbol& symbolAt(int row) const { return spriteInSlot(row + REEL_VISIBLE_WINDOW_START); }
    void animateSymbol(int row) { symbolAt(row).animate(idForSlot(row + REEL_VISIBLE_WINDOW_START)); }

private:
    /// Slots count from the top of the ring.
    Symbol& spriteInSlot(int slot) const { return *sprites_[slot]; }
    int idForSlot(int slot) const;
    void show(int slot, int symbolId);
    void wrapBottomToTop();
    void placeSprites(double offset);

    Strip strip_;
    int stop_;
    double symbolSize_;
    const SymbolTextures& textures_;
    std::array<Symbol*, VISIBLE_LENGTH> sprites_{};
    /// For the symbols that fly past, which must never draw on the game's own generator.
    std::minstd_rand filler_{std::random_device{}()};

    double startTime_ = 0;
    double totalTime_ = 0;
    int stopsToTravel_ = 0;

    double currentTime_ = 0;
    int symbolsWrapped_ = 0;
    bool started_ = false;
    bool completed_ = false;
};

} // namespace korvana::games

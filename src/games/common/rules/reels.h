#pragma once

#include <vector>

namespace korvana::games {

/// The symbol ids of one reel, from top to bottom; the first follows the last.
using Strip = std::vector<int>;
/// One strip per reel, from the left.
using OrderTable = std::vector<Strip>;
/// Per reel, the index in its strip of the symbol in the top visible row.
using Stops = std::vector<int>;
/// The visible symbol ids, as grid[reel][row]. A cell's index is reel x rows + row.
using Grid = std::vector<std::vector<int>>;

/// A visible cell; row 0 is the top one.
struct SymbolPosVO {
    int reelId = 0;
    int rowId = 0;

    bool operator==(const SymbolPosVO&) const = default;
};
using Cells = std::vector<SymbolPosVO>;

/// How a machine's reels turn. Times are in seconds.
struct SpinConfigVO {
    /// Symbol heights per second.
    double speed = 0;
    /// How long the first reel turns.
    double time = 0;
    /// Between the starts of two neighbouring reels.
    double reelsStartTimeDelay = 0;
    /// How much longer each next reel turns.
    double reelsStopTimeDelay = 0;
};

/// The symbols that a reel shows at a stop, from the top row.
std::vector<int> visibleSymbols(const Strip& strip, int stop, int rows);

/// The reel that turns wild for a series of free spins, on machines that have one.
constexpr int wildReelIndex(int reelsCount) {
    return reelsCount / 2;
}

/// The strip that stands in for a reel's own while it is wild.
Strip constructWildReel(int length);

} // namespace korvana::games

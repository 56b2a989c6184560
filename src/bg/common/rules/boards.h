#pragma once

#include <string_view>
#include <vector>

namespace korvana::core {
class IRandomNumberGenerator;
}

namespace korvana::bg {

class LayoutCheck;

/// What lies under a tile.
enum class TileType {
    Amount,     ///< `value` is added to the winnings
    Multiplier, ///< `value` multiplies the final win
    Pick,       ///< `value` picks are given back
    Map,        ///< leads to a further screen
    GameOver,
};

/// One covered tile of a board.
struct Tile {
    TileType valueType = TileType::Amount;
    double value = 0;

    bool operator==(const Tile&) const = default;
};

/// A board on which the player makes one pick, after which every tile is shown.
struct SinglePickRules {
    int tiles = 0;
    /// How many of the tiles end the game. All of them do when there are no more tiles than that.
    int gameOvers = 0;
    /// What the other tiles are drawn from; no entry stands on two tiles.
    std::vector<double> pool;
    TileType poolType = TileType::Amount;

    /// Throws a DataError that starts with `board` unless every tile can be filled.
    void checkBounds(std::string_view board) const;
    void checkLayout(const LayoutCheck& screen) const;

    std::vector<Tile> deal(core::IRandomNumberGenerator& random) const;

    double survivalChance() const;
    /// The mean value of a pick, in which a game over counts as 0.
    double meanValue() const;
};

/// The mean winnings of boards that are played one after another until a game over is picked.
double meanWinnings(const std::vector<SinglePickRules>& boards);

/// A board on which every pick costs one of a budget of picks, and some tiles give picks back.
struct PickBudgetRules {
    /// What a play of the board gives on average.
    struct Odds {
        double meanWinnings = 0;
        double mapChance = 0;
    };

    int tiles = 0;
    int initialPicks = 0;
    int extraPickTiles = 0;
    /// Each extra-pick tile draws its own value from this list.
    std::vector<int> picksValues;
    int mapTiles = 0;
    /// What the remaining tiles are drawn from; no entry stands on two tiles.
    std::vector<double> amounts;

    /// Throws a DataError that starts with `board` unless every tile can be filled and no play outlasts the tiles.
    void checkBounds(std::string_view board) const;
    void checkLayout(const LayoutCheck& screen) const;

    std::vector<Tile> deal(core::IRandomNumberGenerator& random) const;

    int amountTiles() const { return tiles - extraPickTiles - mapTiles; }
    Odds odds() const;
};

} // namespace korvana::bg

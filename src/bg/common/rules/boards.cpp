/*
 * Deals the two kinds of board and works out what they pay on average. checkBounds() has to pass
 * before a board is dealt or its odds are asked for, since the other methods rely on its limits.
 * Dealing draws the valued tiles, fills up with the remaining type and then shuffles. The averages
 * are calculated from the same fields, without dealing.
 */
#include "bg/common/rules/boards.h"

#include "bg/common/rules/game_data_parser.h"
#include "bg/common/rules/layout_check.h"
#include "bg/common/rules/ui_names.h"
#include "core/interfaces/random_number_generator.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

namespace korvana::bg {

namespace {

double mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// Draws `count` entries of the pool without putting any back.
std::vector<Tile> draw(const std::vector<double>& pool, int count, TileType type,
                       core::IRandomNumberGenerator& random) {
    // The whole pool is shuffled and its first entries are taken, so an amount comes up twice only
    // if the pool lists it twice. A count of 0 or less gives no tiles.
    const std::vector<double> shuffled = random.randomizeArray(pool);
    std::vector<Tile> tiles;
    for (int index = 0; index < count; ++index)
        tiles.push_back({type, shuffled.at(index)});
    return tiles;
}

/// Weighs every way in which a budget of picks can be spent. Which amount lies where does not steer a play, so it is
/// enough to follow how many tiles of each type are still covered.
class BudgetWalk {
public:
    struct Outlook {
        double amountsPicked = 0;
        double mapChance = 0;
    };

    explicit BudgetWalk(const std::vector<int>& picksValues) : picksValues_(picksValues) {}

    // Returns the expected number of amount tiles and the chance of a map for the picks that are
    // left. With 1 pick on 2 amounts, 1 extra worth 1 pick and 1 map, the amounts give 2/4 and the
    // map 1/4. The extra, at weight 1/4, leads to a pick among three tiles and adds 1/4 of 2/3 and
    // of 1/3. The sums are 2/3 of an amount and a map chance of 1/3.
    Outlook from(int picks, int amounts, int extras, int maps) {
        if (picks == 0)
            return {};
        const std::array state{picks, amounts, extras, maps};
        // Different orders of picks lead to the same counts, so each state is worked out once and
        // then looked up.
        if (const auto known = known_.find(state); known != known_.end())
            return known->second;

        Outlook sum;
        const auto add = [&sum, covered = amounts + extras + maps](double tiles, const Outlook& outlook) {
            sum.amountsPicked += outlook.amountsPicked * tiles / covered;
            sum.mapChance += outlook.mapChance * tiles / covered;
        };
        if (amounts > 0) {
            const Outlook rest = from(picks - 1, amounts - 1, extras, maps);
            add(amounts, {rest.amountsPicked + 1, rest.mapChance});
        }
        // Once a map is found its chance is 1, whatever follows, but the remaining picks still
        // count towards the amounts.
        if (maps > 0)
            add(maps, {from(picks - 1, amounts, extras, maps - 1).amountsPicked, 1});
        // A tile's values are equally likely, so the weight of the extras is split among them: 2
        // extras with 4 values give each value a weight of 0.5.
        if (extras > 0) {
            for (const int value : picksValues_)
                add(extras / static_cast<double>(picksValues_.size()),
                    from(picks - 1 + value, amounts, extras - 1, maps));
        }
        return known_[state] = sum;
    }

private:
    const std::vector<int>& picksValues_;
    std::map<std::array<int, 4>, Outlook> known_;
};

} // namespace

void SinglePickRules::checkBounds(std::string_view board) const {
    require(tiles >= 2, board, "needs at least two tiles");
    require(std::ssize(pool) >= tiles - gameOvers, board, "has fewer values than tiles to fill");
}

void SinglePickRules::checkLayout(const LayoutCheck& screen) const {
    screen.labelledTiles(tiles);
    if (poolType == TileType::Amount)
        screen.textField(UINames::WINNINGS_LABEL);
    if (gameOvers > 0)
        screen.addOn(UINames::GAME_OVER_LABEL_STYLING);
}

// With 5 tiles and 2 game overs, 3 values are drawn and resize() adds the 2 game overs. If there
// are more game overs than tiles, nothing is drawn and the whole board ends the game.
std::vector<Tile> SinglePickRules::deal(core::IRandomNumberGenerator& random) const {
    std::vector<Tile> board = draw(pool, tiles - gameOvers, poolType, random);
    board.resize(tiles, {TileType::GameOver});
    return random.randomizeArray(board);
}

// 12 tiles with 3 game overs give 0.75. The lower limit of 0 covers boards with more game overs
// than tiles.
double SinglePickRules::survivalChance() const {
    return std::max(tiles - gameOvers, 0) / static_cast<double>(tiles);
}

double SinglePickRules::meanValue() const {
    return survivalChance() * mean(pool);
}

double meanWinnings(const std::vector<SinglePickRules>& boards) {
    double winnings = 0;
    double reached = 1;
    for (const SinglePickRules& board : boards) {
        // A board counts only as far as it is reached, so its own survival chance is applied after
        // its value. Boards worth 75 and 40, the first survived with 0.75, give 75 + 0.75 * 40 =
        // 105.
        winnings += reached * board.meanValue();
        reached *= board.survivalChance();
    }
    return winnings;
}

void PickBudgetRules::checkBounds(std::string_view board) const {
    require(initialPicks >= 1, board, "needs at least one pick to start with");
    require(amountTiles() >= 0, board, "has more extra picks and maps than tiles");
    require(std::ssize(amounts) >= amountTiles(), board, "has fewer values than tiles to fill");
    require(extraPickTiles == 0 || !picksValues.empty(), board, "has no values for its extra picks");
    // The worst case is that each extra tile gives the largest value: 3 picks and 2 extras of at
    // most 2 need 3 + 2 * 2 = 7 tiles. The check above has already refused an empty list, which
    // has no maximum.
    const int mostGivenBack = extraPickTiles == 0 ? 0 : extraPickTiles * std::ranges::max(picksValues);
    require(initialPicks + mostGivenBack <= tiles, board, "can run out of tiles while picks are left");
}

void PickBudgetRules::checkLayout(const LayoutCheck& screen) const {
    screen.labelledTiles(tiles);
    screen.textField(UINames::CURRENT_PICKS_VALUE);
    screen.textField(UINames::WIN_AMOUNT_VALUE);
    if (mapTiles > 0)
        screen.addOn(UINames::TREASURE_MAP).isHiddenOverlay();
}

std::vector<Tile> PickBudgetRules::deal(core::IRandomNumberGenerator& random) const {
    std::vector<Tile> board = draw(amounts, amountTiles(), TileType::Amount, random);
    for (int extra = 0; extra < extraPickTiles; ++extra) {
        const int picks = picksValues.at(random.getRandomInt(0, static_cast<int>(picksValues.size())));
        board.push_back({TileType::Pick, static_cast<double>(picks)});
    }
    // Amounts and extras have left exactly mapTiles places open, and resize() fills them with
    // maps.
    board.resize(tiles, {TileType::Map});
    return random.randomizeArray(board);
}

PickBudgetRules::Odds PickBudgetRules::odds() const {
    const auto outlook = BudgetWalk(picksValues).from(initialPicks, amountTiles(), extraPickTiles, mapTiles);
    // Amounts are placed at random, so the expected count times the mean of the list is the
    // expected win.
    return {outlook.amountsPicked * mean(amounts), outlook.mapChance};
}

} // namespace korvana::bg

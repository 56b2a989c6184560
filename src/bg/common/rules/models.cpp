/*
 * Holds the state of a play: BoardModel keeps the dealt tiles and spends picks on them, and the
 * shared GameModel gathers what they bring. A deal has to come first, as it fills the tiles and
 * the pick count that pick() works on. Changes go out as events, and scoreAt() turns the winnings
 * into coins.
 */
#include "bg/common/rules/models.h"

#include "core/interfaces/random_number_generator.h"
#include "platform/base/numbers.h"
#include "platform/mvc/injector.h"

#include <fmt/format.h>

namespace korvana::bg {

namespace {

std::string describeTile(const Tile& tile) {
    switch (tile.valueType) {
    case TileType::Amount:
        return fmt::format("{}", tile.value);
    case TileType::Multiplier:
        return fmt::format("x{}", tile.value);
    case TileType::Pick:
        return fmt::format("+{}", tile.value);
    case TileType::Map:
        return "map";
    case TileType::GameOver:
        break;
    }
    return "over";
}

} // namespace

// A missing multiplier is written as the factor 1, so the printed sum still holds.
std::string describe(const ScoreVO& score) {
    return fmt::format("{} x {} x {} = {}", score.baseWin, score.betPerLine, score.multiplier.value_or(1),
                       score.finalWin);
}

std::string describe(const BoardVO& board) {
    std::string words = fmt::format("screen {}:", board.screenId);
    for (const Tile& tile : board.tiles)
        words += ' ' + describeTile(tile);
    return words;
}

// Sends the new total and not the amount added: 10 in hand and 5 more sends 15.
void GameModel::addToWinnings(double amount) {
    winnings_ += amount;
    dispatch(winningsUpdated_, winnings_);
}

// Winnings of 12 at a bet of 5 with a multiplier of 3 give 180. Without a multiplier they give 60,
// and the field stays empty so that a screen can leave the factor out.
ScoreVO GameModel::scoreAt(double betPerLine) const {
    return {winnings_, betPerLine, selectedMultiplier, winnings_ * betPerLine * selectedMultiplier.value_or(1)};
}

BoardModel::BoardModel(mvc::Injector& injector)
    : game_(injector.get<GameModel>()), random_(injector.get<core::IRandomNumberGenerator>()) {}

// With the budget flag off, spending the one pick sends no PICKS_UPDATED.
BoardVO BoardModel::deal(const SinglePickRules& rules, int screenId) {
    hasBudget_ = false;
    return start(rules.deal(random_), 1, screenId);
}

BoardVO BoardModel::deal(const PickBudgetRules& rules, int screenId) {
    hasBudget_ = true;
    isTreasureMapFound_ = false;
    return start(rules.deal(random_), rules.initialPicks, screenId);
}

BoardVO BoardModel::start(std::vector<Tile> tiles, int picks, int screenId) {
    objectWinnings_ = std::move(tiles);
    currentPicks_ = picks;
    screenId_ = screenId;
    return {screenId, objectWinnings_, picks, game_.winnings()};
}

void BoardModel::setCurrentPicks(int picks) {
    currentPicks_ = picks;
    if (hasBudget_)
        dispatch(DataEventType::PICKS_UPDATED, picks);
}

void BoardModel::pick(int index) {
    if (areNoPicksLeft())
        return;
    // at() throws for an index outside the board, before a pick has been spent.
    const Tile tile = objectWinnings_.at(index);
    // The pick is paid before the tile takes effect. With 1 pick left, a "+2" tile sends 0 and
    // then 2.
    setCurrentPicks(currentPicks_ - 1);

    switch (tile.valueType) {
    case TileType::Amount:
        game_.addToWinnings(tile.value);
        break;
    case TileType::Multiplier:
        // Replaces an earlier multiplier and does not multiply by it.
        game_.selectedMultiplier = tile.value;
        break;
    case TileType::Pick:
        setCurrentPicks(currentPicks_ + toInt32(tile.value));
        break;
    case TileType::Map:
        isTreasureMapFound_ = true;
        break;
    case TileType::GameOver:
        isGameOverPicked_ = true;
        break;
    }
}

} // namespace korvana::bg

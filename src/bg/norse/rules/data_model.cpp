/*
 * Builds the board of a world from two halves, the world's object count and the visit's amounts
 * and game overs, and averages the pay over all orders of play.
 */
#include "bg/norse/rules/data_model.h"

#include "bg/common/rules/ui_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace korvana::bg::norse {

DataModel::DataModel(const GameDataParser& gameplay) : worldObjectsCount_(gameplay["gameObjects"].counts()) {
    // The upper limit matters because world ids index WORLD_NAMES.
    gameplay["gameObjects"].require(totalWorldsCount() >= 1 && worldObjectsCount_.size() <= WORLD_NAMES.size(),
                                    "must name one to five worlds");
    for (int visit = 0; visit < totalWorldsCount(); ++visit) {
        visits_.push_back({
            .gameOvers = gameplay["gameOverCounts"][visit].count(),
            .pool = gameplay["winnings"][visit].amounts(),
        });
        // The player is free to choose the order, so each world can fall on each visit. Five
        // worlds give 25 boards to check.
        for (int worldId = 0; worldId < totalWorldsCount(); ++worldId)
            boardFor(worldId, visit).checkBounds(fmt::format("world {} on visit {}", worldId, visit));
    }
}

SinglePickRules DataModel::boardFor(int worldId, int worldVisits) const {
    // A copy, so setting the tiles leaves the stored visit as it is.
    SinglePickRules board = visits_.at(worldVisits);
    board.tiles = worldObjectsCount_.at(worldId);
    return board;
}

void DataModel::checkLayout(const LayoutCheck& layout) const {
    const LayoutCheck map = layout.member(UINames::MASTER_VIEW_ROOT);
    map.textField(UINames::WINNINGS_LABEL);
    for (int worldId = 0; worldId < totalWorldsCount(); ++worldId) {
        map.button(WORLD_NAMES[worldId].button);
        for (int visit = 0; visit < totalWorldsCount(); ++visit)
            boardFor(worldId, visit).checkLayout(layout.member(WORLD_NAMES[worldId].screen));
    }
}

double DataModel::meanPay() const {
    std::vector<int> route(worldObjectsCount_.size());
    // Ascending order is the first permutation, and starting there is what lets the loop reach all
    // of them.
    std::iota(route.begin(), route.end(), 0);

    double sum = 0;
    int routes = 0;
    do {
        std::vector<SinglePickRules> boards;
        for (int visit = 0; visit < totalWorldsCount(); ++visit)
            boards.push_back(boardFor(route[visit], visit));
        sum += meanWinnings(boards);
        // Three worlds give 6 routes and five give 120, each with equal weight in the mean.
        ++routes;
    } while (std::ranges::next_permutation(route).found);
    return sum / routes;
}

} // namespace korvana::bg::norse

/*
 * Reads the farm's boards from the game data, checks their bounds, and derives the mean pay from
 * them.
 */
#include "bg/farm/rules/data_model.h"

#include "bg/common/rules/ui_names.h"

#include <algorithm>

namespace korvana::bg::farm {

DataModel::DataModel(const GameDataParser& gameplay) : screensOrder(gameplay["productScreensOrder"].counts()) {
    trucks.pool = gameplay["multiplierValues"].numbers();
    trucks.poolType = TileType::Multiplier;
    // Never more trucks than multipliers: a choice count of 5 with 3 values gives 3 tiles.
    trucks.tiles = std::min(gameplay["multiplierChoiceCount"].count(), static_cast<int>(trucks.pool.size()));
    trucks.checkBounds("the multiplier screen");

    gameplay["productScreensOrder"].require(!screensOrder.empty(), "names no product");
    // The data is indexed by product id, while products is filled in order of play, so products[i]
    // belongs to screensOrder[i].
    for (const int productId : screensOrder) {
        products.push_back({
            .tiles = gameplay["gameObjects"][productId].count(),
            .gameOvers = gameplay["gameOverCounts"][productId].count(),
            .pool = gameplay["winnings"][productId].amounts(),
        });
        products.back().checkBounds(numbered("product ", productId));
    }
}

void DataModel::checkLayout(const LayoutCheck& layout) const {
    trucks.checkLayout(layout.member(MULTIPLIER_VIEW_ROOT));
    for (std::size_t turn = 0; turn < products.size(); ++turn)
        products[turn].checkLayout(layout.member(numbered(PRODUCTS_SCREEN_PREFIX, screensOrder[turn])));
}

// The one multiplier applies to the whole sum of the product picks, so the two means are
// multiplied.
double DataModel::meanPay() const {
    return meanWinnings(products) * trucks.meanValue();
}

} // namespace korvana::bg::farm

/*
 * Builds the pirates' rules from the game data, checks their bounds and layout, and works out the
 * average pay. The constructor fills the lands and the one treasure that they share; the other
 * methods only read them. A land's pay depends on the treasure too, because a map leads there.
 */
#include "bg/pirates/rules/data_model.h"

#include "bg/common/rules/ui_names.h"

namespace korvana::bg::pirates {

DataModel::DataModel(const GameDataParser& gameplay) {
    const GameDataParser tileCounts = gameplay["landScreensObjects"];
    tileCounts.require(tileCounts.size() > 0, "names no land");
    // The lists are parallel: landId picks the same land in each, and the tile counts alone decide
    // how many lands there are.
    for (int landId = 0; landId < tileCounts.size(); ++landId) {
        lands.push_back({
            .tiles = tileCounts[landId].count(),
            .initialPicks = gameplay["initialPicksCount"][landId].count(),
            .extraPickTiles = gameplay["hiddenPicksCount"][landId].count(),
            .picksValues = gameplay["picksValues"][landId].counts(),
            .mapTiles = gameplay["mapObjectsCount"][landId].count(),
            .amounts = gameplay["landScreensWinnings"][landId].amounts(),
        });
        lands.back().checkBounds(numbered("land ", landId));
    }

    treasure = {
        .tiles = gameplay["treasureScreenObjects"].count(),
        .pool = gameplay["treasureScreenWinnings"].amounts(),
    };
    treasure.checkBounds("the treasure screen");
}

void DataModel::checkLayout(const LayoutCheck& layout) const {
    for (int landId = 0; landId < totalLands(); ++landId) {
        layout.member(UINames::MASTER_VIEW_ROOT).button(numbered(MASTER_VIEW_LAND_SELECTOR_PREFIX, landId));
        lands[landId].checkLayout(layout.member(numbered(LAND_VIEW_ROOT_PREFIX, landId)));
    }
    treasure.checkLayout(layout.member(TREASURE_VIEW_ROOT));
}

// With mean winnings of 30, a map chance of 0.2 and a mean treasure of 50, a land pays 30 + 0.2 *
// 50 = 40.
double DataModel::meanPayOn(const PickBudgetRules& land) const {
    const PickBudgetRules::Odds odds = land.odds();
    return odds.meanWinnings + odds.mapChance * treasure.meanValue();
}

double DataModel::meanPay() const {
    double sum = 0;
    for (const PickBudgetRules& land : lands)
        sum += meanPayOn(land);
    // Lands weigh the same whatever their odds. The constructor requires at least one, so this
    // does not become 0 / 0.
    return sum / totalLands();
}

} // namespace korvana::bg::pirates

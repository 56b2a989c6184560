/*
 * Holds the reel strips and the stops, and derives the visible grid from them on demand. The base
 * strips stay as initialised while the active ones can be replaced during play.
 */
#include "games/common/model/reel_model.h"

#include "games/common/events/game_events.h"
#include "platform/mvc/injector.h"

namespace korvana::games {

ReelModel::ReelModel(mvc::Injector& injector) : random_(injector.get<core::IRandomNumberGenerator>()) {}

void ReelModel::initOrderTable(OrderTable strips) {
    // Copied before the move empties the argument. Nothing is announced here, unlike in an update.
    activeStrips_ = strips;
    baseStrips_ = std::move(strips);
}

void ReelModel::updateActiveOrderTable(OrderTable strips) {
    activeStrips_ = strips;
    dispatch(OrderTableEventType::UPDATED, strips);
}

void ReelModel::updateReelAt(int reel, Strip strip) {
    // Works on a copy, so a reel out of range throws before the active strips change.
    OrderTable strips = activeStrips_;
    strips.at(reel) = std::move(strip);
    updateActiveOrderTable(std::move(strips));
}

void ReelModel::generateNewReelStops() {
    // Writes by index, so the stops must already have a place for each reel.
    for (int reel = 0; reel < reelsCount(); ++reel)
        stops_[reel] = random_.getRandomInt(0, getStopCount(reel));
}

Grid ReelModel::getVisibleSymbols() const {
    Grid grid(reelsCount());
    // The grid is indexed by reel first, then by row, as the pay-line lookup expects.
    for (int reel = 0; reel < reelsCount(); ++reel)
        grid[reel] = visibleSymbols(activeStrips_[reel], stops_[reel], rowsCount_);
    return grid;
}

Cells ReelModel::buildSymbolPosFromIndexes(const std::vector<int>& indexes) const {
    Cells cells;
    for (const int index : indexes)
        cells.push_back(getSymbolPosForIndex(index));
    return cells;
}

} // namespace korvana::games

#pragma once

#include "core/interfaces/random_number_generator.h"
#include "games/common/rules/reels.h"
#include "platform/mvc/actor.h"

namespace korvana::games {

/// The strips as the game data gives them and as they are in play, and the stops of the last draw.
class ReelModel : public mvc::Actor {
public:
    explicit ReelModel(mvc::Injector& injector);

    void initOrderTable(OrderTable strips);
    void initReelsCount(int count) { stops_.assign(count, 0); }
    void initRowsCount(int count) { rowsCount_ = count; }

    int reelsCount() const { return static_cast<int>(stops_.size()); }
    int rowsCount() const { return rowsCount_; }

    const OrderTable& orderTable() const { return baseStrips_; }
    const OrderTable& activeOrderTable() const { return activeStrips_; }
    /// The length of a reel's strip in play.
    int getStopCount(int reel) const { return static_cast<int>(activeStrips_.at(reel).size()); }

    /// These three announce the strips in play.
    void updateActiveOrderTable(OrderTable strips);
    void updateReelAt(int reel, Strip strip);
    void resetActiveOrderTable() { updateActiveOrderTable(baseStrips_); }

    /// The engine's only use of the random number generator.
    void generateNewReelStops();
    const Stops& currentStops() const { return stops_; }
    void setCurrentStops(Stops stops) { stops_ = std::move(stops); }
    Grid getVisibleSymbols() const;

    SymbolPosVO getSymbolPosForIndex(int index) const { return {index / rowsCount_, index % rowsCount_}; }
    Cells buildSymbolPosFromIndexes(const std::vector<int>& indexes) const;

private:
    core::IRandomNumberGenerator& random_;
    OrderTable baseStrips_;
    OrderTable activeStrips_;
    Stops stops_;
    int rowsCount_ = 0;
};

} // namespace korvana::games

#pragma once

#include "core/vos/game_vos.h"
#include "games/common/rules/hit_conditions.h"
#include "games/common/rules/reels.h"
#include "platform/base/point.h"

#include <string>
#include <vector>

/// What the engine's events carry to its views.
namespace korvana::games {

/// The stage position of the top-left corner of every visible cell, by cell index.
using FrameData = std::vector<Point>;

/// What the reels view is built from.
struct ReelsViewDataVO {
    OrderTable orderTable;
    int rowsCount = 0;
    Stops reelsStop;
    /// The ids of the pay table.
    std::vector<int> uniqueSymbols;
    SpinConfigVO spinConfig;
};

/// What the pay-lines view is built from.
struct LinesViewDataVO {
    int activeLines = 0;
    std::vector<core::PayLineVO> payLinesConfig;
    FrameData frameData;
};

struct WinVO {
    double winAmount = 0;
};

/// The multiplier symbols that won, and the multiple of the total bet that they pay.
struct ScatterMultVO {
    Cells matchedSymbols;
    double multiplier = 0;
};

/// Words for the trace.
std::string describe(const SymbolPosVO& cell);
std::string describe(const LineMatchVO& match);
std::string describe(const WinVO& win);
std::string describe(const ScatterMultVO& win);

} // namespace korvana::games

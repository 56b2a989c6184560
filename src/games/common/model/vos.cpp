#include "games/common/model/vos.h"

#include <fmt/format.h>

namespace korvana::games {

std::string describe(const SymbolPosVO& cell) {
    return fmt::format("{}:{}", cell.reelId, cell.rowId);
}

std::string describe(const LineMatchVO& match) {
    return fmt::format("line {} pays {} for {}", match.lineIndex, match.multiplier, match.matchedSymbols.size());
}

std::string describe(const WinVO& win) {
    return fmt::format("{}", win.winAmount);
}

std::string describe(const ScatterMultVO& win) {
    return fmt::format("x{}", win.multiplier);
}

} // namespace korvana::games

/*
 * Turns evaluation results into amounts, pop-up choices and trace text, with no state of its own.
 */
#include "games/common/model/vos.h"

#include "platform/base/numbers.h"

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

double lineWin(const LineMatchVO& match, double betPerLine) {
    return betPerLine * match.multiplier;
}

bool isFiveOfAKind(const LineMatchVO& match) {
    return match.matchedSymbols.size() == fiveOfAKindCells;
}

int gridPay(const ReelsMatchVO& match) {
    // matchGrid fills totalValue just for a paying result, and value() throws when it is empty.
    return toInt32(match.totalValue.value());
}

GreatWin greatWinFor(double totalWin, double totalBet) {
    constexpr double bigWinRatio = 3;
    constexpr double megaWinRatio = 7;
    const double ratio = totalWin / totalBet;
    // Mega is tested first because such a ratio passes the big test too. On a total bet of 10, a
    // win of 70 is mega, 30 is big and 29 is neither.
    return ratio >= megaWinRatio ? GreatWin::Mega : ratio >= bigWinRatio ? GreatWin::Big : GreatWin::None;
}

std::string describe(const WinForecastVO& forecast) {
    // Indexed by GreatWin, so the order has to follow the enum: None, Big, Mega.
    static constexpr const char* great[] = {"", "big win", "mega win"};
    return fmt::format("{}{}{}", forecast.fiveOfAKind ? "five of a kind" : "",
                       forecast.fiveOfAKind && forecast.greatWin != GreatWin::None ? ", " : "",
                       great[static_cast<int>(forecast.greatWin)]);
}

std::string describe(const ScatterMultVO& win) {
    return fmt::format("x{}", win.multiplier);
}

} // namespace korvana::games

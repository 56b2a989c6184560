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

/// A paid line of so many cells shows the five-of-a-kind pop-up.
constexpr std::size_t fiveOfAKindCells = 5;

/// What the results of the evaluation come to, as the actions pay them and the forecast foresees them.
/// A paid line's win in coins.
double lineWin(const LineMatchVO& match, double betPerLine);
bool isFiveOfAKind(const LineMatchVO& match);
/// A paying grid result's free spins, for the scatters, or multiple of the total bet, for the multiplier symbols.
int gridPay(const ReelsMatchVO& match);

/// Which of the two pop-ups of a great win a spin's total calls for.
enum class GreatWin { None, Big, Mega };

/// A win of three times the spin's total bet and more is big, of seven times and more mega.
GreatWin greatWinFor(double totalWin, double totalBet);

/// What a spin's stops call for of the win sequence's pop-ups, known as its reels start, so that their pictures can be
/// made ready while the reels spin. A bonus game's total is not known then, so a win that only it makes great is not
/// foreseen.
struct WinForecastVO {
    bool fiveOfAKind = false;
    GreatWin greatWin = GreatWin::None;

    bool operator==(const WinForecastVO&) const = default;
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
std::string describe(const WinForecastVO& forecast);
std::string describe(const ScatterMultVO& win);

} // namespace korvana::games

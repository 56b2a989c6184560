#pragma once

#include "games/common/rules/hit_rules.h"
#include "games/common/rules/pay_table.h"
#include "games/common/rules/reels.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace korvana::games {

/// What one condition found on one pay line.
struct LineMatchVO {
    int lineIndex = 0;
    bool isPayableMatch = false;
    /// The reels of the matched cells, in the order in which they were read.
    std::vector<int> matchedSymbols;
    /// The pay, times the x-wild's factor where that applies.
    double multiplier = 0;
    /// The symbol that is paid. A bonus line has none.
    std::optional<int> winningSymbolId;
};
using LineMatches = std::vector<LineMatchVO>;

/// What one condition found on the whole grid.
struct ReelsMatchVO {
    bool isPayableMatch = false;
    /// Cell indexes, ascending.
    std::vector<int> matchedSymbols;
    std::optional<double> totalValue;
};

/// A row of the table of conditions: everything in which one of them differs from the others.
struct HitCondition {
    enum class Reads {
        /// Consecutive cells of a line, from one of its ends.
        Run,
        /// The symbol anywhere on a line.
        Line,
        /// The symbol anywhere on the reels.
        Reels,
    };
    /// The part that a wild, or an x-wild, plays in a run of another symbol.
    enum class Substitute { No, Required };

    Event<> event;
    Reads reads = Reads::Run;
    /// The symbol that pays; without one, the first ordinary symbol of the line.
    std::optional<int> symbol;
    Substitute wild = Substitute::No;
    /// An x-wild that stands in for another symbol also multiplies the pay.
    Substitute xWild = Substitute::No;
    bool fromLastReel = false;
    /// The rule that a machine needs for this condition; null when every machine has it.
    bool MachineRules::*needs = nullptr;

    bool isMappedBy(const MachineRules& rules) const { return !needs || rules.*needs; }
};

/// A row of the table of actions.
struct HitAction {
    Event<std::string_view> event;
    /// Whether it takes the one result of a grid condition, or else a result per line.
    bool readsGrid = false;
    bool MachineRules::*needs = nullptr;

    bool isMappedBy(const MachineRules& rules) const { return !needs || rules.*needs; }
};

/// All thirteen conditions.
std::span<const HitCondition> hitConditions();

/// Null for a string that names none.
const HitCondition* findHitCondition(const EventType& event);
const HitAction* findHitAction(const EventType& event);

/// Reads the symbols under one pay line, given from the first reel, by a condition that reads a run or a line.
LineMatchVO matchLine(const HitCondition& condition, std::span<const int> symbols, const PaytableModel& payTable,
                      int lineIndex = 0);

/// Reads the visible grid by a grid condition.
ReelsMatchVO matchGrid(const HitCondition& condition, const Grid& grid, const PaytableModel& payTable);

/// One of the results that compete for a line, under the alias by which the arbitration names its condition.
struct Rival {
    int alias = 0;
    LineMatchVO* match = nullptr;
};

/// The "Max" rule for one line, given the rivals in the order of the targets: the best payable one keeps its alias,
/// the earliest among equals, and the results of every other alias become unpayable. It goes by alias, so a condition
/// that a second alias names loses to itself.
void keepBestMatch(std::span<const Rival> rivals);

} // namespace korvana::games

/*
 * Decides what a line or the whole grid wins under one hit condition. Each condition is a row of a
 * constant table that says what to read, which symbol pays and which wilds must take part; an
 * event is resolved to its row, and the row is passed to matchLine or matchGrid. Lines are matched
 * either as an unbroken run from one end or by counting a symbol wherever it stands. Where several
 * conditions compete for a line, keepBestMatch then strikes out the weaker rivals. The matchers
 * keep no state between calls.
 */
#include "games/common/rules/hit_conditions.h"

#include <algorithm>

namespace korvana::games {
namespace {

using Cond = HitCondEventType;
using Id = DataConstants;
using enum HitCondition::Reads;
using enum HitCondition::Substitute;

// Stands in the symbol column for a condition without a fixed symbol: the first normal symbol met
// on the line is the one that pays.
constexpr std::nullopt_t firstNormal = std::nullopt;

// clang-format off
constexpr HitCondition conditions[] = {
    // string                    reads  paying symbol      wild      x-wild    from the right
    {Cond::NORMAL,               Run,   firstNormal,       No,       No},
    {Cond::WILD,                 Run,   Id::WILD_ID,       No,       No},
    {Cond::NORMAL_WITH_WILD,     Run,   firstNormal,       Required, No},
    {Cond::REV_NORMAL,           Run,   firstNormal,       No,       No,       true,  &MachineRules::bothDirections},
    {Cond::REV_WILD,             Run,   Id::WILD_ID,       No,       No,       true,  &MachineRules::bothDirections},
    {Cond::REV_NORMAL_WITH_WILD, Run,   firstNormal,       Required, No,       true,  &MachineRules::bothDirections},
    {Cond::XWILD,                Run,   Id::XWILD_ID,      No,       No,       false, &MachineRules::xWild},
    {Cond::NORMAL_WITH_XWILD,    Run,   firstNormal,       No,       Required, false, &MachineRules::xWild},
    {Cond::SUBS_WILD_WITH_XWILD, Run,   firstNormal,       Required, Required, false, &MachineRules::xWild},
    {Cond::PAY_WILD_WITH_XWILD,  Run,   Id::WILD_ID,       No,       Required, false, &MachineRules::xWild},
    {Cond::BONUS,                Line,  Id::BONUS_ID,      No,       No,       false, &MachineRules::bonusGame},
    {Cond::SCATTER,              Reels, Id::SCATTER_ID},
    {Cond::MULTIPLIER,           Reels, Id::MULTIPLIER_ID, No,       No,       false, &MachineRules::scatterMultiplier},
};
// clang-format on

constexpr HitAction actions[] = {
    {HitActionEventType::ADD_MULTIPLIER, false},
    {HitActionEventType::LAUNCH_MINI_GAME, false, &MachineRules::bonusGame},
    {HitActionEventType::FREE_SPINS, true},
    {HitActionEventType::SCATTER_MULTIPLIER, true, &MachineRules::scatterMultiplier},
};

template <class Row, std::size_t size>
const Row* findRow(const Row (&table)[size], const EventType& event) {
    const Row* row = std::ranges::find_if(table, [&](const Row& candidate) { return event == candidate.event; });
    return row == std::end(table) ? nullptr : row;
}

/// The reel of the cell that a run visits at the given step.
int reelAt(const HitCondition& condition, std::span<const int> symbols, int step) {
    // On five reels from the right, steps 0, 1 and 2 visit reels 4, 3 and 2.
    return condition.fromLastReel ? static_cast<int>(symbols.size()) - 1 - step : step;
}

/// The paying symbol is sought over the whole line, so it need not stand inside the run.
std::optional<int> findPayingSymbol(const HitCondition& condition, std::span<const int> symbols) {
    for (int step = 0; step < std::ssize(symbols); ++step) {
        const int symbol = symbols[reelAt(condition, symbols, step)];
        if (condition.symbol ? symbol == *condition.symbol : isNormalSymbol(symbol))
            return symbol;
    }
    return std::nullopt;
}

void matchRun(const HitCondition& condition, std::span<const int> symbols, const PaytableModel& payTable,
              LineMatchVO& match) {
    // With normal symbols A and B on the line wild, wild, A, A, B, NORMAL_WITH_WILD finds A and
    // runs over four cells. NORMAL finds A too, but its run stops at the first wild with length 0.
    const std::optional<int> paying = findPayingSymbol(condition, symbols);
    if (!paying)
        return;

    // A required wild has to show up inside the run. So A, A, A, B, B can pay under NORMAL but not
    // under NORMAL_WITH_WILD, and one run is not paid by both.
    bool lacksWild = condition.wild == Required;
    bool lacksXWild = condition.xWild == Required;
    int length = 0;
    for (; length < std::ssize(symbols); ++length) {
        const int symbol = symbols[reelAt(condition, symbols, length)];
        // A wild that is not Required falls through to the last test, where it extends the run if
        // it is itself the paying symbol, as under WILD, and otherwise ends it.
        if (symbol == Id::WILD_ID && condition.wild == Required)
            lacksWild = false;
        else if (symbol == Id::XWILD_ID && condition.xWild == Required)
            lacksXWild = false;
        else if (symbol != *paying)
            break;
    }

    // Filled even when the run does not pay, in the order of the visit.
    match.matchedSymbols.resize(length);
    for (int step = 0; step < length; ++step)
        match.matchedSymbols[step] = reelAt(condition, symbols, step);

    if (length == 0 || lacksWild || lacksXWild || !payTable.isPayableMatch(*paying, length))
        return;
    // The factor applies once, however many x-wilds stand in the run: a pay of 20 with a factor of
    // 3 gives 60.
    const double factor = condition.xWild == Required ? payTable.findXWildMultFactor() : 1;
    match.isPayableMatch = true;
    match.multiplier = payTable.getMultiplier(*paying, length) * factor;
    match.winningSymbolId = paying;
}

// Gaps do not matter: the symbol on reels 0, 2 and 4 counts as three. winningSymbolId is not set
// here, unlike for a paying run.
void matchAnywhere(int symbol, std::span<const int> symbols, const PaytableModel& payTable, LineMatchVO& match) {
    for (int reel = 0; reel < std::ssize(symbols); ++reel) {
        if (symbols[reel] == symbol)
            match.matchedSymbols.push_back(reel);
    }
    const int count = static_cast<int>(match.matchedSymbols.size());
    match.isPayableMatch = payTable.isPayableMatch(symbol, count);
    match.multiplier = payTable.getMultiplier(symbol, count);
}

/// The alias of the best payable rival; none when no rival pays.
std::optional<int> fetchRuleWithMaxValue(std::span<const Rival> rivals) {
    const Rival* best = nullptr;
    for (const Rival& rival : rivals) {
        // The strict comparison leaves a tie to the earlier rival: of 20, 50 and 50 the second is
        // kept.
        if (rival.match->isPayableMatch && (!best || rival.match->multiplier > best->match->multiplier))
            best = &rival;
    }
    return best ? std::optional(best->alias) : std::nullopt;
}

void updateRulesForLine(std::span<const Rival> rivals, std::optional<int> kept) {
    for (const Rival& rival : rivals) {
        // An empty kept differs from each alias, so no rival stays payable. The flag alone is
        // cleared; multiplier and cells stay as matched.
        if (rival.alias != kept)
            rival.match->isPayableMatch = false;
    }
}

} // namespace

std::span<const HitCondition> hitConditions() {
    return conditions;
}

const HitCondition* findHitCondition(const EventType& event) {
    return findRow(conditions, event);
}

const HitAction* findHitAction(const EventType& event) {
    return findRow(actions, event);
}

LineMatchVO matchLine(const HitCondition& condition, std::span<const int> symbols, const PaytableModel& payTable,
                      int lineIndex) {
    LineMatchVO match{.lineIndex = lineIndex};
    if (condition.reads == Run)
        matchRun(condition, symbols, payTable, match);
    else
        matchAnywhere(condition.symbol.value(), symbols, payTable, match);
    return match;
}

ReelsMatchVO matchGrid(const HitCondition& condition, const Grid& grid, const PaytableModel& payTable) {
    // value() throws for a condition without a fixed symbol.
    const int wanted = condition.symbol.value();
    ReelsMatchVO match;
    // Cells are numbered through one reel's rows and then the next, which getSymbolPosForIndex
    // reverses: with three rows, index 7 is reel 2, row 1.
    int cell = 0;
    for (const auto& reel : grid) {
        for (const int symbol : reel) {
            if (symbol == wanted)
                match.matchedSymbols.push_back(cell);
            ++cell;
        }
    }
    const int count = static_cast<int>(match.matchedSymbols.size());
    if (payTable.isPayableMatch(wanted, count)) {
        match.isPayableMatch = true;
        match.totalValue = payTable.getMultiplier(wanted, count);
    }
    return match;
}

void keepBestMatch(std::span<const Rival> rivals) {
    updateRulesForLine(rivals, fetchRuleWithMaxValue(rivals));
}

} // namespace korvana::games

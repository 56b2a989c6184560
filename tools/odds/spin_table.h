#pragma once

#include "games/common/rules/hit_conditions.h"
#include "tools/odds/odds.h"

#include <span>

namespace korvana::odds {

/// Calls `visit` with every way of choosing one index below each of the sizes, the first index changing fastest.
template <class Visit>
void forEachCombination(const std::vector<std::size_t>& sizes, Visit visit) {
    std::vector<std::size_t> choice(sizes.size());
    for (;;) {
        visit(std::as_const(choice));
        std::size_t place = 0;
        while (place < sizes.size() && ++choice[place] == sizes[place])
            choice[place++] = 0;
        if (place == sizes.size())
            return;
    }
}

/// What one line wins.
struct LineOutcome {
    /// In bets per line.
    double pay = 0;
    double bonusMultiplier = 0;
};

/// What one spin wins, on all its lines.
struct SpinOutcome : LineOutcome {
    int freeSpins = 0;
    /// In total bets.
    int multiplierPay = 0;
};

/// Evaluates every combination of symbols that a line can show on the given strips, once, and then answers for whole
/// spins by looking their lines up.
class SpinTable {
public:
    /// What one reel shows, prepared for the lookup.
    struct Window {
        std::vector<int> symbols;
        /// For each row, what its symbol adds to a line's place in the table.
        std::vector<std::size_t> offsets;
        double probability = 0;
    };
    using Windows = std::vector<Window>;

    SpinTable(const Machine& machine, games::OrderTable strips);

    /// Every line has the same odds, because every row of a reel shows each symbol equally often.
    const LineOutcome& meanLine() const { return meanLine_; }

    /// For each reel, its window at every stop.
    std::vector<Windows> windowsAtEveryStop() const;
    /// For each reel, its windows with all that no feature looks at blanked, and those that then look alike merged.
    /// They are few enough to go through in every combination. Line pays mean nothing on them.
    std::vector<Windows> featureWindows() const;

    /// The spin that shows `windows[reel][choice[reel]]`.
    SpinOutcome evaluate(const std::vector<Windows>& windows, const std::vector<std::size_t>& choice);

private:
    struct Rule {
        const games::HitCondition* condition;
        EventType action;
    };

    void readRules();
    void fillTable();
    LineOutcome evaluateLine(std::span<const int> symbols);
    bool mattersToAFeature(int symbol) const;
    Window makeWindow(std::size_t reel, std::vector<int> symbols) const;

    const Machine& machine_;
    games::OrderTable strips_;
    games::PaytableModel payTable_;
    std::vector<Rule> lineRules_;
    std::vector<Rule> gridRules_;

    /// For each reel, the symbols on it, and the blank.
    std::vector<std::vector<int>> alphabets_;
    std::vector<std::size_t> strides_;
    std::vector<LineOutcome> table_;
    LineOutcome meanLine_;

    // Kept between evaluations, which are counted in millions.
    games::LineMatches matches_;
    std::vector<games::Rival> rivals_;
    games::Grid grid_;
};

} // namespace korvana::odds

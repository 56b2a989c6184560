#pragma once

#include "bg/common/rules/boards.h"
#include "bg/common/rules/mini_game_rules.h"

namespace korvana::bg::monster_squad {

/// The monster squad's rules: a budget of picks among the guests of a bar.
struct DataModel {
    explicit DataModel(const GameDataParser& gameplay);

    void checkLayout(const LayoutCheck& layout) const;
    double meanPay() const { return bar.odds().meanWinnings; }

    PickBudgetRules bar;
};

} // namespace korvana::bg::monster_squad

#pragma once

#include "bg/common/rules/boards.h"
#include "bg/common/rules/mini_game_rules.h"

namespace korvana::bg::farm {

inline constexpr std::string_view MULTIPLIER_VIEW_ROOT = "multiplierView";
inline constexpr std::string_view PRODUCTS_SCREEN_PREFIX = "productScreen";

/// The farm's rules: a truck that hides a multiplier, then one pick on each product screen until a game over.
struct DataModel {
    explicit DataModel(const GameDataParser& gameplay);

    void checkLayout(const LayoutCheck& layout) const;
    double meanPay() const;

    SinglePickRules trucks;
    /// The product ids in the order of play, and the board of each in the same order.
    std::vector<int> screensOrder;
    std::vector<SinglePickRules> products;
};

} // namespace korvana::bg::farm

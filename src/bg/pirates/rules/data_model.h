#pragma once

#include "bg/common/rules/boards.h"
#include "bg/common/rules/mini_game_rules.h"

namespace korvana::bg::pirates {

inline constexpr std::string_view MASTER_VIEW_LAND_SELECTOR_PREFIX = "landSelector";
inline constexpr std::string_view LAND_VIEW_ROOT_PREFIX = "land";
inline constexpr std::string_view TREASURE_VIEW_ROOT = "treasureView";

/// The pirates' rules: a budget of picks on a land of the player's choice, and a treasure for a map found there.
struct DataModel {
    explicit DataModel(const GameDataParser& gameplay);

    void checkLayout(const LayoutCheck& layout) const;
    double meanPay() const;
    double meanPayOn(const PickBudgetRules& land) const;

    int totalLands() const { return static_cast<int>(lands.size()); }

    /// By land id.
    std::vector<PickBudgetRules> lands;
    SinglePickRules treasure;
};

} // namespace korvana::bg::pirates

#pragma once

#include "bg/common/rules/boards.h"
#include "bg/common/rules/mini_game_rules.h"

#include <array>

namespace korvana::bg::norse {

/// The names of a world in the layout: its button on the tree's map, and its own screen.
struct WorldNames {
    std::string_view button;
    std::string_view screen;
};

/// By world id.
inline constexpr std::array<WorldNames, 5> WORLD_NAMES{{
    {"worldOneBtn", "worldOne"},
    {"worldTwoBtn", "worldTwo"},
    {"worldThreeBtn", "worldThree"},
    {"worldFourBtn", "worldFour"},
    {"worldFiveBtn", "worldFive"},
}};

/// The norse rules: one pick in each world, in any order, until a game over. A world sets the number of objects; how
/// many worlds came before it sets the amounts and the number of game overs.
class DataModel {
public:
    explicit DataModel(const GameDataParser& gameplay);

    void checkLayout(const LayoutCheck& layout) const;
    double meanPay() const;

    int totalWorldsCount() const { return static_cast<int>(worldObjectsCount_.size()); }
    SinglePickRules boardFor(int worldId, int worldVisits) const;

private:
    std::vector<int> worldObjectsCount_;
    std::vector<SinglePickRules> visits_;
};

} // namespace korvana::bg::norse

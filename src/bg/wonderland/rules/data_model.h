#pragma once

#include "bg/common/rules/mini_game_rules.h"

namespace korvana::core {
class IRandomNumberGenerator;
}

namespace korvana::bg::wonderland {

inline constexpr std::string_view PARTY_VIEW_ROOT = "partyView";
inline constexpr std::string_view PARTY_VIEW_VALUE_PREFIX = "value";
inline constexpr std::string_view PARTY_VIEW_STATUS_PB_PREFIX = "fillStatus";
inline constexpr std::string_view PARTY_VIEW_STATUS_PB_FILL_PREFIX = "fill";

/// A guest of the tea party.
struct CharacterVO {
    std::string name;
    /// How many dishes hide the character, which is also how many it takes to fill its bar.
    int fillCount = 0;
    /// In bets per line. The base multiplier plays no part in this game.
    double winning = 0;
};

/// The tea party's rules: dishes are uncovered until all of one character's are, and that character's prize is won.
class DataModel {
public:
    explicit DataModel(const GameDataParser& gameplay);

    void checkLayout(const LayoutCheck& layout) const;
    double meanPay() const;

    /// Throws a DataError for a name that no character has.
    const CharacterVO& character(std::string_view name) const;

    /// The name of the character under each dish, in a random order.
    std::vector<std::string> deal(core::IRandomNumberGenerator& random) const;

private:
    std::vector<std::string> dishes() const;
    double winChance(const CharacterVO& winner) const;

    std::vector<CharacterVO> characters_;
};

} // namespace korvana::bg::wonderland

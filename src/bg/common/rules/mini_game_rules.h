#pragma once

#include "bg/common/rules/game_data_parser.h"
#include "bg/common/rules/layout_check.h"

namespace korvana::bg {

/// What the tools ask about a mini-game, answered by the rules that the game plays by. Both questions throw a
/// DataError for documents that cannot be played.
struct MiniGameRules {
    /// Checks that every board can be dealt, that every play ends, and that the layout has every node it will need.
    void (*check)(const nlohmann::json& gameplay, const nlohmann::json& layout);

    /// The exact mean total of a play, in bets per line. Where the player chooses, every choice counts alike.
    double (*meanPay)(const nlohmann::json& gameplay, double bonusMultiplier);

    /// `DataModel` is made from a GameDataParser, and has `checkLayout` and `meanPay`.
    template <class DataModel>
    static constexpr MiniGameRules of() {
        return {
            .check =
                [](const nlohmann::json& gameplay, const nlohmann::json& layout) {
                    DataModel(GameDataParser(gameplay)).checkLayout(LayoutCheck(layout));
                },
            .meanPay =
                [](const nlohmann::json& gameplay, double bonusMultiplier) {
                    return DataModel(GameDataParser(gameplay, bonusMultiplier)).meanPay();
                },
        };
    }
};

} // namespace korvana::bg

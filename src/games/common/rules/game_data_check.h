#pragma once

#include "core/vos/game_vos.h"
#include "games/common/rules/hit_rules.h"
#include "games/common/rules/pay_table.h"
#include "games/common/rules/reels.h"
#include "platform/json/json_field.h"

#include <functional>
#include <optional>
#include <vector>

namespace korvana::games {

/// What a machine's data has to fit. A tool leaves out what it does not know, and that is then not checked.
struct GameDataBounds {
    /// Every line of the shared pay-line table.
    std::optional<std::vector<core::PayLineVO>> payLines;
    std::optional<MachineRules> rules;
    /// Whether the machine has a picture for a symbol id.
    std::function<bool(int id)> knowsSymbol;
};

/// All of a machine's "gamedata", checked.
struct GameData {
    int reelsCount = 0;
    int rowsCount = 0;
    int maxLines = 0;
    SpinConfigVO spinConfig;
    OrderTable strips;
    SymbolDictionary payTable;
    HitConfigModel hitConfig;
};

/// The one check of game data, for the game, the baker and the odds: the engine and its views rely on all that it
/// tests. Gives the data, or throws a DataError that names the key and the reason.
GameData checkGameData(const nlohmann::json& data, const GameDataBounds& bounds = {});

} // namespace korvana::games

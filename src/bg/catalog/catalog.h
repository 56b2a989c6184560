#pragma once

#include "bg/common/rules/mini_game_rules.h"

namespace korvana::bg {

/// For the tools: the rules of the mini-game whose content lies in content/bg/`folder`, or null when there is none.
const MiniGameRules* findMiniGameRules(std::string_view folder);

/// For the tools: the folder in content/bg of the mini-game that the machine in content/games/`machine` starts, or an
/// empty text when it starts none.
std::string_view miniGameFolderOf(std::string_view machine);

} // namespace korvana::bg

#pragma once

#include "bg/common/rules/mini_game_rules.h"

namespace korvana::bg {

/// For the tools: the rules of the mini-game whose content lies in content/bg/`folder`, or null when there is none.
const MiniGameRules* findMiniGameRules(std::string_view folder);

} // namespace korvana::bg

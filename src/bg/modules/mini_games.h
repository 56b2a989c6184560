#pragma once

#include "bg/common/main_view.h"

namespace korvana::bg {

/// Makes the root view of the mini-game whose content lies in content/bg/`folder`. Throws std::out_of_range when there
/// is no such game.
std::shared_ptr<Main> makeMiniGame(std::string_view folder, double baseMultiplier);

} // namespace korvana::bg

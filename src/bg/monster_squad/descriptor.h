#pragma once

#include "bg/common/descriptor.h"

namespace korvana::bg::monster_squad {

/// A budget of picks among the guests of the monsters' bar.
extern const MiniGameDescriptor descriptor;

} // namespace korvana::bg::monster_squad

#pragma once

#include "bg/common/descriptor.h"

namespace korvana::bg::farm {

/// A truck that hides a multiplier, then one pick among each of the farm's products until a game over.
extern const MiniGameDescriptor descriptor;

} // namespace korvana::bg::farm

#pragma once

#include "bg/common/descriptor.h"

namespace korvana::bg::wonderland {

/// The tea party: dishes are uncovered until one guest has been served all of theirs.
extern const MiniGameDescriptor descriptor;

} // namespace korvana::bg::wonderland

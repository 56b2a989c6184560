#pragma once

#include "bg/common/descriptor.h"

namespace korvana::bg::norse {

/// One pick in each of the five worlds on the tree, in any order, until a game over.
extern const MiniGameDescriptor descriptor;

} // namespace korvana::bg::norse

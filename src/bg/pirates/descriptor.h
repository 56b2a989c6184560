#pragma once

#include "bg/common/descriptor.h"

namespace korvana::bg::pirates {

/// A hunt on one of three lands, with a budget of picks. A map found there leads on to the treasure.
extern const MiniGameDescriptor descriptor;

} // namespace korvana::bg::pirates

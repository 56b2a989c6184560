#pragma once

#include "shell/events/account_events.h"

#include <span>

namespace korvana::shell {

/// The last level whose entry the experience reaches; -1 below the first.
int levelFor(double experience, std::span<const double> xpNeeded);

/// How far the experience is from a level to the next. The last level has none, and is at 100 %.
ProgressVO progressFor(double experience, int level, std::span<const double> xpNeeded);

} // namespace korvana::shell

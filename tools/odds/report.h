#pragma once

#include "tools/odds/odds.h"

#include <string>

namespace korvana::odds {

/// A figure a line, each with what it means.
std::string textReport(const Odds& odds);

/// The same figures as one JSON object.
std::string jsonReport(const Odds& odds);

} // namespace korvana::odds

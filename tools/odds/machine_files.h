#pragma once

#include "tools/odds/odds.h"

#include <filesystem>

namespace korvana::odds {

/// Reads and checks a machine's "gamedata.json". Its "gameId" says whether a reel turns wild and which bonus game it
/// has. That game's "gameplay.json" is sought beside the file, and then where content/ keeps the mini-games.
/// Throws std::runtime_error with the reason.
Machine loadMachine(const std::filesystem::path& gameDataFile);

} // namespace korvana::odds

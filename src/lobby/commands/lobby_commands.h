#pragma once

namespace korvana::mvc {
class CommandMap;
}

namespace korvana::lobby {

/// Loading and unloading the lobby's assets and data.
void mapAssetCommands(mvc::CommandMap& commands);

/// Filling the games list, and opening, downloading and removing its machines.
void mapGamesListCommands(mvc::CommandMap& commands);

/// The hourly bonus and the bonus wheel.
void mapFreeCoinsCommands(mvc::CommandMap& commands);

} // namespace korvana::lobby

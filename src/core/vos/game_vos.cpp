/*
 * Formats free-spin state and download progress as one-line key=value texts; the progress text
 * identifies the game by id and omits its name.
 */
#include "core/vos/game_vos.h"

#include <fmt/core.h>

namespace korvana::core {

std::string describe(const ScatterVO& scatter) {
    return fmt::format("pending={} completed={} winnings={}", scatter.pendingSpins, scatter.completedSpins,
                       scatter.winnings);
}

std::string describe(const GameDownloadProgressVO& progress) {
    return fmt::format("game={} ratio={}", progress.gameId, progress.ratio);
}

} // namespace korvana::core

/*
 * Turns a bonus game id into the folder of its assets, by the game's number and the device's
 * resolution.
 */
#include "bg/common/url_config_model.h"

#include "core/layout/screen_model.h"
#include "core/utilities/helpers.h"

#include <fmt/format.h>

#include <array>

namespace korvana::bg {

std::string BonusGamesLocalURLConfigModel::fetchLocationForGame(std::string_view gameId) const {
    static constexpr std::array<std::string_view, 5> folders{"norse-mythology", "monster-squad", "farm", "pirates",
                                                             "wonderland"};
    // The number in the id is the position in the list, so reordering the folders would change
    // what existing ids mean.
    const std::string_view folder = folders.at(core::StringHelper::extractId(gameId, "bg-"));
    const bool isIPad = core::ResolutionManager::instance().resolutionIdentifier() == "ipad";
    // On an iPad "bg-2" gives "app-storage:/1024x768/games/farm/bonus".
    return fmt::format("{}:/{}/games/{}/bonus", folder == "farm" ? "app-storage" : "app",
                       isIPad ? "1024x768" : "2048x1536", folder);
}

} // namespace korvana::bg

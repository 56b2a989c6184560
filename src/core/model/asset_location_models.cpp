/*
 * Answers where assets lie and how much room they need, out of maps that the models were filled
 * with. The resolution class is asked for anew on every call and nothing is cached, so the same
 * question can get another answer once the class changes. Questions about a game pick its entry
 * first and the class within it second; the basic and lobby assets need the class alone.
 */
#include "core/model/asset_location_models.h"

#include "core/layout/screen_model.h"

namespace korvana::core {
namespace {

std::string_view resolution() {
    return ResolutionManager::instance().resolutionIdentifier();
}

// Returns a reference into the map it is given, so the map must outlive the result; never pass a
// temporary.
template <class T>
const T& forGame(const std::map<int, T>& values, int gameId) {
    // A plain `at()` would throw the same type, but without the game's id in the message.
    const auto found = values.find(gameId);
    if (found == values.end())
        throw std::out_of_range("The assets-URL configuration has no entry for game " + std::to_string(gameId));
    return found->second;
}

/// An archive and its unpacked content lie on the device side by side for a moment.
double bytesToInstall(double archiveMegabytes) {
    // Counts the unpacked content as large as the archive: 50 megabytes give 50 * 1024 * 1024 * 2
    // = 104857600 bytes.
    return archiveMegabytes * 1024 * 1024 * 2;
}

} // namespace

const std::string& BasicAssetsURLConfigModel::fetchBasicAssetsLocationOnDisk() const {
    return location_.fetchBaseDirLocation(resolution());
}

const std::string& BasicAssetsURLConfigModel::fetchBasicAssetsRemoteLocation() const {
    return forResolution(addresses_, resolution());
}

double BasicAssetsURLConfigModel::fetchBasicAssetsSize() const {
    return forResolution(megabytes_, resolution());
}

double BasicAssetsURLConfigModel::findDiskSpaceReq() const {
    return bytesToInstall(fetchBasicAssetsSize());
}

std::vector<std::string> LobbyAssetsLocationConfigModel::lobbyAssets() const {
    return location_.fetchAllUrls(resolution());
}

std::string LobbyAssetsLocationConfigModel::getImageDirForLobbyAssets() const {
    return location_.fetchImageUrl(resolution());
}

const std::string& GamesLocalURLConfigModel::getBaseDirUrlFor(int gameId) const {
    return forGame(locations_.games, gameId).fetchBaseDirLocation(resolution());
}

std::string GamesLocalURLConfigModel::getPartDirFor(int gameId, std::string_view part) const {
    // Nothing separates the base folder from the part, so the configured base must end in a slash
    // itself: "games/7/" and "main-game" give "games/7/main-game/".
    return getBaseDirUrlFor(gameId) + std::string(part) + '/';
}

std::string GamesLocalURLConfigModel::getImageDirFor(int gameId, std::string_view part) const {
    return forGame(locations_.games, gameId).fetchImageUrl(resolution(), std::string(part) + '/');
}

std::vector<std::string> GamesLocalURLConfigModel::getCommonAssetsForMainGame() const {
    return locations_.commonMainGame.fetchAllUrls(resolution());
}

std::vector<std::string> GamesLocalURLConfigModel::getMainGameAssetsFor(int gameId) const {
    return ownAndSharedFolders(gameId, AssetsUrlConfigConstants::MAIN_GAME_ASSETS);
}

std::vector<std::string> GamesLocalURLConfigModel::getBonusGameAssetsFor(int gameId) const {
    return ownAndSharedFolders(gameId, AssetsUrlConfigConstants::BONUS_GAME_ASSETS);
}

std::vector<std::string> GamesLocalURLConfigModel::getBonusMainGameCommonAssets(int gameId) const {
    // This "common" is a sub-folder of the one game, not the entry shared by all machines,
    // although GAME_COMMON_ASSETS has the same text.
    return foldersIn(gameId, AssetsUrlConfigConstants::BONUS_MAIN_GAME_COMMON_ASSETS);
}

std::vector<std::string> GamesLocalURLConfigModel::foldersIn(int gameId, std::string_view subFolder) const {
    return forGame(locations_.games, gameId).fetchAllUrls(resolution(), std::string(subFolder) + '/');
}

std::vector<std::string> GamesLocalURLConfigModel::ownAndSharedFolders(int gameId, const std::string& subFolder) const {
    // An unknown game throws here, before any list is built. Nothing removes duplicates, so
    // `subFolder` must not be the common one, or its folders would be listed twice.
    auto folders = foldersIn(gameId, subFolder);
    const auto shared = getBonusMainGameCommonAssets(gameId);
    folders.insert(folders.end(), shared.begin(), shared.end());
    return folders;
}

const std::string& GamesRemoteURLConfigModel::fetchUrlFor(int gameId) const {
    return forResolution(forGame(addresses_, gameId), resolution());
}

double GamesRemoteURLConfigModel::findDiskSpaceReq(int gameId) const {
    // Sizes and addresses are separate maps, so a game needs an entry in both to be downloaded and
    // measured.
    return bytesToInstall(forResolution(forGame(megabytes_, gameId), resolution()));
}

} // namespace korvana::core

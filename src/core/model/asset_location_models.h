#pragma once

#include "core/vos/assets_loc_info_vo.h"

#include <map>
#include <string>
#include <vector>

// Where the assets lie, for the resolution class in use. The assets-URL configuration fills these models once, at
// start. A question about a game or a class that it leaves out throws `std::out_of_range`.

namespace korvana::core {

struct AssetsUrlConfigConstants {
    /// The key of the entry that all machines share, beside the game ids.
    static constexpr auto GAME_COMMON_ASSETS = "common";
    /// The sub-folders of a machine: its own assets, its bonus game's, and those that both load.
    static constexpr auto MAIN_GAME_ASSETS = "main-game";
    static constexpr auto BONUS_GAME_ASSETS = "bonus";
    static constexpr auto BONUS_MAIN_GAME_COMMON_ASSETS = "common";
};

/// The basic assets, which the first start downloads.
class BasicAssetsURLConfigModel {
public:
    void initLocalURLConfig(AssetsLocInfoVO location) { location_ = std::move(location); }
    void initRemoteURLConfig(ByResolution<std::string> addresses) { addresses_ = std::move(addresses); }
    void initAssetsSize(ByResolution<double> megabytes) { megabytes_ = std::move(megabytes); }

    const std::string& fetchBasicAssetsLocationOnDisk() const;
    const std::string& fetchBasicAssetsRemoteLocation() const;
    /// In megabytes.
    double fetchBasicAssetsSize() const;
    /// The bytes that the download needs free.
    double findDiskSpaceReq() const;

private:
    AssetsLocInfoVO location_;
    ByResolution<std::string> addresses_;
    ByResolution<double> megabytes_;
};

/// The lobby's folders on the device. The shell fills it, and every lobby reads it.
class LobbyAssetsLocationConfigModel {
public:
    void init(AssetsLocInfoVO lobbyAssetsUrl) { location_ = std::move(lobbyAssetsUrl); }

    /// The image, sound and data folders.
    std::vector<std::string> lobbyAssets() const;
    /// What is there only when the lobby's assets of this class are.
    std::string getImageDirForLobbyAssets() const;

private:
    AssetsLocInfoVO location_;
};

/// The machines' folders on the device.
class GamesLocalURLConfigModel {
public:
    struct Locations {
        std::map<int, AssetsLocInfoVO> games;
        AssetsLocInfoVO commonMainGame; ///< What every machine loads.
        AssetsLocInfoVO commonBonus;
    };

    void init(Locations locations) { locations_ = std::move(locations); }

    const std::string& getBaseDirUrlFor(int gameId) const;
    /// A part of the machine's folder: its own assets (MAIN_GAME_ASSETS) or its bonus game's (BONUS_GAME_ASSETS).
    std::string getPartDirFor(int gameId, std::string_view part) const;
    /// The images of that part, which are there only when the part's assets of this class are.
    std::string getImageDirFor(int gameId, std::string_view part) const;
    std::vector<std::string> getCommonAssetsForMainGame() const;
    /// The machine's own three folders, then the three that it shares with its bonus game.
    std::vector<std::string> getMainGameAssetsFor(int gameId) const;
    /// The bonus game's own three folders, then the three that it shares with its machine.
    std::vector<std::string> getBonusGameAssetsFor(int gameId) const;
    std::vector<std::string> getBonusMainGameCommonAssets(int gameId) const;

private:
    std::vector<std::string> foldersIn(int gameId, std::string_view subFolder) const;
    std::vector<std::string> ownAndSharedFolders(int gameId, const std::string& subFolder) const;

    Locations locations_;
};

/// The machines' archives on the content host.
class GamesRemoteURLConfigModel {
public:
    void initAssetsUrl(std::map<int, ByResolution<std::string>> addresses) { addresses_ = std::move(addresses); }
    void initAssetsSize(std::map<int, ByResolution<double>> megabytes) { megabytes_ = std::move(megabytes); }

    const std::string& fetchUrlFor(int gameId) const;
    /// The bytes that the machine's download needs free.
    double findDiskSpaceReq(int gameId) const;

private:
    std::map<int, ByResolution<std::string>> addresses_;
    std::map<int, ByResolution<double>> megabytes_;
};

} // namespace korvana::core

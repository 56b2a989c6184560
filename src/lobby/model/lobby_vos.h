#pragma once

#include <string>
#include <vector>

namespace korvana::lobby {

/// The state of one tile of the games list.
struct GameStatusVO {
    int gameId = 0;
    bool isGamePlayable = false;
    bool isDownloadIconRequired = false;
    bool isGameDownloading = false;
};

/// What the games list is built from.
struct RoomManagerVO {
    double gamesListScrollPosition = 0;
    std::vector<GameStatusVO> gamesStatus;
};

/// A machine whose download the device has no room for.
struct GameRoomVO {
    int gameId = 0;
    std::string gameName;
    double bytesNeeded = 0; ///< The download needs more free bytes than these.
};

/// The bars of the free-coins strip: those of this cycle's collections, and those of the bonus on offer.
struct HourlyBonusViewVO {
    int previousCollectCount = 0;
    int newCollectCount = 0;
};

/// A drawn bonus wheel.
struct MegaBonusVO {
    std::vector<int> amounts; ///< Clockwise from the top.
    int amountsStartIndex = 0;
    int amountsWinIndex = 0; ///< How many sectors the wheel turns.
};

} // namespace korvana::lobby

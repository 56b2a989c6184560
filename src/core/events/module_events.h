#pragma once

#include "core/vos/game_vos.h"
#include "platform/base/event.h"

namespace korvana::core {

/// The events of the module bus: the only ones that cross between the shell, the lobby, a machine and its mini-game.
struct ModuleEventType {
    /// Carries the id of a machine whose assets are on the device.
    static constexpr Event<int> LOAD_GAME_REQ{"ModuleEventType.LOAD_GAME_REQ"};
    static constexpr Event<> GAME_LOADED{"ModuleEventType.GAME_LOADED"};
    /// The machine's game data cannot be played; the shell goes back to the lobby.
    static constexpr Event<> GAME_LOAD_FAILED{"ModuleEventType.GAME_LOAD_FAILED"};
    static constexpr Event<> LOBBY_LOADED{"ModuleEventType.LOBBY_LOADED"};
    /// Carries what is wrong with the lobby's files, which come with the basic assets: the lobby is not shown.
    static constexpr Event<std::string> LOBBY_DAMAGED{"ModuleEventType.LOBBY_DAMAGED"};
    static constexpr Event<> SPIN_COMPLETED{"ModuleEventType.SPIN_COMPLETED"};
    static constexpr Event<> BUY_COINS_REQUEST{"ModuleEventType.BUY_COINS_REQUEST"};

    static constexpr Event<> BONUS_GAME_LOAD_REQ{"ModuleEventType.BONUS_GAME_LOAD_REQ"};
    static constexpr Event<> BONUS_GAME_LOADED{"ModuleEventType.BONUS_GAME_LOADED"};
    /// The mini-game could not read or play files of the running machine's download, and credits nothing. The machine
    /// gives the spin's stake back and is given up as one whose data cannot be played.
    static constexpr Event<> BONUS_GAME_DOWNLOAD_DAMAGED{"ModuleEventType.BONUS_GAME_DOWNLOAD_DAMAGED"};
    /// Carries the mini-game's total win in coins, which has been credited already.
    static constexpr Event<double> BONUS_GAME_COMPLETED{"ModuleEventType.BONUS_GAME_COMPLETED"};

    static constexpr Event<> GAME_PAUSE_REQ{"ModuleEventType.GAME_PAUSE_REQ"};
    static constexpr Event<> GAME_RESUME_REQ{"ModuleEventType.GAME_RESUME_REQ"};
    static constexpr Event<> NETWORK_ERROR{"ModuleEventType.NETWORK_ERROR"};
    /// The device could not keep the stake of the spin that the player asked for, which did not start, and now may:
    /// the machine asks for that spin again, as its SPIN button does.
    static constexpr Event<> SPIN_AGAIN_REQ{"ModuleEventType.SPIN_AGAIN_REQ"};

    static constexpr Event<GameDownloadProgressVO> GAME_ASSETS_DOWNLOAD_PROGRESS{
        "ModuleEventType.GAME_ASSETS_DOWNLOAD_PROGRESS"};
    /// Carries the game id.
    static constexpr Event<int> GAME_ASSETS_DOWNLOAD_COMPLETED{"ModuleEventType.GAME_ASSETS_DOWNLOAD_COMPLETED"};
    /// Unpacking failed. A failed transfer or save is a network error instead, unless the storage had no room.
    static constexpr Event<GameDownloadProgressVO> GAME_ASSETS_DOWNLOAD_ERROR{
        "ModuleEventType.GAME_ASSETS_DOWNLOAD_ERROR"};
    /// The save or the unpacking failed for want of room, and the download was dropped. Carries the game id.
    static constexpr Event<int> GAME_ASSETS_DOWNLOAD_NO_ROOM{"ModuleEventType.GAME_ASSETS_DOWNLOAD_NO_ROOM"};
    /// The shell found files of a machine's download that cannot be read and removed the download, to be fetched again:
    /// the lobby that has just loaded tells the player, and its tile offers the download.
    static constexpr Event<GameDownloadProgressVO> GAME_DOWNLOAD_FORGOTTEN{"ModuleEventType.GAME_DOWNLOAD_FORGOTTEN"};
};

} // namespace korvana::core

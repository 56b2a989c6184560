#pragma once

#include "core/vos/game_vos.h"
#include "lobby/model/lobby_vos.h"
#include "platform/base/event.h"

namespace korvana::lobby {

struct AssetsEventType {
    static constexpr Event<> LOAD_REQ{"AssetEventType.LOAD_REQ"};
    static constexpr Event<> LOAD_COMPLETED{"AssetEventType.LOAD_COMPLETED"};
    static constexpr Event<> UNLOAD_REQ{"AssetEventType.UNLOAD_REQ"};
    static constexpr Event<> UNLOAD_COMPLETED{"AssetEventType.UNLOAD_COMPLETED"};
};

struct LobbyEventType {
    static constexpr Event<> INIT{"LobbyEvent.INIT"};
    static constexpr Event<> DATA_INITIALIZED{"LobbyEventType.DATA_INITIALIZED"};
    /// Carries what is wrong with the lobby's files.
    static constexpr Event<std::string> DATA_REJECTED{"LobbyEventType.DATA_REJECTED"};
};

struct RoomManagerEventType {
    static constexpr Event<> INIT_REQ{"lobby.RoomManagerEventType.INIT_REQ"};
    static constexpr Event<RoomManagerVO> INITIALIZED{"lobby.RoomManagerEventType.INITIALIZED"};
    /// Carries the tile's position in the list.
    static constexpr Event<int> OPEN_GAME_REQ{"lobby.RoomManagerEventType.OPEN_GAME_REQ"};
    static constexpr Event<double> GAMES_LIST_SCROLL_POS_SAVE_REQ{
        "lobby.RoomManagerEventType.GAMES_LIST_SCROLL_POS_SAVE_REQ"};
};

/// Opening, downloading and deleting a machine. Every `int` is a game id.
struct LoadGameEventType {
    using Progress = core::GameDownloadProgressVO;

    // What a tap on a tile leads to
    static constexpr Event<int> GAME_ASSETS_FOUND{"LoadGameEventType.GAME_ASSETS_FOUND"};
    static constexpr Event<Progress> GAME_ASSETS_NOT_FOUND{"LoadGameEventType.GAME_ASSETS_NOT_FOUND"};
    static constexpr Event<Progress> GAME_DOWNLOADING{"LoadGameEventType.SHOW_GAME_DOWNLOADING"};
    static constexpr Event<GameRoomVO> DISK_SPACE_NOT_AVAILABLE{"LoadGameEventType.DISK_SPACE_NOT_AVAILABLE"};
    /// Some of the machine's files were missing or cut short, and its download has been removed.
    static constexpr Event<Progress> GAME_ASSETS_DAMAGED{"LoadGameEventType.GAME_ASSETS_DAMAGED"};

    static constexpr Event<int> DOWNLOAD_GAME_ASSETS_REQ{"LoadGameEventType.DOWNLOAD_GAME_ASSETS_REQ"};
    static constexpr Event<int> INIT_GAME_DOWNLOAD_REQ{"LoadGameEventType.INIT_GAME_DOWNLOAD_REQ"};
    static constexpr Event<Progress> GAME_DOWNLOAD_PROGRESS_UPDATE{"LoadGameEventType.GAME_DOWNLOAD_PROGRESS_UPDATE"};
    static constexpr Event<int> GAME_DOWNLOAD_COMPLETED{"LoadGameEventType.GAME_DOWNLOAD_COMPLETED"};
    static constexpr Event<int> GAME_DOWNLOAD_ERROR{"LoadGameEventType.GAME_DOWNLOAD_ERROR"};
    /// The device filled up while the machine's download was being written.
    static constexpr Event<int> GAME_DOWNLOAD_NO_ROOM{"LoadGameEventType.GAME_DOWNLOAD_NO_ROOM"};
    static constexpr Event<int> REMOVE_GAME_ASSETS{"LoadGameEventType.REMOVE_GAME_ASSETS"};
    static constexpr Event<int> GAME_ASSETS_DELETED{"LoadGameEventType.GAME_ASSETS_DELETED"};

    static constexpr Event<> CLOSE_GAME_DOWNLOAD_VIEW{"LoadGameEventType.HIDE_GAME_DOWNLAOD_VIEW"};
    static constexpr Event<> CLOSE_GAME_DOWNLOADING_VIEW{"LoadGameEventType.CLOSE_GAME_DOWNLOADING_VIEW"};
    static constexpr Event<> CLOSE_GAME_DOWNLOAD_ERROR_VIEW{"LoadGameEventType.CLOSE_GAME_DOWNLOAD_ERROR_VIEW"};
};

struct RemoveGameEvent {
    /// Carries the tile's position in the list.
    static constexpr Event<int> REMOVE_GAME_CHECK{"DeleteGameEvent.REMOVE_GAME_CHECK"};
    static constexpr Event<core::GameDownloadProgressVO> REMOVE_GAME_CHECK_SUCCESS{
        "DeleteGameEvent.REMOVE_GAME_SUCCESS"};
    static constexpr Event<> CLOSE_REMOVE_GAME_VIEW{"DeleteGameEvent.CLOSE_REMOVE_GAME_VIEW"};
};

/// What the lobby's views tell their mediators.
struct ViewEventType {
    /// Carries the list's scroll position.
    static constexpr Event<double> GAME_LIST_CHANGED{"Lobby.ViewEventType.GAME_LIST_CHANGED"};
    /// These two carry the tile's position in the list.
    static constexpr Event<int> GAME_BUTTON_CLICKED{"Lobby.ViewEventType.GAME_BUTTON_CLICKED"};
    static constexpr Event<int> GAME_BUTTON_LONG_PRESSED{"Lobby.ViewEventType.GAME_BUTTON_LONG_PRESSED"};

    /// These two carry the game id.
    static constexpr Event<int> GAME_DOWNLOAD_CONFIRM_CLICKED{"Lobby.ViewEventType.DOWNLOAD_GAME_BTN_CLICKED"};
    static constexpr Event<int> REMOVE_GAME_REMOVE_CLICKED{"Lobby.ViewEventType.REMOVE_GAME_REMOVE_CLICKED"};
    static constexpr Event<> GAME_DOWNLOAD_CANCEL_CLICKED{"Lobby.ViewEventType.DOWNLOAD_REQ_CLOSE_BTN_CLICKED"};
    static constexpr Event<> GAME_DOWNLOADING_OK_CLICKED{"Lobby.ViewEventType.GAME_DOWNLOADING_OK_CLICKED"};
    static constexpr Event<> GAME_DOWNLOAD_ERROR_OK_CLICKED{"Lobby.ViewEventType.GAME_DOWNLOAD_ERROR_OK_CLICKED"};
    static constexpr Event<> REMOVE_GAME_CANCEL_CLICKED{"Lobby.ViewEventType.REMOVE_GAME_CANCEL_CLICKED"};

    static constexpr Event<> HOURLY_BONUS_COLLECT_CLICKED{"Lobby.ViewEvent.HOURLY_BONUS_COLLECT_CLICKED"};
    static constexpr Event<> MEGA_BONUS_COLLECT_CLICKED{"Lobby.ViewEventType.MEGA_BONUS_COLLECT_CLICKED"};
    static constexpr Event<> FB_DISCONNECT_BUTTON_CLICK{"Lobby.ViewEventType.FB_DISCONNECT_BUTTON"};
};

} // namespace korvana::lobby

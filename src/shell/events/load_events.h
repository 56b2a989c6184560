#pragma once

#include "core/vos/game_vos.h"
#include "platform/base/event.h"

#include <functional>
#include <memory>
#include <string>

namespace korvana::display {
class Container;
}

namespace korvana::shell {

/// Makes a new root view of one module: the lobby or a machine.
using ScreenFactory = std::function<std::shared_ptr<display::Container>()>;

/// The swap between the lobby and a machine.
struct LoadEventType {
    static constexpr Event<> LOBBY{"LoadEventType.LOBBY"};
    /// The lobby has built its screen.
    static constexpr Event<> LOBBY_LOADED{"LoadEventType.LOBBY_LOADED"};
    /// Carries the game id.
    static constexpr Event<int> GAME_INSTANCE_REQ{"LoadEventType.GAME"};
    /// The factory is empty for a game id without a machine.
    static constexpr Event<ScreenFactory> GAME_INSTANCE_FETCHED{"LoadEventType.GAME_INSTANCE_FETCHED"};
    /// The running machine's download cannot be played: it is forgotten, and the lobby comes back.
    static constexpr Event<> GAME_UNUSABLE{"LoadEventType.GAME_UNUSABLE"};
    /// Carries what is wrong with the lobby's files, which come with the basic assets: those are fetched again.
    static constexpr Event<std::string> LOBBY_DAMAGED{"LoadEventType.LOBBY_DAMAGED"};
};

/// Filling the shell's asset store.
struct AssetsEventType {
    static constexpr Event<> LOAD_PRE_LOADER_REQ{"shell.LOAD_PRE_LOADER_REQ"};
    static constexpr Event<> PRE_LOADER_ASSETS_LOADED{"shell.PRELOADER_ASSETS_LOADED"};
    static constexpr Event<> LOAD_REQ{"shell.AssetEventType.LOAD_REQ"};
    static constexpr Event<> LOAD_COMPLETED{"shell.AssetEventType.LOAD_COMPLETED"};
    static constexpr Event<> UNLOAD_REQ{"shell.AssetEventType.UNLOAD_REQ"};
    static constexpr Event<> UNLOAD_COMPLETED{"shell.AssetEventType.UNLOAD_COMPLETED"};
};

/// The first start's download.
struct BasicAssetsDownloadEventType {
    static constexpr Event<> START{"BasicAssetsDownloadEventType.START"};
    /// Carries the ratio, from 0 to 1.
    static constexpr Event<double> PROGRESS{"BasicAssetsDownloadEventType.PROGRESS"};
    static constexpr Event<> ERROR{"BasicAssetsDownloadEventType.ERROR"};
    static constexpr Event<> DISK_SPACE_NOT_AVAIL{"BasicAssetsDownloadEventType.DISK_SPACE_NOT_AVAIL"};
    static constexpr Event<> COMPLETED{"BasicAssetsDownloadEventType.COMPLETED"};
};

/// A machine's download.
struct GameAssetsEventType {
    static constexpr Event<core::GameDownloadProgressVO> DOWNLOAD_PROGRESS_UPDATE{
        "GameAssetsEventType.DOWNLOAD_PROGRESS_UPDATE"};
    /// Carries the game id.
    static constexpr Event<int> DOWNLOAD_COMPLETED{"GameAssetsEventType.DOWNLOAD_COMPLETED"};
    /// The archive could not be unpacked.
    static constexpr Event<core::GameDownloadProgressVO> DOWNLOAD_ERROR{"GameAssetsEventType.DOWNLOAD_ERROR"};
    /// The archive could not be saved or unpacked for want of room. Carries the game id.
    static constexpr Event<int> DOWNLOAD_NO_ROOM{"GameAssetsEventType.DOWNLOAD_NO_ROOM"};
};

} // namespace korvana::shell

#include "core/interfaces/app_config.h"
#include "core/interfaces/game_asset_service.h"
#include "core/interfaces/session.h"
#include "core/model/asset_location_models.h"
#include "lobby/commands/lobby_commands.h"
#include "lobby/events/lobby_events.h"
#include "lobby/model/games_list_models.h"
#include "platform/base/diagnostics.h"
#include "platform/mvc/command.h"

namespace korvana::lobby {
namespace {

using core::GameDownloadProgressVO;
using mvc::Injector;

/// What the commands of the games list work with. They keep no state of a machine: each asks the service afresh.
class GamesListCommand : public mvc::Command {
public:
    explicit GamesListCommand(Injector& injector)
        : rooms_(injector.get<RoomManagerModel>()),
          assets_(injector.get<core::IGameAssetService>()),
          session_(injector.get<core::ISessionModel>()),
          config_(injector.get<core::IAppConfigModel>()),
          archives_(injector.get<core::GamesRemoteURLConfigModel>()) {}

protected:
    GameDownloadProgressVO named(int gameId, double ratio) const {
        return {gameId, ratio, config_.fetchGameNameFor(gameId)};
    }
    GameRoomVO roomFor(int gameId) const {
        return {gameId, config_.fetchGameNameFor(gameId), archives_.findDiskSpaceReq(gameId)};
    }

    RoomManagerModel& rooms_;
    core::IGameAssetService& assets_;
    core::ISessionModel& session_;

private:
    const core::IAppConfigModel& config_;
    const core::GamesRemoteURLConfigModel& archives_;
};

/// Answers the games list with the state of each tile.
class InitRoomManagerCommand : public GamesListCommand {
public:
    using GamesListCommand::GamesListCommand;

    void execute() {
        const auto& data = injector().get<ILobbyDataParser>();
        rooms_.initGamesOrder(data.fetchGamesOrder());
        rooms_.initUpComingGames(data.fetchUpComingGames());

        RoomManagerVO list{.gamesListScrollPosition = session_.gamesListScrollPosition()};
        for (int index = 0; index < rooms_.totalGames(); ++index)
            list.gamesStatus.push_back(statusOf(rooms_.fetchGameIdAt(index)));
        dispatch(RoomManagerEventType::INITIALIZED, list);
    }

private:
    GameStatusVO statusOf(int gameId) const {
        if (rooms_.isAnUpComingGame(gameId))
            return {.gameId = gameId};
        const bool downloading = assets_.isGameDownloading(gameId);
        return {.gameId = gameId,
                .isGamePlayable = true,
                .isDownloadIconRequired = !downloading && !assets_.isGamePresentLocally(gameId),
                .isGameDownloading = downloading};
    }
};

class SaveGamesListScrollPosCommand : public GamesListCommand {
public:
    using GamesListCommand::GamesListCommand;

    void execute(double position) { session_.setGamesListScrollPosition(position); }
};

/// Decides what a tap on a tile does. A machine whose files are not all whole, by what they hold, is removed before it
/// can take a stake, and the player told: the next tap offers the download.
class ProcessLoadGameReqCommand : public GamesListCommand {
public:
    using GamesListCommand::GamesListCommand;

    void execute(int tileIndex) {
        const int gameId = rooms_.fetchGameIdAt(tileIndex);
        if (assets_.isGameDownloading(gameId)) {
            dispatch(LoadGameEventType::GAME_DOWNLOADING, named(gameId, assets_.findDownloadedRatio(gameId)));
        } else if (const std::optional<std::string> damage = assets_.findDamage(gameId)) {
            console("[ Korvana Rovuv ] Machine " + std::to_string(gameId) +
                    " is removed, to be downloaded again: " + *damage);
            assets_.deleteGame(gameId);
            dispatch(LoadGameEventType::GAME_ASSETS_DAMAGED, named(gameId, GameDownloadProgressVO::NOT_DOWNLOADED));
        } else if (assets_.isGamePresentLocally(gameId)) {
            dispatch(LoadGameEventType::GAME_ASSETS_FOUND, gameId);
        } else if (assets_.isDiskSpaceAvailableForGame(gameId)) {
            dispatch(LoadGameEventType::GAME_ASSETS_NOT_FOUND, named(gameId, GameDownloadProgressVO::NOT_DOWNLOADED));
        } else {
            dispatch(LoadGameEventType::DISK_SPACE_NOT_AVAILABLE, roomFor(gameId));
        }
    }
};

/// A download that filled the device is gone whole: the tile offers it again, and the player is told as when the room
/// was found wanting before the download.
class ProcessDownloadNoRoomCommand : public GamesListCommand {
public:
    using GamesListCommand::GamesListCommand;

    void execute(int gameId) {
        dispatch(LoadGameEventType::GAME_DOWNLOAD_ERROR, gameId);
        dispatch(LoadGameEventType::DISK_SPACE_NOT_AVAILABLE, roomFor(gameId));
    }
};

class DownloadGameAssetsCommand : public GamesListCommand {
public:
    using GamesListCommand::GamesListCommand;

    void execute(int gameId) { assets_.loadGame(gameId); }
};

/// A long press offers to remove a machine only when it is on the device.
class ProcessDeleteGameReqCommand : public GamesListCommand {
public:
    using GamesListCommand::GamesListCommand;

    void execute(int tileIndex) {
        const int gameId = rooms_.fetchGameIdAt(tileIndex);
        if (assets_.isGamePresentLocally(gameId))
            dispatch(RemoveGameEvent::REMOVE_GAME_CHECK_SUCCESS, named(gameId, 0));
    }
};

class DeleteGameAssetsCommand : public GamesListCommand {
public:
    using GamesListCommand::GamesListCommand;

    void execute(int gameId) {
        assets_.deleteGame(gameId);
        dispatch(LoadGameEventType::GAME_ASSETS_DELETED, gameId);
    }
};

} // namespace

void mapGamesListCommands(mvc::CommandMap& commands) {
    commands.map<InitRoomManagerCommand>(RoomManagerEventType::INIT_REQ);
    commands.map<ProcessLoadGameReqCommand>(RoomManagerEventType::OPEN_GAME_REQ);
    commands.map<SaveGamesListScrollPosCommand>(RoomManagerEventType::GAMES_LIST_SCROLL_POS_SAVE_REQ);
    commands.map<ProcessDeleteGameReqCommand>(RemoveGameEvent::REMOVE_GAME_CHECK);
    commands.map<DownloadGameAssetsCommand>(LoadGameEventType::INIT_GAME_DOWNLOAD_REQ);
    commands.map<ProcessDownloadNoRoomCommand>(LoadGameEventType::GAME_DOWNLOAD_NO_ROOM);
    commands.map<DeleteGameAssetsCommand>(LoadGameEventType::REMOVE_GAME_ASSETS);
}

} // namespace korvana::lobby

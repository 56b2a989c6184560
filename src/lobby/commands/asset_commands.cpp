#include "core/model/asset_location_models.h"
#include "core/services/file_system_service.h"
#include "core/view/kv_asset_manager.h"
#include "lobby/commands/lobby_commands.h"
#include "lobby/events/lobby_events.h"
#include "lobby/model/games_list_models.h"
#include "lobby/view/lobby_assets.h"
#include "platform/json/json_field.h"
#include "platform/mvc/command.h"

namespace korvana::lobby {
namespace {

using core::KVAssetManager;
using mvc::Command;
using mvc::Injector;

/// Loads the lobby's three folders into its store. Its pictures keep their files, as most show only in its pop-ups; the
/// background, which shows at once, is decoded ahead and on the GPU when the load ends.
class LoadAssetsCommand : public Command {
public:
    explicit LoadAssetsCommand(Injector& injector)
        : locations_(injector.get<core::LobbyAssetsLocationConfigModel>()),
          files_(injector.create<core::FileSystemService>()) {}

    void execute() {
        display::AssetStore& store = KVAssetManager::lobbyInstance();
        for (const std::string& folder : locations_.lobbyAssets())
            store.enqueue(files_->getDirectory(folder));
        hold();
        store.loadQueue(*this, [this, &store](double ratio) {
            if (ratio < 1)
                return;
            store.prepare(*this, {LobbyAssets::BKG_LOBBY}, [this] {
                dispatch(AssetsEventType::LOAD_COMPLETED);
                release();
            });
        });
    }

private:
    const core::LobbyAssetsLocationConfigModel& locations_;
    std::shared_ptr<core::FileSystemService> files_;
};

/// Reads the lobby's data, once every file of the lobby has been read. A downloaded file that could not be, or data
/// that cannot be used, stop the lobby here: the shell fetches the basic assets again.
class LoadDataCommand : public Command {
public:
    explicit LoadDataCommand(Injector& injector) : parser_(injector.get<ILobbyDataParser>()) {}

    void execute() {
        const display::AssetStore& store = KVAssetManager::lobbyInstance();
        try {
            if (const std::vector<std::string> damaged = core::damagedDownloads(store); !damaged.empty())
                throw DataError(damaged.front(), "cannot be read");
            parser_.initializeDataObject(store.object(LobbyConstants::LOBBY_DATA_CONFIG));
        } catch (const DataError& error) {
            dispatch(LobbyEventType::DATA_REJECTED, std::string(error.what()));
            return;
        }
        dispatch(LobbyEventType::DATA_INITIALIZED);
    }

private:
    ILobbyDataParser& parser_;
};

class UnloadAssetsCommand : public Command {
public:
    void execute() {
        KVAssetManager::lobbyInstance().purge();
        dispatch(AssetsEventType::UNLOAD_COMPLETED);
    }
};

} // namespace

void mapAssetCommands(mvc::CommandMap& commands) {
    commands.map<LoadAssetsCommand>(AssetsEventType::LOAD_REQ);
    commands.map<LoadDataCommand>(AssetsEventType::LOAD_COMPLETED);
    commands.map<UnloadAssetsCommand>(AssetsEventType::UNLOAD_REQ);
}

} // namespace korvana::lobby

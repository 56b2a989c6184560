/*
 * Takes the shell from its configuration text to a filled asset store. The configuration command
 * parses the text, fills the location models and asks for the pre-loader's folders; a later
 * LOAD_REQ loads the shell's own folders and then sends the events that carry the start on. The
 * commands share the shell's asset store and the singleton models, so the configuration must be
 * loaded before either folder command runs. Damaged files stop the chain wherever the assets
 * service can fetch them again.
 */
#include "shell/host/asset_loading.h"

#include "core/events/data_events.h"
#include "core/services/file_system_service.h"
#include "core/view/kv_asset_manager.h"
#include "platform/base/diagnostics.h"
#include "platform/json/json_field.h"
#include "shell/events/load_events.h"
#include "shell/events/session_events.h"
#include "shell/events/settings_events.h"
#include "shell/host/assets_url_config.h"
#include "shell/host/basic_assets.h"
#include "shell/host/start_up.h"
#include "shell/view/shell_assets.h"

#include <nlohmann/json.hpp>

namespace korvana::shell {
namespace {

using core::DataEventType;

// Holds only a view of the configuration, so the text must still be alive when the command runs.
class LoadAssetsUrlConfigCommand : public mvc::Command {
public:
    explicit LoadAssetsUrlConfigCommand(std::string_view configuration) : configuration_(configuration) {}

    void execute() {
        display::AssetStore& store = core::KVAssetManager::shellInstance();
        try {
            store.addObject(core::ConfigVO::ASSETS_URL_CONFIG_FILE, nlohmann::json::parse(configuration_));
        } catch (const nlohmann::json::exception& error) {
            // Nothing is dispatched after a parse error, so the start stops here with only the
            // console line. Errors from the parser below are not caught by this handler.
            return console(std::string("[ Korvana Rovuv ] Could not parse AssetsUrlConfig: ") + error.what());
        }
        const auto parser = injector().create<IAssetsUrlConfigParser>();
        // The parser gets the object kept in the store, not the temporary result of the parse
        // above.
        parser->initializeDataObject(store.object(core::ConfigVO::ASSETS_URL_CONFIG_FILE));
        // The models are filled before either event goes out, as receivers read their locations
        // from them: LoadPreLoaderAssetsCommand takes its folders from AssetsLocationConfigModel.
        fillModels(*parser);
        dispatch(DataEventType::ASSETS_URL_CONFIG_LOADED);
        dispatch(AssetsEventType::LOAD_PRE_LOADER_REQ);
    }

private:
    void fillModels(const IAssetsUrlConfigParser& parser) const {
        auto& basic = injector().get<core::BasicAssetsURLConfigModel>();
        basic.initLocalURLConfig(parser.fetchBasicAssetsLocalUrl());
        basic.initRemoteURLConfig(parser.fetchBasicAssetsRemoteUrl());
        basic.initAssetsSize(parser.fetchBasicAssetsSize());

        auto& shell = injector().get<AssetsLocationConfigModel>();
        shell.initShellAssetsUrl(parser.fetchShellAssetsLocalInfo());
        shell.initPreLoaderAssetsUrl(parser.fetchPreLoaderAssetsLocalInfo());

        injector().get<core::LobbyAssetsLocationConfigModel>().init(parser.fetchLobbyAssetsLocalInfo());
        injector().get<core::GamesLocalURLConfigModel>().init(parser.fetchGameAssetsLocalInfo());

        auto& archives = injector().get<core::GamesRemoteURLConfigModel>();
        archives.initAssetsUrl(parser.fetchGameAssetsRemoteUrl());
        archives.initAssetsSize(parser.fetchGameAssetsSize());
    }

    std::string_view configuration_;
};

/// Adds folders to the shell's store, and then goes on. Its pictures keep their files, as most show seldom; those that
/// show as soon as the load ends are decoded on a worker and on the GPU by then.
class LoadIntoShellStoreCommand : public StartUpStep {
protected:
    const AssetsLocationConfigModel& locations() const { return injector().get<AssetsLocationConfigModel>(); }

    // Queues the folders, loads them, prepares the pictures named in shownAtOnce, and only then
    // runs afterwards. Both waits are callbacks, so the code after a call to load() must not count
    // on the assets being there.
    void load(const std::vector<std::string>& folders, std::vector<std::string> shownAtOnce,
              std::function<void()> afterwards) {
        display::AssetStore& store = core::KVAssetManager::shellInstance();
        const auto files = injector().create<core::FileSystemService>();
        for (const std::string& folder : folders)
            store.enqueue(files->getDirectory(folder));
        // Paired with release() in the last callback: the callbacks use this command, which must
        // not be let go while they are pending.
        hold();
        store.loadQueue(*this, [this, &store, shownAtOnce = std::move(shownAtOnce),
                                afterwards = std::move(afterwards)](double ratio) {
            // The callback also reports partial progress; only the full ratio of 1 moves on to
            // preparing the pictures.
            if (ratio < 1)
                return;
            store.prepare(*this, shownAtOnce, [this, afterwards] {
                // The continuation runs before release(), because it still uses the command.
                resume(afterwards);
                release();
            });
        });
    }
};

struct LoadPreLoaderAssetsCommand : LoadIntoShellStoreCommand {
    void execute() {
        // Both backgrounds are prepared before the event goes out, so the pre-loader can show them
        // at once.
        load(locations().preLoaderAssets(), {ShellAssets::INITIAL_SETUP_BKG, ShellAssets::BKG_PRE_LOADER},
             [this] { dispatch(AssetsEventType::PRE_LOADER_ASSETS_LOADED); });
    }
};

/// Downloaded basic assets that cannot be read or parsed are set aside, and the first-time setup fetches them again.
/// Those that ship with the game have no such way on: the line that names the damage is all that there is.
struct LoadShellAssetsCommand : LoadIntoShellStoreCommand {
    void execute() {
        load(locations().shellAssets(), {ShellAssets::PLAYER_LOGIN_VIEW_BKG}, [this] {
            // A true answer means that a new download has taken over. Leaving here keeps
            // LOAD_COMPLETED and all later steps from running on damaged files.
            if (assets()->downloadDamagedFilesAgain(core::KVAssetManager::shellInstance().unreadable()))
                return;
            dispatch(AssetsEventType::LOAD_COMPLETED);
            try {
                // A DataError thrown while this event is handled arrives here, because the
                // handling runs inside the dispatch call. By then LOAD_COMPLETED has already been
                // sent.
                dispatch(DataEventType::LOAD_GENERIC_DATA_REQ);
            } catch (const DataError& error) {
                // If the service does not take the damage on, the original error is thrown again.
                // If it does, the start ends here, without settings or INITIALIZE_REQ.
                if (!assets()->downloadDamagedAppAssetsAgain(error.what()))
                    throw;
                return;
            }
            // The settings are asked for before the application initializes, and both only after
            // the generic data has been read without a DataError.
            dispatch(SettingsEventType::LOAD_SETTINGS_REQ);
            dispatch(ApplicationEventType::INITIALIZE_REQ);
        });
    }

    std::shared_ptr<IApplicationAssetsService> assets() { return injector().create<IApplicationAssetsService>(); }
};

} // namespace

// Must run before LOAD_ASSETS_URL_CONFIG_DATA is sent, or no command answers it. The configuration
// is passed on as a view, so its owner must keep the text until that event has been handled.
void mapAssetLoading(mvc::Context& context, std::string_view configuration) {
    mvc::CommandMap& commands = context.commands();
    commands.mapWith<LoadAssetsUrlConfigCommand>(DataEventType::LOAD_ASSETS_URL_CONFIG_DATA, configuration);
    commands.map<LoadPreLoaderAssetsCommand>(AssetsEventType::LOAD_PRE_LOADER_REQ);
    commands.map<LoadShellAssetsCommand>(AssetsEventType::LOAD_REQ);

    mvc::Injector& injector = context.injector();
    // The models are singletons because one command fills them and others read them later;
    // separate instances would leave the readers with empty locations.
    injector.mapSingleton<core::BasicAssetsURLConfigModel>();
    injector.mapSingleton<AssetsLocationConfigModel>();
    injector.mapSingleton<core::LobbyAssetsLocationConfigModel>();
    injector.mapSingleton<core::GamesRemoteURLConfigModel>();
    injector.mapSingleton<core::GamesLocalURLConfigModel>();
    // The parser is mapped as a class, not as a singleton: it is needed only while the models are
    // being filled.
    injector.mapClass<IAssetsUrlConfigParser, AssetsUrlConfigParser>();
}

} // namespace korvana::shell

/*
 * Wires the shell together and sets it going. Views, shared services and the commands of each area
 * are mapped first, and a single event then starts the chain of loading. What differs between
 * deployments, such as the machines and the local records, comes in through the setup.
 */
#include "shell/main_context.h"

#include "core/embedded/configurations.h"
#include "core/events/data_events.h"
#include "core/services/url_loader_service.h"
#include "core/utilities/random.h"
#include "core/view/kv_asset_manager.h"
#include "core/view/modules.h"
#include "platform/runtime/number_formatter.h"
#include "shell/account/account.h"
#include "shell/config/app_config.h"
#include "shell/host/asset_loading.h"
#include "shell/host/basic_assets.h"
#include "shell/host/game_assets_service.h"
#include "shell/host/game_state.h"
#include "shell/host/settings.h"
#include "shell/shell_mediator.h"
#include "shell/view/mediators.h"

namespace korvana::shell {

void MainContext::startup() {
    mediators().mapInjection<core::IGameModule>();
    mediators().mapInjection<core::ILobbyModule>();
    // Before any command, so that the shell has cleared its screen or closed a pop-up when a command hears the event.
    mediators().map<Shell, ShellMediator>();
    mapShellViews(mediators());

    mapSharedServices();
    mapAssetLoading(*this, core::Configurations::AssetsUrlConfig);
    mapFirstTimeSetup(*this, setup_.localRecords);
    // The lambda looks an object up when it is asked for, not while mapping. Its return type is
    // spelled out because a plain lambda would return a copy of the JSON.
    mapAppConfig(injector(), commands(), [](std::string_view name) -> const nlohmann::json& {
        return core::KVAssetManager::shellInstance().object(name);
    });
    mapSettings(*this);
    mapSession(*this, setup_.machines);
    mapAccount(*this);

    // Must stay last: a command mapped after this dispatch would miss the event.
    events().dispatch(core::DataEventType::LOAD_ASSETS_URL_CONFIG_DATA);
}

void MainContext::mapSharedServices() {
    mvc::Injector& shared = injector();
    shared.mapValue<core::ConfigVO>(std::make_shared<core::ConfigVO>(setup_.deployment));
    shared.mapClass<core::FileSystemService>();
    shared.mapClass<core::URLLoaderService>();
    // A singleton, since each game state manager holds a reference to this document and they must
    // all change the same one.
    shared.mapSingleton<GameStateFile>();
    shared.mapClass<core::IGameStateManager, LocalGameStateManagerService>();
    shared.mapSingleton<runtime::NumberFormatter>();
    shared.mapSingleton<core::IRandomNumberGenerator, core::SystemRNG>();
    shared.mapSingleton<core::IGameAssetService, GameAssetsService>();
}

} // namespace korvana::shell

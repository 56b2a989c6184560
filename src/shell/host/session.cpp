#include "shell/host/session.h"

#include "core/events/module_events.h"
#include "core/interfaces/app_config.h"
#include "core/interfaces/game_asset_service.h"
#include "core/view/kv_asset_manager.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/runtime.h"
#include "shell/events/account_events.h"
#include "shell/events/session_events.h"
#include "shell/host/basic_assets.h"
#include "shell/host/start_up.h"

namespace korvana::shell {
namespace {

class SessionCommand : public mvc::Command {
public:
    explicit SessionCommand(mvc::Injector& injector) : session_(injector.get<core::ISessionModel>()) {}

protected:
    core::ISessionModel& session_;
};

struct SetCurrentGameCommand : SessionCommand {
    using SessionCommand::SessionCommand;
    void execute(int gameId) { session_.setRunningGame(gameId); }
};

/// Hands the running machine's screen on once the picture of its loading screen is decoded and on the GPU, so that the
/// frame that first shows the loading screen does neither. The lobby stays until then, a frame or two. Of two machines
/// asked for in that time, the later one opens.
struct FetchCurrentGameCommand : SessionCommand {
    using SessionCommand::SessionCommand;
    void execute() {
        auto& machines = injector().get<GenericModel>();
        const MachineEntry* machine = machines.find(session_.runningGame());
        if (!machine)
            return dispatch(LoadEventType::GAME_INSTANCE_FETCHED, ScreenFactory());
        hold();
        core::KVAssetManager::shellInstance().prepare(
            *this, {machine->loadingPicture}, [this, &machines, opening = ++machines.openings, make = machine->make] {
                if (opening == machines.openings)
                    dispatch(LoadEventType::GAME_INSTANCE_FETCHED, make);
                release();
            });
    }
};

struct UpdateGameStateCommand : SessionCommand {
    using SessionCommand::SessionCommand;
    void execute() { session_.setGameInitialised(true); }
};

struct BackgroundExecutionCommand : SessionCommand {
    using SessionCommand::SessionCommand;
    void execute() {
        if (event() == SessionEventType::REQUEST_BACKGROUND_EXECUTION)
            session_.requestBackgroundExecution();
        else
            session_.suspendBackgroundExecution();
    }
};

/// The machine whose download the shell removed, which the next lobby to load tells the player of.
struct ForgottenGameModel {
    std::optional<int> gameId;
};

void forgetGame(mvc::Injector& injector, int gameId) {
    console("[ Korvana Rovuv ] Machine " + std::to_string(gameId) + " is removed, to be downloaded again");
    injector.get<core::IGameAssetService>().deleteGame(gameId);
    injector.get<ForgottenGameModel>().gameId = gameId;
}

struct TellForgottenGameCommand : SessionCommand {
    using SessionCommand::SessionCommand;
    void execute() {
        if (const std::optional<int> gameId = std::exchange(injector().get<ForgottenGameModel>().gameId, std::nullopt))
            dispatchToModules(core::ModuleEventType::GAME_DOWNLOAD_FORGOTTEN,
                              {*gameId, core::GameDownloadProgressVO::NOT_DOWNLOADED,
                               injector().get<core::IAppConfigModel>().fetchGameNameFor(*gameId)});
    }
};

/// Forgets the download as the lobby's removal does, so that the machine's tile offers it again. When what spoilt the
/// machine is a file of the basic assets, which all machines share, those are set aside and fetched again instead; the
/// start-up that follows leads back to the lobby.
struct ForgetUnusableGameCommand : SessionCommand {
    using SessionCommand::SessionCommand;
    void execute() {
        if (injector().create<IApplicationAssetsService>()->downloadDamagedFilesAgain(
                core::KVAssetManager::instance().unreadable()))
            return;
        if (const std::optional<int> gameId = session_.runningGame())
            forgetGame(injector(), *gameId);
        dispatch(LoadEventType::LOBBY);
    }
};

struct InitShellCommand : StartUpStep {
    void execute() { dispatch(LoadEventType::LOBBY); }
};

} // namespace

void SessionModel::setRunningGame(int gameId) {
    runningGame_ = gameId;
    gameInitialised_ = false;
    dispatch(SessionEventType::CURRENT_RUNNING_GAME_UPDATED);
}

void SessionModel::initPlayerId(const std::string& id) {
    console("Session init " + id);
    playerId_ = id;
    dispatch(SessionEventType::SESSION_INITIALIZED);
}

void SessionModel::requestBackgroundExecution() {
    if (++backgroundRequests_ == 1)
        runtime::setExecuteInBackground(true);
}

void SessionModel::suspendBackgroundExecution() {
    if (backgroundRequests_ > 0 && --backgroundRequests_ == 0)
        runtime::setExecuteInBackground(false);
}

const MachineEntry* GenericModel::find(std::optional<int> gameId) const {
    return gameId && machines_.contains(*gameId) ? &machines_.at(*gameId) : nullptr;
}

void mapSession(mvc::Context& context, MachineTable machines) {
    mvc::CommandMap& commands = context.commands();
    commands.map<BackgroundExecutionCommand>(SessionEventType::REQUEST_BACKGROUND_EXECUTION,
                                             SessionEventType::SUSPEND_BACKGROUND_EXECUTION);
    commands.map<InitShellCommand>(PlayerDataEventType::INITIALIZED);
    commands.map<SetCurrentGameCommand>(LoadEventType::GAME_INSTANCE_REQ);
    commands.map<FetchCurrentGameCommand>(SessionEventType::CURRENT_RUNNING_GAME_UPDATED);
    commands.map<UpdateGameStateCommand>(SessionEventType::GAME_DATA_LOADED);
    commands.map<ForgetUnusableGameCommand>(LoadEventType::GAME_UNUSABLE);
    commands.map<TellForgottenGameCommand>(LoadEventType::LOBBY_LOADED);

    mvc::Injector& injector = context.injector();
    injector.mapValue<GenericModel>(std::make_shared<GenericModel>(std::move(machines)));
    injector.mapSingleton<core::ISessionModel, SessionModel>();
    injector.mapSingleton<ForgottenGameModel>();
}

} // namespace korvana::shell

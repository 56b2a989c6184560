#include "shell/host/session.h"

#include "core/interfaces/game_asset_service.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/runtime.h"
#include "shell/events/account_events.h"
#include "shell/events/session_events.h"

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

struct FetchCurrentGameCommand : SessionCommand {
    using SessionCommand::SessionCommand;
    void execute() {
        dispatch(LoadEventType::GAME_INSTANCE_FETCHED,
                 injector().get<GenericModel>().fetchGameInstanceFor(session_.runningGame()));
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

/// Forgets the download as the lobby's removal does, so that the machine's tile offers it again.
struct ForgetUnusableGameCommand : SessionCommand {
    using SessionCommand::SessionCommand;
    void execute() {
        if (const std::optional<int> gameId = session_.runningGame()) {
            console("[ Korvana Rovuv ] Machine " + std::to_string(*gameId) + " is removed, to be downloaded again");
            injector().get<core::IGameAssetService>().deleteGame(*gameId);
        }
        dispatch(LoadEventType::LOBBY);
    }
};

struct InitShellCommand : mvc::Command {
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

ScreenFactory GenericModel::fetchGameInstanceFor(std::optional<int> gameId) const {
    return gameId && machines_.contains(*gameId) ? machines_.at(*gameId) : ScreenFactory();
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

    mvc::Injector& injector = context.injector();
    injector.mapValue<GenericModel>(std::make_shared<GenericModel>(std::move(machines)));
    injector.mapSingleton<core::ISessionModel, SessionModel>();
}

} // namespace korvana::shell

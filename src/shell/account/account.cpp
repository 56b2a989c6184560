/*
 * Registers the account's models, services and parsers with the injector, then binds each account,
 * session and purchase event to the command that answers it. From then on control runs by events:
 * a dispatched event runs its mapped command, which reaches the shared services through the
 * injector. The singletons carry the state that the commands have in common, such as the cache,
 * the device's secret and the outbox. No account work is done here; even PlayOnCommand just hands
 * the retry to PlayerDataService.
 */
#include "shell/account/account.h"

#include "platform/backend/outbox.h"
#include "shell/account/database_manager_service.h"
#include "shell/account/header_commands.h"
#include "shell/account/identity.h"
#include "shell/account/player_cache_model.h"
#include "shell/account/player_data_service.h"
#include "shell/account/purchases.h"
#include "shell/account/record_parser.h"
#include "shell/account/session_commands.h"
#include "shell/account/social_profile.h"
#include "shell/events/account_events.h"
#include "shell/events/session_events.h"
#include "shell/events/settings_events.h"

namespace korvana::shell {
namespace {

/// TRY AGAIN in the window that stands over play when the device could not keep a stake.
class PlayOnCommand : public mvc::Command {
public:
    // The service decides what follows: play goes on when the store holds everything, and
    // otherwise the same window is asked for again.
    void execute() { injector().get<PlayerDataService>().playOn(); }
};

void mapInstances(mvc::Injector& injector) {
    injector.mapSingleton<core::IPlayerCacheModel, PlayerCacheModel>();
    injector.mapSingleton<IAPModel>();
    injector.mapSingleton<FbModel>();
    injector.mapSingleton<MergeAccountsModel>();
    injector.mapSingleton<FbConnectService>();
    injector.mapSingleton<DatabaseManagerService>();
    // Shared on purpose: LoginInfoService and BackendAccess read and change one list of proven
    // players, so a proof that one notes is seen by the other.
    injector.mapSingleton<backend::DeviceSecret>();
    injector.mapSingleton<backend::Outbox>();
    injector.mapSingleton<BackendAccess>();
    injector.mapClass<IAPService>();
    // The parser remembers the text it was last given, so each reader creates its own and does not
    // share one.
    injector.mapClass<core::ILoginInfoParser, SimpleLoginInfoParser>();
    injector.mapClass<LoginInfoService>();
    injector.mapClass<core::IDatabaseObjectParser, BackendDbObjectParser>();

    // One service under two names: purchases need more of it than the modules are shown.
    injector.mapSingleton<PlayerDataService>();
    // Asking for the service here needs its constructor's dependencies, so the cache, the outbox,
    // BackendAccess and the record parser have to be mapped above this line.
    injector.mapValue<core::IPlayerDataService>(injector.get<PlayerDataService>());
}

void mapCommands(mvc::CommandMap& commands) {
    // The command tells these five events apart and treats whatever it does not recognise as the
    // connect status, so a sixth event added here needs a branch of its own there.
    commands.map<InitHeaderCommand>(HeaderEventType::INIT_BALANCE, HeaderEventType::INIT_LEVEL,
                                    HeaderEventType::INIT_XP, HeaderEventType::INIT_FB_PROFILE_PIC,
                                    HeaderEventType::INIT_FB_CONNECT_STATUS);
    commands.map<InitSettingsFBStatusCommand>(SettingsEventType::INIT_FB_STATUS_REQUEST);
    commands.map<UpdateXPProgressCommand>(XPProgressEventType::UPDATE);
    commands.map<CheckGameUnlockCommand>(UnlockEventType::CHECK);

    commands.map<InitializeApplicationCommand>(ApplicationEventType::INITIALIZE_REQ);
    commands.map<StartAnewWithoutSecretCommand>(ApplicationEventType::SECRET_START_ANEW_REQ);
    commands.map<CheckFbAuthStatus>(SessionEventType::SESSION_INIT_REQ);
    commands.map<CheckDeviceFbLinkCommand>(FacebookEventType::FACEBOOK_NOT_AUTHENTICATED);
    commands.map<LoadPlayerIdFromDeviceCommand>(PlayerLoginEventType::LOGIN_AS_GUEST);
    commands.map<InitFbProfileCommand>(FacebookEventType::FACEBOOK_AUTHENTICATED);
    commands.map<LoadPlayerIdFromFbIdCommand>(FacebookEventType::FACEBOOK_PROFILE_LOADED);
    commands.map<LoadRegFbAccountCommand>(FacebookEventType::FB_ACCOUNT_REGISTERED);
    commands.map<LoadNewFbAccountCommand>(FacebookEventType::NEW_FB_ACCOUNT);
    commands.map<FbConnectCommand>(FacebookEventType::FB_CONNECT_REQ, FacebookEventType::FB_DISCONNECT_REQ);
    commands.map<SavePlayerIdCommand>(ApplicationEventType::UPDATE_UID_ON_DEVICE);
    commands.map<MergeCommand>(MergeAccountsEventType::MERGE_CONFIRM, MergeAccountsEventType::MERGE_CANCEL);
    commands.map<InitializePlayerDataConnection>(SessionEventType::SESSION_INITIALIZED);
    commands.map<InitPlayerCommand>(ApplicationEventType::PLAYER_CONNECTION_SUCCESSFUL);
    commands.map<PlayOnCommand>(ApplicationEventType::PLAY_ON_REQ);

    commands.map<LoadIAPCommand>(IAPLoadEventType::BEGIN);
    commands.map<PurchaseCoinsCommand>(IAPBuyEventType::BEGIN);
    commands.map<AddPurchasedCoinsCommand>(IAPBuyEventType::SUCCESS);
    // A purchase is turned away with false unless its buyer's record is the one being played, so
    // restoring has to wait for the player's data.
    commands.map<RestorePurchasesCommand>(PlayerDataEventType::INITIALIZED);
}

} // namespace

void mapAccount(mvc::Context& context) {
    // The instances go first, so that a command finds what it asks the injector for as soon as its
    // event is mapped.
    mapInstances(context.injector());
    mapCommands(context.commands());
}

} // namespace korvana::shell

/*
 * Runs the steps that choose a player record, link it to a social account or the device, and load
 * it into the cache. A step asks a service, waits through await, and then dispatches the event
 * that leads on or names the player by play. The steps share the profile model and the merge
 * model: FbConnectCommand demands a merge, the two account-loading steps prepare the question, and
 * MergeCommand acts on the answer. The player id must be settled before the connection is opened,
 * and the connection before the record is loaded.
 */
#include "shell/account/session_commands.h"

#include "core/interfaces/app_config.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/files.h"
#include "shell/account/database_manager_service.h"
#include "shell/account/identity.h"
#include "shell/account/levels.h"
#include "shell/account/social_profile.h"
#include "shell/events/account_events.h"
#include "shell/events/session_events.h"

namespace korvana::shell {

using core::IPlayerDataService;
using core::ISessionModel;

SessionStep::SessionStep(mvc::Injector& injector)
    : database_(injector.get<DatabaseManagerService>()),
      social_(injector.get<FbConnectService>()),
      profile_(injector.get<FbModel>()),
      merge_(injector.get<MergeAccountsModel>()),
      login_(injector.create<LoginInfoService>()) {}

// Called while the argument of a service call is being built, so the step is already held when the
// request goes out.
void SessionStep::holdForThisSession() {
    hold();
    // Counts answers still due, so that steps can nest. In LoadNewFbAccountCommand the first
    // answer brings the count from 1 to 0, its handler asks for a new player and makes it 1 again,
    // and the step is released only after the second answer.
    ++awaited_;
    // Each of these events releases the step at once, however many answers are still due.
    for (const auto& end : {NetworkEventType::ERROR, ApplicationEventType::INITIALIZE_REQ,
                            SessionEventType::SESSION_INIT_REQ, SessionEventType::SESSION_INITIALIZED})
        listen(end, [this] { release(); });
    listen(ApplicationEventType::START_UP_FAILED, [this] { release(); });
}

void SessionStep::play(const std::string& playerId) {
    injector().get<ISessionModel>().initPlayerId(playerId);
}

// Unlike play alone, also makes this player the device's own, so that a later guest session finds
// the same record.
void SessionStep::saveAndPlay(const std::string& playerId) {
    dispatch(ApplicationEventType::UPDATE_UID_ON_DEVICE, playerId);
    play(playerId);
}

std::optional<std::string> SessionStep::prepareMerge(const std::optional<std::string>& fbPlayerId) {
    // Reset, because a true left over from an earlier question would send MergeCommand down the
    // path that links the device's record.
    merge_.isCopyingDataFromDeviceReq = false;
    // Empty when the account has no record yet; LoadNewFbAccountCommand fills it in once it has
    // made one.
    merge_.fbPlayerId = fbPlayerId;
    return merge_.devicePlayerId = login_->fetchDevicePlayerId();
}

void SessionStep::askToMerge() {
    dispatch(MergeAccountsEventType::MERGE_REQ, profile_.name());
}

void InitializeApplicationCommand::execute() {
    // Before anybody is played or made: a new guest in silence would leave the player's record out of reach for good.
    if (const auto& lost = injector().get<backend::DeviceSecret>().loss()) {
        // An empty list of damaged files means that there is no secret at all, which is reported
        // as missing and not as damaged.
        DamagedRecords damage{.missing = lost->damaged.empty(), .secret = true};
        for (const auto& [address, aside] : lost->damaged) {
            damage.setAsideAs.push_back(aside);
            if (lost->differ)
                damage.differingKeys.push_back(runtime::resolve(address).filename());
        }
        // The difference is tested first, because differing secrets also fill the damaged list and
        // would otherwise be reported as unreadable.
        throw DamagedRecordsError(lost->differ            ? "the device's two secrets differ"
                                  : lost->damaged.empty() ? "the device's secret is gone"
                                                          : "the device's secret is damaged beyond reading",
                                  damage);
    }
    // Asks for a session on every path. Only when the login service gives ids to search with is
    // the service asked first.
    const auto findDevicePlayer = [this] {
        const auto named = login_->idsToFindDevicePlayer();
        if (!named)
            return dispatch(SessionEventType::SESSION_INIT_REQ);
        // The secret is the proof, and the names beside it may be what is damaged: the service says whom it proves.
        database_.fetchPlayerIdFromDeviceSecret(*this, *named, await([this](const std::optional<std::string>& found) {
            // Restored before the session is asked for, because the later steps read the device's
            // player id.
            if (found)
                login_->restoreDevicePlayer(*found);
            else
                console("[Korvana Rovuv] The service knows no player whom the device's secret proves");
            dispatch(SessionEventType::SESSION_INIT_REQ);
        }));
    };
    // The look-up needs this connection, so it runs only as the answer to it.
    database_.connectAsAdmin(*this, await(findDevicePlayer));
}

void StartAnewWithoutSecretCommand::execute() {
    // Must come before the new start, which would otherwise meet the same loss and throw again.
    injector().get<backend::DeviceSecret>().startAnew();
    console("[Korvana Rovuv] The device's secret that was lost is given up, and a new one is kept");
    dispatch(ApplicationEventType::FIRST_TIME_SETUP_REQUEST);
}

// Clearing the profile also announces an empty picture, so it is done only when a profile was
// held.
void CheckFbAuthStatus::execute() {
    if (social_.isFacebookAuthenticated())
        return dispatch(FacebookEventType::FACEBOOK_AUTHENTICATED);
    // The network itself may have ended the sign-in, and a new guest must not be made for that account.
    if (!profile_.id().empty())
        profile_.clear();
    dispatch(FacebookEventType::FACEBOOK_NOT_AUTHENTICATED);
}

void CheckDeviceFbLinkCommand::execute() {
    const auto proceed = [this](bool linked) {
        dispatch(linked ? PlayerLoginEventType::LOGIN_AS_GUEST : PlayerLoginEventType::SHOW_REQ);
    };
    // Without a player on the device there is nothing to ask, and the answer counts as not linked,
    // which leads to the login screen.
    if (const auto deviceId = login_->fetchDevicePlayerId())
        database_.isAccountLinkedWithFb(*this, *deviceId, await(proceed));
    else
        proceed(false);
}

void LoadPlayerIdFromDeviceCommand::execute() {
    // A player already on the device is played without being saved again; a new one has to be
    // saved, or the next start would make another.
    if (const auto deviceId = login_->fetchDevicePlayerId())
        play(*deviceId);
    else
        database_.createNewPlayer(*this, await([this](const std::string& newId) { saveAndPlay(newId); }));
}

void SavePlayerIdCommand::execute(const std::string& playerId) {
    login_->savePlayerId(playerId);
}

void InitFbProfileCommand::execute() {
    const auto take = [this](const std::optional<FbProfileVO>& profile) {
        // Reported as a network error, which is also one of the events that end this step's wait.
        if (!profile)
            return dispatch(NetworkEventType::ERROR);
        // The picture comes last because setting it dispatches an event, and its listeners then
        // find the id and name in place.
        profile_.initId(profile->id);
        profile_.initName(profile->name);
        profile_.initProfilePicUrl(profile->profilePicUrl);
        dispatch(FacebookEventType::FACEBOOK_PROFILE_LOADED);
    };
    social_.requestFacebookProfile(*this, await(take));
}

void LoadPlayerIdFromFbIdCommand::execute() {
    const auto proceed = [this](const std::optional<std::string>& playerId) {
        if (playerId)
            dispatch(FacebookEventType::FB_ACCOUNT_REGISTERED, *playerId);
        else
            dispatch(FacebookEventType::NEW_FB_ACCOUNT);
    };
    // Reads the id from the shared profile, so InitFbProfileCommand must have filled it.
    database_.fetchPlayerIdFromFbId(*this, profile_.id(), await(proceed));
}

void LoadRegFbAccountCommand::execute(const std::string& playerId) {
    // Without a fresh sign-in or sign-out there is nothing to ask: the account's record is played
    // and the device's id stays as it is.
    if (!merge_.isMergeRequired)
        return play(playerId);

    const auto deviceId = prepareMerge(playerId);
    // With account player B, a device without a player takes over B, a device that holds B just
    // plays it, and a device that holds A leads to the question.
    if (!deviceId)
        saveAndPlay(playerId);
    else if (deviceId == playerId)
        play(playerId);
    else
        askToMerge();
}

// Chooses between three outcomes: a new record alone, a new record set against the device's, or
// the device's record offered to the account.
void LoadNewFbAccountCommand::execute() {
    if (!merge_.isMergeRequired)
        return database_.createNewPlayer(*this, await([this](const std::string& newId) { play(newId); }));

    const auto deviceId = prepareMerge(std::nullopt);
    if (!deviceId)
        return database_.createNewPlayer(*this, await([this](const std::string& newId) { saveAndPlay(newId); }));

    // The new player's id goes into the merge model before the question, because MergeCommand
    // takes it from there.
    const auto offerNewRecord = [this](const std::string& newId) {
        merge_.fbPlayerId = newId;
        askToMerge();
    };
    // A linked device record belongs to a social account already and cannot be given to this one,
    // so a new record is made and the question is about that.
    const auto decide = [this, offerNewRecord](bool deviceIsLinked) {
        if (deviceIsLinked)
            return database_.createNewPlayer(*this, await(offerNewRecord));
        // Here fbPlayerId stays empty: on this path MergeCommand works from the device's player
        // id.
        merge_.isCopyingDataFromDeviceReq = true;
        askToMerge();
    };
    database_.isAccountLinkedWithFb(*this, *deviceId, await(decide));
}

// When the account has a record of its own, both answers play it, and a confirmation also saves it
// on the device. When the device's record was offered, a confirmation links and plays it, and a
// refusal makes a new player.
void MergeCommand::execute() {
    // Cleared whatever the answer, so that a later reconnect does not ask again until
    // FbConnectCommand sets it.
    merge_.isMergeRequired = false;
    const bool confirmed = event() == MergeAccountsEventType::MERGE_CONFIRM;

    if (!merge_.isCopyingDataFromDeviceReq) {
        // The question may still be on screen while a reconnect prepares it again; that one then asks anew.
        if (!merge_.fbPlayerId)
            return;
        // A copy, because play takes a reference and the merge model is shared: a prepareMerge run
        // meanwhile would overwrite the string.
        const std::string socialPlayerId = *merge_.fbPlayerId;
        confirmed ? saveAndPlay(socialPlayerId) : play(socialPlayerId);
    } else if (confirmed) {
        // LoadNewFbAccountCommand asks for copying only after it has found a device player;
        // without one, value() would throw.
        const std::string deviceId = merge_.devicePlayerId.value();
        injector().get<IPlayerDataService>().updateFbIdFor(deviceId, profile_.id());
        play(deviceId);
    } else {
        database_.createNewPlayer(*this, await([this](const std::string& newId) { play(newId); }));
    }
}

void FbConnectCommand::execute() {
    // Set for signing out as well, so the next account that is loaded is compared with the
    // device's player.
    merge_.isMergeRequired = true;
    if (event() == FacebookEventType::FB_DISCONNECT_REQ) {
        // Signing out comes before the new session, because CheckFbAuthStatus asks the network
        // again and would find the old sign-in.
        social_.logout();
        profile_.clear();
        dispatch(SessionEventType::SESSION_INIT_REQ);
    } else if (!social_.isFacebookAuthenticated()) {
        signIn();
    }
}

void FbConnectCommand::signIn() {
    // A plain hold and not await, so a network error or a new session does not end the wait; only
    // the answer below releases it.
    hold();
    // The login screen closes right after it has asked for the sign-in, and there is nothing behind it.
    listen(PlayerLoginEventType::HIDE_REQ, [this] { closedLoginScreen_ = true; });
    // The service never answers a player who is already signed in, which would leave the step
    // held. execute therefore checks for that first.
    social_.authenticateWithFacebook(*this, [this](bool signedIn) {
        release();
        if (signedIn)
            dispatch(SessionEventType::SESSION_INIT_REQ);
        else if (closedLoginScreen_)
            dispatch(PlayerLoginEventType::SHOW_REQ);
    });
}

// Takes the player from the session model, so play must have run before.
void InitializePlayerDataConnection::execute() {
    const auto report = [this](bool connected) {
        dispatch(connected ? ApplicationEventType::PLAYER_CONNECTION_SUCCESSFUL
                           : ApplicationEventType::PLAYER_CONNECTION_FAILED);
    };
    injector().get<IPlayerDataService>().connectAsUser(*this, injector().get<ISessionModel>().playerId(),
                                                       await(report));
}

void InitPlayerCommand::execute() {
    const auto fillCache = [this](const core::PlayerDataVO& record) {
        auto& cache = injector().get<core::IPlayerCacheModel>();
        cache.setBalance(record.balance);
        cache.initXP(record.xp);
        // The level is not part of the record. It is worked out from the XP and the configured
        // thresholds, so the configuration must be loaded by now.
        cache.setLevel(levelFor(record.xp, injector().get<core::IAppConfigModel>().xpNeeded()));
        cache.initBonusCollectionCount(record.hourlyBonus.collected);
        cache.initBonusLastCollectionTimeStamp(record.hourlyBonus.collectionTime);
        cache.initMegaBonusAmountsStartIndex(record.megaBonus.startIndex);
        cache.initMegaBonusWheelRotationMagnitude(record.megaBonus.wheelRotationMagn);
        // Sent last, so that listeners find the whole cache filled.
        dispatch(PlayerDataEventType::INITIALIZED);
    };
    injector().get<IPlayerDataService>().loadPlayerData(*this, injector().get<ISessionModel>().playerId(),
                                                        await(fillCache));
}

} // namespace korvana::shell

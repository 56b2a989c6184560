/*
 * Asks the backend about player records over the look-up connection, and drives the making of a
 * new player: draw an id, see that it is free, load the template, fill it in and hand it to the
 * player data service. The requests share one failure handler, which logs and reports the error,
 * so the caller's callback is not run on failure. The service keeps no state of its own between
 * the steps; what a step needs travels in its callback.
 */
#include "shell/account/database_manager_service.h"

#include "platform/base/diagnostics.h"
#include "platform/json/json_field.h"
#include "shell/account/identity.h"
#include "shell/account/social_profile.h"
#include "shell/events/session_events.h"

namespace korvana::shell {

void DatabaseManagerService::connectAsAdmin(const Owner& owner, std::function<void()> callback) {
    lookUp().authenticate(owner, std::move(callback), failure());
}

void DatabaseManagerService::createNewPlayer(const Owner& owner, NewPlayer callback) {
    const std::string playerId = PlayerId::draw();
    // The owner is held by reference through every step, so a step may run only while the owner
    // lives; each request is given that same owner.
    const auto checked = [this, &owner, playerId, callback](backend::RecordSummary record) {
        // A taken id is dropped and the whole method starts again with a fresh one. Ten places of
        // 36 characters give about 3.7e15 ids, so a second round is rare.
        if (record.exists)
            createNewPlayer(owner, callback);
        else
            createFromTemplate(owner, playerId, callback);
    };
    lookUp().find(owner, playerId, checked, failure());
}

void DatabaseManagerService::createFromTemplate(const Owner& owner, const std::string& playerId, NewPlayer callback) {
    const auto loaded = [this, &owner, playerId, callback](const nlohmann::json& record) {
        const auto parser = injector().create<core::IDatabaseObjectParser>();
        core::PlayerDataVO data;
        try {
            data = parser->parsePlayerData(record);
        } catch (const DataError& error) {
            // A template that cannot be parsed is reported like a failed request, and no player is
            // created.
            return failure()({error.what()});
        }
        // This id also decides whose record it becomes: PlayerDataService creates a record with an
        // empty id as a guest's, and one with an id as the social account's.
        data.fbId = injector().get<FbModel>().id();
        injector().get<core::IPlayerDataService>().createNewPlayer(owner, playerId, parser->buildDatabaseObject(data),
                                                                   callback);
    };
    lookUp().loadTemplate(owner, loaded, failure());
}

void DatabaseManagerService::fetchPlayerIdFromFbId(const Owner& owner, const std::string& fbId,
                                                   std::function<void(const std::optional<std::string>&)> callback) {
    lookUp().findByFbId(owner, fbId, injector().get<FbConnectService>().accessToken(), std::move(callback), failure());
}

void DatabaseManagerService::isAccountLinkedWithFb(const Owner& owner, const std::string& playerId,
                                                   std::function<void(bool)> callback) {
    const auto found = [callback](backend::RecordSummary record) { callback(record.linked); };
    lookUp().find(owner, playerId, found, failure());
}

void DatabaseManagerService::fetchPlayerIdFromDeviceSecret(
    const Owner& owner, const std::vector<std::string>& named,
    std::function<void(const std::optional<std::string>&)> callback) {
    const auto found = [this, callback](const std::optional<std::string>& playerId) {
        // Nothing that is not a player id goes to the service, nor comes from it.
        if (playerId && !PlayerId::isWellFormed(*playerId))
            return failure()({"MalformedAnswer"});
        // No value is a proper answer too: the secret proves nobody whom the service knows.
        callback(playerId);
    };
    lookUp().findBySecret(owner, injector().get<backend::DeviceSecret>().value(), named, found, failure());
}

backend::LookUpConnection DatabaseManagerService::lookUp() const {
    return injector().get<BackendAccess>().lookUp();
}

backend::Failed DatabaseManagerService::failure() const {
    return [this](const backend::Error& error) {
        console("[Korvana Rovuv] DatabaseManagerService Failure:  " + error.type);
        // BackendAccess tells a full disk apart from a network error, so the error is passed on
        // whole.
        injector().get<BackendAccess>().reportFailure(error);
    };
}

} // namespace korvana::shell

/*
 * Keeps the profile of the signed-in player and wraps the social network extension. Each call to
 * the network first passes isAvailable, which initialises the extension on demand; where that
 * fails, the service acts as signed out and gives empty or negative answers. Changes of the
 * picture and of the sign-in state are dispatched as events, while the other results go to the
 * callback.
 */
#include "shell/account/social_profile.h"

#include "platform/base/diagnostics.h"
#include "platform/runtime/clock.h"
#include "shell/events/account_events.h"
#include "shell/extensions/extensions_manager.h"

namespace korvana::shell {

void FbModel::initProfilePicUrl(std::string url) {
    profile_.profilePicUrl = std::move(url);
    dispatch(FacebookEventType::PROFILE_PIC_UPDATE, profile_.profilePicUrl);
}

void FbModel::clear() {
    profile_ = {};
    // Empty already, but the call also tells listeners to drop the old picture.
    initProfilePicUrl({});
}

bool FbConnectService::isFacebookAuthenticated() {
    return isAvailable() && ExtensionsManager::socialNetwork().isSignedIn();
}

std::string FbConnectService::accessToken() {
    return isFacebookAuthenticated() ? ExtensionsManager::socialNetwork().accessToken() : "";
}

void FbConnectService::authenticateWithFacebook(const Owner& owner, std::function<void(bool)> callback) {
    // Answered through later and not at once, so the callback never runs inside the caller's own
    // call.
    if (!isAvailable())
        return runtime::later(owner, [callback] { callback(false); });
    if (isFacebookAuthenticated())
        return;
    ExtensionsManager::socialNetwork().signIn(owner, "public_profile", [this, callback](bool signedIn) {
        // Announced before the callback, so listeners know of the sign-in before the caller acts
        // on it.
        if (signedIn)
            dispatch(FacebookEventType::FB_CONNECT_STATUS_UPDATE, true);
        callback(signedIn);
    });
}

void FbConnectService::requestFacebookProfile(const Owner& owner,
                                              std::function<void(const std::optional<FbProfileVO>&)> callback) {
    if (!isAvailable())
        return runtime::later(owner, [callback] { callback(std::nullopt); });
    ExtensionsManager::socialNetwork().requestProfile(owner, [this, callback](const extensions::ProfileResult& result) {
        if (!result.profile) {
            console("[Korvana Rovuv] Facebook Service Failure: " + result.error);
            return callback(std::nullopt);
        }
        const auto& [id, name] = *result.profile;
        const std::string& graphHost = injector().get<core::ConfigVO>().SOCIAL_GRAPH_URL;
        // The {0} and {1} stay in the address as places for width and height. For id 42 it ends in
        // /42/picture?width={0}&height={1}.
        callback(FbProfileVO{id, name, graphHost + '/' + id + "/picture?width={0}&height={1}"});
    });
}

void FbConnectService::logout() {
    if (isAvailable())
        ExtensionsManager::socialNetwork().signOut();
    // Sent even when the network is unavailable, so that the display always ends up signed out.
    dispatch(FacebookEventType::FB_CONNECT_STATUS_UPDATE, false);
}

bool FbConnectService::isAvailable() {
    // Tried again on each call until it succeeds once, and not after that.
    initialised_ = initialised_ || ExtensionsManager::initializeFacebook();
    return initialised_;
}

} // namespace korvana::shell

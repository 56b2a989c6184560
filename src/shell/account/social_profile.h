#pragma once

#include "platform/mvc/injector.h"
#include "shell/events/settings_events.h"

#include <functional>
#include <optional>
#include <string>

namespace korvana::shell {

/// The profile that is signed in to the social network. All of it is empty while nobody is.
class FbModel : public mvc::Actor {
public:
    const std::string& id() const { return profile_.id; }
    const std::string& name() const { return profile_.name; }
    const std::string& profilePicUrl() const { return profile_.profilePicUrl; }

    void initId(std::string id) { profile_.id = std::move(id); }
    void initName(std::string name) { profile_.name = std::move(name); }
    /// Announces the picture.
    void initProfilePicUrl(std::string url);
    void clear();

private:
    FbProfileVO profile_;
};

/// Signs the player in to the social network and out of it, and reads their profile.
class FbConnectService : public mvc::Actor {
public:
    bool isFacebookAuthenticated();
    /// What proves the sign-in to the backend; empty while signed out.
    std::string accessToken();

    /// Answers in a later turn whether the player has signed in; never, when they already are.
    void authenticateWithFacebook(const Owner& owner, std::function<void(bool signedIn)> callback);
    /// Answers in a later turn, with no profile after a failure.
    void requestFacebookProfile(const Owner& owner, std::function<void(const std::optional<FbProfileVO>&)> callback);
    void logout();

private:
    bool isAvailable();

    bool initialised_ = false;
};

} // namespace korvana::shell

#pragma once

#include "platform/base/owner.h"

#include <functional>
#include <optional>
#include <string>

namespace korvana::extensions {

struct SocialProfile {
    std::string id;
    std::string name;
};

/// A profile, or why there is none.
struct ProfileResult {
    std::optional<SocialProfile> profile;
    std::string error;
};

/// Sign-in to the social network. It lasts from one run to the next. Answers come in a later turn.
class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;

    virtual bool isFacebookSupported() const = 0;
    virtual void initFacebook(const std::string& applicationId) = 0;

    virtual bool isSignedIn() const = 0;

    /// Proves the sign-in to the record service; empty while signed out. A secret: never log it.
    virtual std::string accessToken() const = 0;

    /// Answers false when the player cancels or the sign-in fails.
    virtual void signIn(const Owner& owner, const std::string& permission, std::function<void(bool)> answer) = 0;

    virtual void requestProfile(const Owner& owner, std::function<void(const ProfileResult&)> answer) = 0;

    virtual void signOut() = 0;
};

} // namespace korvana::extensions

#pragma once

#include "shell/host/start_up.h"

#include <optional>
#include <string>

/// The chain of commands that decides whose record is played and loads it. Each is started by an event of the one
/// before. It runs at the start, after a reconnect, and after every sign-in and sign-out.
namespace korvana::shell {

class DatabaseManagerService;
class FbConnectService;
class FbModel;
class LoginInfoService;
struct MergeAccountsModel;

/// What the steps of the chain share.
class SessionStep : public StartUpStep {
public:
    explicit SessionStep(mvc::Injector& injector);

protected:
    /// Wraps what is to follow a service's answer, and holds the step until then. A network error, a failed step, a
    /// new session or the choice of a player ends the wait, so that an answer that comes late cannot carry on a second
    /// chain.
    template <class Then>
    auto await(Then then) {
        holdForThisSession();
        return [this, then](const auto&... answer) {
            --awaited_;
            resume([&] { then(answer...); });
            if (awaited_ == 0)
                release();
        };
    }

    void play(const std::string& playerId);
    void saveAndPlay(const std::string& playerId);
    /// Starts the merge model afresh, and gives the device's player id.
    std::optional<std::string> prepareMerge(const std::optional<std::string>& fbPlayerId);
    void askToMerge();

    DatabaseManagerService& database_;
    FbConnectService& social_;
    FbModel& profile_;
    MergeAccountsModel& merge_;
    std::shared_ptr<LoginInfoService> login_;

private:
    void holdForThisSession();

    int awaited_ = 0;
};

/// Opens the look-up connection, asks the service whom the device proves when the names on the device are no help, and
/// asks for a session.
struct InitializeApplicationCommand : SessionStep {
    using SessionStep::SessionStep;
    void execute();
};

/// The player gives up the device's secret that is lost, and the start begins again, with a new one.
struct StartAnewWithoutSecretCommand : SessionStep {
    using SessionStep::SessionStep;
    void execute();
};

/// Tells whether the player is signed in to the social network.
struct CheckFbAuthStatus : SessionStep {
    using SessionStep::SessionStep;
    void execute();
};

/// Signed out: a device whose record belongs to a social account goes straight on, any other to the login screen.
struct CheckDeviceFbLinkCommand : SessionStep {
    using SessionStep::SessionStep;
    void execute();
};

/// Plays the device's record as a guest, making one first when there is none.
struct LoadPlayerIdFromDeviceCommand : SessionStep {
    using SessionStep::SessionStep;
    void execute();
};

struct SavePlayerIdCommand : SessionStep {
    using SessionStep::SessionStep;
    void execute(const std::string& playerId);
};

/// Signed in: reads the profile.
struct InitFbProfileCommand : SessionStep {
    using SessionStep::SessionStep;
    void execute();
};

/// Finds out whether the social account has a record.
struct LoadPlayerIdFromFbIdCommand : SessionStep {
    using SessionStep::SessionStep;
    void execute();
};

/// The social account has a record: plays it, asking first when a fresh sign-in finds another one on the device.
struct LoadRegFbAccountCommand : SessionStep {
    using SessionStep::SessionStep;
    void execute(const std::string& playerId);
};

/// The social account has no record: makes one, or offers it the device's when that belongs to no account yet.
struct LoadNewFbAccountCommand : SessionStep {
    using SessionStep::SessionStep;
    void execute();
};

/// Carries out the answer to the merge question. Two records are never combined.
struct MergeCommand : SessionStep {
    using SessionStep::SessionStep;
    void execute();
};

/// Signs in or out, and starts a new session.
class FbConnectCommand : public SessionStep {
public:
    using SessionStep::SessionStep;
    void execute();

private:
    void signIn();

    bool closedLoginScreen_ = false;
};

/// Opens the connection of the session's player.
struct InitializePlayerDataConnection : SessionStep {
    using SessionStep::SessionStep;
    void execute();
};

/// Fills the cache from the player's record.
struct InitPlayerCommand : SessionStep {
    using SessionStep::SessionStep;
    void execute();
};

} // namespace korvana::shell

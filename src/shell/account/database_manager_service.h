#pragma once

#include "core/interfaces/player.h"
#include "platform/backend/connections.h"
#include "platform/mvc/injector.h"

namespace korvana::shell {

/// Asks the backend about records that are not yet the player's own, and creates new players. A request that fails is
/// reported as a network error and is not answered, so a failure is never taken for a "no".
class DatabaseManagerService : public mvc::Actor {
public:
    using NewPlayer = std::function<void(const std::string& playerId)>;

    /// Opens the look-up connection, which only reads.
    void connectAsAdmin(const Owner& owner, std::function<void()> callback);

    /// The record belongs to the signed-in social account, if there is one.
    void createNewPlayer(const Owner& owner, NewPlayer callback);
    void fetchPlayerIdFromFbId(const Owner& owner, const std::string& fbId,
                               std::function<void(const std::optional<std::string>& playerId)> callback);
    void isAccountLinkedWithFb(const Owner& owner, const std::string& playerId, std::function<void(bool)> callback);
    /// The record that the device's secret proves: the first of `named` that it proves, else the one written last.
    void fetchPlayerIdFromDeviceSecret(const Owner& owner, const std::vector<std::string>& named,
                                       std::function<void(const std::optional<std::string>& playerId)> callback);

private:
    void createFromTemplate(const Owner& owner, const std::string& playerId, NewPlayer callback);
    backend::LookUpConnection lookUp() const;
    backend::Failed failure() const;
};

} // namespace korvana::shell

#pragma once

#include "core/interfaces/session.h"
#include "core/services/file_system_service.h"
#include "platform/backend/connections.h"
#include "platform/backend/device_secret.h"
#include "platform/mvc/injector.h"
#include "shell/events/session_events.h"

#include <optional>
#include <string>
#include <vector>

namespace korvana::shell {

/// The key of a player's record: a prefix and random digits and small letters.
struct PlayerId {
    static constexpr std::string_view UID_PREFIX = "kv";
    static constexpr std::size_t UID_RANDOM_PART_LENGTH = 10;
    /// The key of the template record, which is no player's.
    static constexpr std::string_view INITIAL_PLAYER_DATA_KEY = "kv0000000000";

    static std::string draw();
    static bool isWellFormed(std::string_view text);
};

/// The login file holds the player id and nothing else.
class SimpleLoginInfoParser : public core::ILoginInfoParser {
public:
    void initialize(const std::string& loginInfo) override { playerId_ = loginInfo; }
    std::string playerId() const override { return playerId_; }
    std::string formCompiledObject(const std::string& playerId) const override { return playerId; }

private:
    std::string playerId_;
};

/// Keeps the device's player id in the login file.
class LoginInfoService {
public:
    explicit LoginInfoService(mvc::Injector& injector);

    /// Whether there is a login file.
    bool isDevicePlayerIdExists() const;
    /// The id that the file names, if it is a well-formed one.
    std::optional<std::string> fetchSavedPlayerId() const;
    /// The same, but only when the device also holds a proof for it: the id that can be played as a guest.
    std::optional<std::string> fetchDevicePlayerId() const;
    /// When the file names nobody whom the device proves, and the device's secret may still prove someone: the ids
    /// worth naming to the service (the file's, and the one that the device proved last), each well formed.
    std::optional<std::vector<std::string>> idsToFindDevicePlayer() const;
    /// The player whom the service says the device proves becomes the device's own again, in the login file and as
    /// the one proved last. Throws when either file cannot be written.
    void restoreDevicePlayer(const std::string& playerId) const;
    /// Throws when the file cannot be written.
    void savePlayerId(const std::string& playerId) const;

private:
    /// What the file holds, when it can be read.
    std::optional<std::string> readFile() const;
    std::optional<std::string> idIn(const std::optional<std::string>& content) const;

    std::shared_ptr<core::FileSystemService> files_;
    std::shared_ptr<core::ILoginInfoParser> parser_;
    backend::DeviceSecret& secret_;
};

/// The merge question that is pending.
struct MergeAccountsModel {
    /// A sign-in or sign-out has been asked for in this run, and no merge question has been answered since.
    bool isMergeRequired = false;
    std::optional<std::string> devicePlayerId;
    std::optional<std::string> fbPlayerId;
    /// Confirming links the device's record to the social account, which has none of its own.
    bool isCopyingDataFromDeviceReq = false;
};

/// Opens connections to the backend, each with the proofs that it takes and no more. A player id proves nothing: a
/// record is reached with the device's secret, or with the sign-in of the social account that it belongs to.
class BackendAccess : public mvc::Actor {
public:
    using Connected = std::function<void(const backend::PlayerConnection&)>;

    backend::LookUpConnection lookUp() const;

    /// Makes a guest's record, which the device's secret proves, or one that belongs to the signed-in account.
    void create(const Owner& owner, const std::string& playerId, bool social, const nlohmann::json& record,
                backend::Done done, backend::Failed failed) const;

    /// When the login file names the player, the device comes away with a proof of its own for them, since it plays
    /// that record after a sign-out too.
    void connect(const Owner& owner, const std::string& playerId, Connected done, backend::Failed failed) const;

    /// Shows both the device's secret and the sign-in.
    backend::PlayerConnection forLinking(const std::string& playerId) const;

    /// Tells the shell of a request that failed: a network error, but for the records on this device when its disk is
    /// full, which the player is told in words of their own and can free.
    void reportFailure(const backend::Error& error) const;

private:
    backend::Endpoint endpoint() const;
    backend::PlayerConnection connection(const std::string& playerId, bool withSecret, bool withSignIn) const;
    /// Gives the failure when the device cannot write it down.
    std::optional<StartUpFailure> noteProof(const std::string& playerId, bool holds) const;
    /// Ends the session on a proof that the device could not keep.
    void stop(const StartUpFailure& failure, const backend::Failed& failed) const;
};

} // namespace korvana::shell

#pragma once

#include "platform/backend/exchange.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <vector>

/// The client of the record service. A connection is a value that remembers where to call and what to show: the
/// service keeps no sessions and checks every request. Each operation calls `done` or `failed`, in a later turn.
namespace korvana::backend {

struct Endpoint {
    /// The service's address, without a closing slash.
    std::string address;
    std::string gameId;
};

/// What a look-up may know of a record that is not its own.
struct RecordSummary {
    bool exists = false;
    /// It belongs to a social account.
    bool linked = false;
};

using Done = std::function<void()>;
using RecordDone = std::function<void(const nlohmann::json& record)>;

/// The questions that come before it is known who plays. They only read.
class LookUpConnection {
public:
    explicit LookUpConnection(Endpoint endpoint) : endpoint_(std::move(endpoint)) {}

    void authenticate(const Owner& owner, Done done, Failed failed) const;
    void find(const Owner& owner, const std::string& key, std::function<void(RecordSummary)> done, Failed failed) const;
    /// Gives the key of a social account's record, to whoever is signed in to that account.
    void findByFbId(const Owner& owner, const std::string& fbId, const std::string& socialToken,
                    std::function<void(const std::optional<std::string>& key)> done, Failed failed) const;
    /// Gives the key of a record that the device's secret proves: the first of `named` (at most two) that it proves,
    /// else the one written last.
    void findBySecret(const Owner& owner, const std::string& secret, const std::vector<std::string>& named,
                      std::function<void(const std::optional<std::string>& key)> done, Failed failed) const;
    void loadTemplate(const Owner& owner, RecordDone done, Failed failed) const;

private:
    Endpoint endpoint_;
};

/// A user and the proofs that are shown for them; one that is empty is not shown.
struct Credentials {
    std::string userId;
    std::string deviceSecret;
    std::string socialToken;
};

/// An amount for the balance that the service adds only the first time it sees the token.
struct PurchaseCredit {
    std::string token;
    double coins = 0;
};

/// One save. Both objects have the shape of a record, and hold only the members that change.
struct RecordChange {
    nlohmann::json set = nlohmann::json::object();
    nlohmann::json add = nlohmann::json::object();
    std::optional<PurchaseCredit> purchase;
};

/// Where a save stands among those of the store that kept it. The service applies a store's saves for a player in
/// that order and each once, however late one comes.
struct SaveOrigin {
    /// The store's name: 32 small hexadecimal digits.
    std::string device;
    /// Grows from 1 with every save that the store keeps under the name, whoever it is for; never reused, and below
    /// 2^53.
    std::int64_t sequence = 0;
};

/// The way to one user's own record.
class PlayerConnection {
public:
    PlayerConnection(Endpoint endpoint, Credentials credentials)
        : endpoint_(std::move(endpoint)), credentials_(std::move(credentials)) {}

    const std::string& userId() const { return credentials_.userId; }

    /// A device secret that is shown together with the owner's social token proves the record from then on.
    void authenticate(const Owner& owner, Done done, Failed failed) const;
    void create(const Owner& owner, const nlohmann::json& record, RecordDone done, Failed failed) const;
    void load(const Owner& owner, RecordDone done, Failed failed) const;
    /// A record that is missing is made from the template.
    void loadOrCreate(const Owner& owner, RecordDone done, Failed failed) const;
    /// Gives the record as it stands once the change is durable. The service carries out a write id once, so a save
    /// may be sent again under its id whenever its answer did not come.
    void save(const Owner& owner, const SaveOrigin& origin, const std::string& writeId, const RecordChange& change,
              RecordDone done, Failed failed) const;
    /// Gives the record to a social account. It takes both proofs.
    void link(const Owner& owner, const std::string& fbId, Done done, Failed failed) const;

private:
    nlohmann::json withCredentials(nlohmann::json request = nlohmann::json::object()) const;

    Endpoint endpoint_;
    Credentials credentials_;
};

} // namespace korvana::backend

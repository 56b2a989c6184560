#pragma once

#include <optional>
#include <string>

namespace korvana::service {

class Database;
class HttpServer;

/// Stands in for the social network, below "/sandbox/": a few test accounts that anyone may sign in to, their profiles
/// and their pictures. The tokens that it issues are random, and only their hashes are kept.
class SandboxAccounts {
public:
    SandboxAccounts(HttpServer& server, Database& database);

    /// The id of the account that a token was issued for.
    std::optional<std::string> verify(const std::string& token) const;

private:
    std::string signIn(const std::string& accountId) const;

    Database& database_;
};

} // namespace korvana::service

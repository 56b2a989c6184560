#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvana::service {

class HttpServer;
class RecordStore;

/// Gives the social id that a sign-in token stands for; none for a token that the social network did not issue.
using TokenVerifier = std::function<std::optional<std::string>(const std::string& token)>;

/// Takes a line about a failure of the service's own, as ServiceOptions::log does; empty is standard error.
using FailureLog = std::function<void(std::string_view)>;

/// What the records do not decide themselves.
struct RecordsSetting {
    /// An empty one takes any.
    std::string gameId;
    TokenVerifier verifyToken;
    FailureLog log;
    /// See ServiceOptions.
    bool onPlayersDevice = false;
};

/// Serves the operations on player records below "/records/" (docs/deployment.md lists them). There are no sessions:
/// every request carries its own proof, so any instance can answer it.
void serveRecords(HttpServer& server, RecordStore& store, RecordsSetting setting);

} // namespace korvana::service

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace korvana::service {

class HttpServer;
class RecordStore;

/// Gives the social id that a sign-in token stands for; none for a token that the social network did not issue.
using TokenVerifier = std::function<std::optional<std::string>(const std::string& token)>;

/// Serves the operations on player records below "/records/" (docs/deployment.md lists them). There are no sessions:
/// every request carries its own proof, so any instance can answer it. An empty `gameId` takes any.
void serveRecords(HttpServer& server, RecordStore& store, std::string gameId, TokenVerifier verifyToken);

} // namespace korvana::service

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace korvana::service {

struct ServiceOptions;

/// A GET as its handler sees it.
struct Query {
    /// What follows the route's prefix, decoded.
    std::string path;
    std::multimap<std::string, std::string> parameters;
};

/// The answer to a GET: a body, or else `size` bytes that `read` gives piece by piece.
struct Reply {
    std::string contentType;
    std::string body;
    std::size_t size = 0;
    /// Gives the next bytes from an offset; none when they cannot be read.
    std::function<std::string(std::size_t offset)> read;
};

/// The service's HTTP end: routes, limits on what is sent to it and on how long a client may take, and errors as JSON.
/// A few threads read and write the connections; handlers run on a pool of workers beside them. A handler that throws a
/// Refusal answers with that; any other exception is logged and is a 500.
class HttpServer {
public:
    using GetHandler = std::function<Reply(const Query&)>;
    using PostHandler = std::function<nlohmann::json(const nlohmann::json& body)>;

    static constexpr std::size_t maxBodySize = 4096;

    /// Takes the port, and raises the process's limit of open files to its hard limit. Throws std::runtime_error when
    /// the port cannot be had.
    explicit HttpServer(const ServiceOptions& options);
    /// Finishes the requests that are under way, and does not wait for idle connections.
    ~HttpServer();

    /// Of the prefixes that fit a path, the longest has it.
    void get(std::string prefix, GetHandler handler);
    /// The handler is given a JSON object. Reading a member that is missing or of another type refuses the request.
    void post(std::string path, PostHandler handler);

    /// Begins to answer. No route is added after this.
    void start();

    int port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace korvana::service

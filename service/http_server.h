#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace korvana::service {

struct ServiceOptions;

/// A GET as its handler sees it.
struct Query {
    /// What follows the route's prefix, decoded.
    std::string path;
    std::multimap<std::string, std::string> parameters;
};

/// The answer to a GET: a body, or else a file's bytes, which are read from it as they are sent.
struct Reply {
    std::string contentType;
    std::string body;
    std::filesystem::path file;
};

/// The service's HTTP end: routes, limits on what is sent to it and on how long a client may take, and errors as JSON.
/// A thread for each core reads and writes its share of the connections, each connection a session of its own; handlers
/// run beside them, a POST's on a pool of workers where it may wait for the database, a GET's on a small pool of its
/// own, so that content is served while every worker waits. Each handler runs under its request's Arrival, so that the
/// wait for a worker counts against the bound of its waits for the database. A handler that throws a Refusal answers
/// with that; any other exception is logged and is a 500. A POST whose handler never waits may run on its connection's
/// thread instead, and have its answer made there or on the workers, as it finds.
class HttpServer {
public:
    using GetHandler = std::function<Reply(const Query&)>;
    /// Reads its request's body, a JSON object, in place and only while it runs, by what request_body.h has.
    using PostHandler = std::function<nlohmann::json(const simdjson::dom::object& body)>;

    /// Gives a POST's answer where it is sent, or throws as a PostHandler does.
    using Answer = std::function<nlohmann::json()>;
    /// How a handler that never waits has its answer sent: by one of these, once, from any thread.
    struct Answering {
        /// The connection's own, which runs one handler at a time. What the handler waits for without a thread is
        /// waited for there.
        boost::asio::any_io_executor executor;
        /// Sends the answer made on the executor, where it must not wait.
        std::function<void(Answer)> now;
        /// Sends the answer made on the workers, where it may wait for the database.
        std::function<void(Answer)> onWorkers;
    };
    /// Runs on the connection's own thread, where it must not wait. It may throw as a PostHandler does, and is then
    /// answered with that.
    using PromptHandler = std::function<void(const simdjson::dom::object& body, const Answering& answering)>;

    static constexpr std::size_t maxBodySize = 4096;

    /// Takes the port, and raises the process's limit of open files to its hard limit. Throws std::runtime_error when
    /// the port cannot be had.
    explicit HttpServer(const ServiceOptions& options);
    /// Takes no more requests, and finishes those that are under way, waiting a few seconds at most.
    ~HttpServer();

    /// Of the prefixes that fit a path, the longest has it.
    void get(std::string prefix, GetHandler handler);
    /// The handler is given the body's JSON object. Reading a member that is missing or of another type refuses the
    /// request.
    void post(std::string path, PostHandler handler);
    /// Takes the path from post()'s handler, if it has one.
    void postPrompt(std::string path, PromptHandler handler);

    /// Begins to answer. No route is added after this.
    void start();

    int port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace korvana::service

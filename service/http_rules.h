#pragma once

#include "service/http_server.h"
#include "service/refusal.h"

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace korvana::service {

namespace http = boost::beast::http;

using Request = http::request<http::string_body>;

/// The longest request head that is read; a longer one is refused.
constexpr std::uint32_t maxHeadSize = 64 * 1024;
/// The most that a request is in all, counted on every byte of it: the head, and the body with what frames it (the
/// sizes of chunks, their extensions and the trailer). Its data alone is held to HttpServer::maxBodySize besides.
constexpr std::size_t maxRequestSize = maxHeadSize + HttpServer::maxBodySize;

/// A request's path, decoded once, and the parameters of its query.
Query queryOf(std::string_view target);

/// Judges a request by its path and method, once its framing is sound: a path with an encoded slash or a dot segment,
/// which a proxy would read as another path than the one served, is refused, and so are a path too long to be one
/// of the service's and a method that is not served. Each is answered bare, as a route and not as the service's word
/// on what the request asked: a device must not take it for a refusal of its save.
std::optional<http::status> screen(const Request& request);

/// Whether the head is one that HTTP itself does not allow, or frames a body in a way that is not read: two framings at
/// once, a transfer or content coding other than chunks, a GET with a body, a POST with no length. It is answered with
/// a bare status, which no client takes for the service's word on what the request asked. The body's size is bounded by
/// the parser, whether it is stated or comes in chunks.
std::optional<http::status> misframed(const Request& request);

/// What a request is answered with: a body, or a file's bytes.
struct Response {
    http::status status = http::status::ok;
    std::string contentType;
    std::string body;
    /// When set, the file whose bytes are the body; they are read as they are sent.
    std::filesystem::path file;
    /// Seconds after which the client may ask again; 0 says nothing.
    int retryAfter = 0;

    static Response error(http::status status, std::string_view type);
    static Response error(const Refusal& refusal);
    /// An answer with no body and no type, for a request that HTTP itself does not allow.
    static Response bare(http::status status);
};

/// The head of an answer whose body has so many bytes. `toHead` answers a HEAD, and `closing` a client that asked
/// for the connection to be closed.
http::response_header<> headOf(const Response& answer, std::uint64_t size, bool toHead, bool closing);

/// The routes of a server, and how a request is answered by them.
class Routes {
public:
    std::map<std::string, HttpServer::GetHandler, std::greater<>> gets; // A prefix sorts after its continuations.
    std::map<std::string, HttpServer::PostHandler> posts;
    /// The POSTs that are taken by their own thread's handler before those of `posts`.
    std::map<std::string, HttpServer::PromptHandler> prompts;
    /// Takes a line about a request that failed on the service's side; without one, it goes to standard error.
    std::function<void(std::string_view)> log;

    /// Runs the handler of the request's route. A Refusal answers with itself, and any other exception is reported
    /// and answers 500.
    Response answer(const Request& request) const;

    /// The handler of the request's route in `prompts`, if there is one.
    const HttpServer::PromptHandler* promptFor(const Request& request) const;
    /// Runs a handler from promptFor() with what the request sent; it gives the answer by `answering`. Gives the
    /// answer when the handler fails at once, as answer() does.
    std::optional<Response> answerPrompt(const HttpServer::PromptHandler& handler, const Request& request,
                                         const HttpServer::Answering& answering) const;
    /// What `answer` gives, or its refusal, as answer() does.
    Response respond(const HttpServer::Answer& answer) const;

    void report(const std::exception& error) const;

private:
    /// What `make` gives, or else what it threw.
    template <typename Make>
    Response guarded(const Make& make) const;
    Response answerGet(const Query& query) const;
    Response answerPost(const std::string& path, const std::string& text) const;
};

} // namespace korvana::service

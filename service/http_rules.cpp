/*
 * Judges the heads of requests, finds the handler for each and turns whatever comes of it into an
 * answer. The framing is judged before the path and the method, and each check gives a status to
 * refuse with, or nothing. A request that passes has its path decoded and looked up in the route
 * tables, and its handler runs inside one guard that makes error answers of exceptions. The checks
 * and the lookup share one decoding, so the path that is judged is the path that is served. The
 * head is then built from the finished answer.
 */
#include "service/http_rules.h"

#include "service/request_body.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <iterator>

namespace korvana::service {
namespace {

constexpr std::size_t maxPathLength = 1024;
constexpr std::size_t maxTargetLength = 8192;
constexpr std::size_t maxFieldLength = 8192;
/// What HTTP/1.1 names; any other method is not understood at all.
constexpr std::array<std::string_view, 10> knownMethods = {"GET",     "HEAD",    "POST",  "PUT",   "DELETE",
                                                           "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"};

int hexDigit(char character) {
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

/// Undoes percent-encoding; a '%' that starts no pair of hex digits stands for itself.
std::string decode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        // The bound keeps both digits inside the text, so a "%4" at the end stays as it is. "%2F"
        // gives 2 * 16 + 15 = 47, a slash. What comes out is not decoded again: "%252F" gives
        // "%2F".
        if (character == '%' && index + 2 < text.size() && hexDigit(text[index + 1]) >= 0 &&
            hexDigit(text[index + 2]) >= 0) {
            decoded += static_cast<char>(hexDigit(text[index + 1]) * 16 + hexDigit(text[index + 2]));
            index += 2;
        } else {
            decoded += plusIsSpace && character == '+' ? ' ' : character;
        }
    }
    return decoded;
}

/// Whether a path, as it was sent, means the same to every reader: no slash is encoded, and no segment is "." or "..",
/// however it is written. A proxy that judges requests by their path then sees the path that is served.
bool isPlainPath(std::string_view path) {
    for (;;) {
        const std::size_t slash = path.find('/');
        // The split is made at the slashes as sent, before decoding, so a slash found in a decoded
        // segment can only have been an encoded one. "/a/%2e%2E" gives the segments "", "a" and
        // "..", and is refused at the last.
        const std::string segment = decode(path.substr(0, slash), false);
        if (segment == "." || segment == ".." || segment.find('/') != std::string::npos)
            return false;
        if (slash == std::string_view::npos)
            return true;
        path.remove_prefix(slash + 1);
    }
}

/// Whether a field comes once and names just that one token.
bool isOnly(const Request& request, http::field field, std::string_view token) {
    // Reading a field by its name gives only the first of several, so a second one has to be ruled
    // out by the count.
    if (request.count(field) != 1)
        return false;
    const http::token_list tokens(request[field]);
    const auto first = tokens.begin();
    // "gzip, chunked" fails on its first token, and "chunked, chunked" because a second one
    // follows.
    return first != tokens.end() && boost::beast::iequals(*first, token) && std::next(first) == tokens.end();
}

} // namespace

Query queryOf(std::string_view target) {
    const std::size_t mark = target.find('?');
    Query query{decode(target.substr(0, mark), false), {}};
    if (mark == std::string_view::npos)
        return query;
    std::string_view rest = target.substr(mark + 1);
    while (!rest.empty()) {
        // Pairs are split before they are decoded, so an encoded '&' or '=' stays part of its name
        // or value.
        const std::string_view pair = rest.substr(0, rest.find('&'));
        // The last pair has no '&' after it, and removing more than is left would be undefined.
        // With "a=1&b", 4 characters go first, then min(1, 2) = 1.
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        // Empty pairs, as in "a=1&&b=2", are skipped. A name without '=' has an empty value, and
        // only the first '=' divides: "a=b=c" gives "a" the value "b=c".
        if (!pair.empty())
            query.parameters.emplace(decode(pair.substr(0, equals), true),
                                     equals == std::string_view::npos ? "" : decode(pair.substr(equals + 1), true));
    }
    return query;
}

std::optional<http::status> screen(const Request& request) {
    const std::string_view target = request.target();
    // The decoded path is measured, so "%41" counts as one character; the query does not count.
    if (queryOf(target).path.size() > maxPathLength)
        return http::status::uri_too_long;
    if (!isPlainPath(target.substr(0, target.find('?'))))
        return http::status::bad_request;
    const http::verb method = request.method();
    if (method != http::verb::get && method != http::verb::head && method != http::verb::post)
        return http::status::not_implemented; // For no path at all, so it needs no list of those that are.
    return std::nullopt;
}

std::optional<http::status> misframed(const Request& request) {
    if (request.version() != 10 && request.version() != 11)
        return http::status::bad_request;
    // The comparison minds case, as methods do: "get" is refused here, while "DELETE" passes and
    // is left for screen() to answer with 501.
    if (std::ranges::find(knownMethods, request.method_string()) == knownMethods.end())
        return http::status::bad_request;
    if (request.target().size() > maxTargetLength)
        return http::status::uri_too_long;
    for (const auto& field : request) {
        // A field named "Cookie" may thus have a value of at most 8192 - 6 - 2 = 8184 characters.
        if (field.name_string().size() + field.value().size() + 2 > maxFieldLength)
            return http::status::bad_request;
    }
    const bool stated = request.count(http::field::content_length) > 0;
    const bool coded = request.count(http::field::transfer_encoding) > 0;
    // Two framings of one body would be read one way here and another way by whatever stands in between.
    if (stated && coded)
        return http::status::bad_request;
    // Chunks are read, as HTTP/1.1 asks of every server; a coding beside or instead of them is not.
    if (coded && !isOnly(request, http::field::transfer_encoding, "chunked"))
        return http::status::not_implemented;
    if (request.count(http::field::content_encoding) > 0 && !isOnly(request, http::field::content_encoding, "identity"))
        return http::status::unsupported_media_type;
    // A GET that states a length of "0" passes. A chunked one counts as having a body even if its
    // chunks turn out empty, since the head cannot tell.
    const bool hasBody = coded || (stated && request[http::field::content_length] != "0");
    const http::verb method = request.method();
    if ((method == http::verb::get || method == http::verb::head) && hasBody)
        return http::status::bad_request;
    // A POST without a body still has to say so: "Content-Length: 0" is enough.
    if (method == http::verb::post && !stated && !coded)
        return http::status::length_required;
    return std::nullopt;
}

Response Response::error(http::status status, std::string_view type) {
    Response answer = bare(status);
    answer.contentType = "application/json";
    answer.body = nlohmann::json{{"error", type}}.dump();
    return answer;
}

Response Response::error(const Refusal& refusal) {
    Response answer = error(static_cast<http::status>(refusal.status), refusal.type);
    answer.retryAfter = refusal.retryAfter;
    if (refusal.highest) {
        // This body replaces the one made above, and highestWriteId is told only together with
        // highest.
        nlohmann::json body{{"error", refusal.type}, {"highest", *refusal.highest}};
        if (refusal.highestWriteId)
            body["highestWriteId"] = *refusal.highestWriteId;
        answer.body = body.dump();
    }
    return answer;
}

Response Response::bare(http::status status) {
    Response answer;
    answer.status = status;
    return answer;
}

// The size comes from the caller, because the bytes of a file are not in the answer's body.
http::response_header<> headOf(const Response& answer, std::uint64_t size, bool toHead, bool closing) {
    http::response_header<> head;
    head.version(11);
    head.result(answer.status);
    if (toHead)
        head.set(http::field::accept_ranges, "bytes");
    if (closing)
        head.set(http::field::connection, "close");
    head.set(http::field::content_length, std::to_string(size));
    if (!answer.contentType.empty())
        head.set(http::field::content_type, answer.contentType);
    if (answer.retryAfter > 0)
        head.set(http::field::retry_after, std::to_string(answer.retryAfter));
    if (!closing)
        head.set(http::field::keep_alive, "timeout=5");
    return head;
}

template <typename Make>
Response Routes::guarded(const Make& make) const {
    // The order of the handlers matters: JSON's exceptions are std::exceptions too, so under the
    // last one a malformed body would be reported and answered with 500 instead of being refused.
    try {
        return make();
    } catch (const Refusal& refusal) {
        return Response::error(refusal);
    } catch (const nlohmann::json::exception&) {
        return Response::error(Refusal::malformed());
    } catch (const std::exception& error) {
        report(error);
        return Response::error(http::status::internal_server_error, "InternalError");
    }
}

Response Routes::answer(const Request& request) const {
    return guarded([&] {
        const Query query = queryOf(request.target());
        // A HEAD takes the same way as a GET, so its handler runs in full.
        if (request.method() == http::verb::post)
            return answerPost(query.path, request.body());
        return answerGet(query);
    });
}

const HttpServer::PromptHandler* Routes::promptFor(const Request& request) const {
    // Without prompt routes the path is not even decoded. The pointer given below leads into the
    // table, so it holds only while its entry stays there.
    if (request.method() != http::verb::post || prompts.empty())
        return nullptr;
    const auto found = prompts.find(queryOf(request.target()).path);
    return found == prompts.end() ? nullptr : &found->second;
}

std::optional<Response> Routes::answerPrompt(const HttpServer::PromptHandler& handler, const Request& request,
                                             const HttpServer::Answering& answering) const {
    bool handed = false;
    Response refused = guarded([&] {
        handler(body::parse(request.body()), answering);
        // Reached only when neither the parsing nor the handler threw. The empty Response is then
        // dropped, and no value tells the caller that the answer comes by `answering`.
        handed = true;
        return Response{};
    });
    return handed ? std::nullopt : std::optional(std::move(refused));
}

Response Routes::respond(const HttpServer::Answer& answer) const {
    // The answer is called inside the guard, so an exception that it throws becomes a response
    // here, as one from a handler would.
    return guarded([&] { return Response{.contentType = "application/json", .body = answer().dump()}; });
}

void Routes::report(const std::exception& error) const {
    if (log)
        log(error.what());
    else
        fmt::print(stderr, "korvana-service: {}\n", error.what());
}

Response Routes::answerGet(const Query& query) const {
    // The map runs in descending order, so the first prefix that fits is the longest: "/a/b/" is
    // tried before "/a/". The handler sees only what follows it, "x.zip" for "/content/x.zip".
    for (const auto& [prefix, handler] : gets) {
        if (query.path.starts_with(prefix)) {
            Reply reply = handler({query.path.substr(prefix.size()), query.parameters});
            return {.contentType = std::move(reply.contentType),
                    .body = std::move(reply.body),
                    .file = std::move(reply.file)};
        }
    }
    throw Refusal::notFound();
}

Response Routes::answerPost(const std::string& path, const std::string& text) const {
    // A POST has to match its path whole, not by a prefix. The lookup comes before the parsing, so
    // an unknown path is not found whatever its body holds.
    const auto found = posts.find(path);
    if (found == posts.end())
        throw Refusal::notFound();
    return {.contentType = "application/json", .body = found->second(body::parse(text)).dump()};
}

} // namespace korvana::service

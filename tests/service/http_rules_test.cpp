/*
 * Checks how a request's head is judged and how a route's result becomes an answer, without a
 * socket. Most heads are written as text and go through the real Beast parser; misframed and
 * screen then give a refusal status, or nothing where the request may go on. Route tests build
 * their own Routes with small lambdas as handlers and look at the Response that comes back, so no
 * state passes from one test to another. Prompt routes take two steps: answerPrompt hands a
 * deferred answer to one of two callbacks or refuses at once, and respond later runs what was
 * handed over.
 */
#include "service/http_rules.h"

#include "service/request_body.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace korvana::service {
namespace {

/// A request as the parser gives it once its head is in.
Request parse(const std::string& head) {
    http::request_parser<http::string_body> parser;
    // The limit has to be set before any bytes are put in. The long heads tested below must fit
    // under it, or parsing would fail here before the rules could judge them.
    parser.header_limit(maxHeadSize);
    boost::beast::error_code error;
    // The parser stops at the end of the head unless told to be eager, so a head that announces
    // 4096 bytes of body parses without them. The body stays empty, and a test that needs one sets
    // it on the request itself.
    parser.put(boost::asio::buffer(head), error);
    EXPECT_TRUE(parser.is_header_done()) << head << error.message();
    return parser.release();
}

std::string bytesOf(const http::response_header<>& head) {
    std::ostringstream bytes;
    bytes << head;
    return bytes.str();
}

TEST(HttpRules, AQueryIsDecodedAndSplitIntoItsParameters) {
    // A plus is a space in the parameters but stays a plus in the path. Escapes that are cut short
    // or not hexadecimal, %2 and %zz, are kept as written. The empty piece between the two
    // ampersands gives no parameter, while "flag" gets an empty value and "=v" an empty name.
    const Query query = queryOf("/a%20b+c/%2?x=1&y=a+b%26&flag&&z=%zz&=v");
    EXPECT_EQ(query.path, "/a b+c/%2");
    EXPECT_EQ(query.parameters, (std::multimap<std::string, std::string>{
                                    {"x", "1"}, {"y", "a b&"}, {"flag", ""}, {"z", "%zz"}, {"", "v"}}));
    EXPECT_EQ(queryOf("/plain").parameters.size(), 0U);
}

TEST(HttpRules, ABodyIsReadByItsLengthOrItsChunksAndAnyOtherFramingIsAnsweredBare) {
    const struct {
        std::string head;
        std::optional<http::status> status;
    } cases[] = {
        {"GET / HTTP/1.1\r\n\r\n", std::nullopt},
        {"HEAD / HTTP/1.1\r\nContent-Length: 0\r\n\r\n", std::nullopt},
        {"POST /records/save HTTP/1.1\r\nContent-Length: 4096\r\n\r\n", std::nullopt},
        {"POST /records/save HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n", std::nullopt},
        {"POST /records/save HTTP/1.1\r\nContent-Encoding: identity\r\nContent-Length: 3\r\n\r\n", std::nullopt},
        {"GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\n", http::status::bad_request},
        {"GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", http::status::bad_request},
        {"POST /records/save HTTP/1.1\r\n\r\n", http::status::length_required},
        {"POST /records/save HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", http::status::not_implemented},
        {"POST /records/save HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", http::status::not_implemented},
        {"POST /records/save HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\n",
         http::status::unsupported_media_type},
    };
    // No status means that the body can be read as framed. A GET may state a length of 0 but not
    // 5, a POST has to state a length or chunks, the coding's name matches in any case, and "gzip,
    // chunked" is refused although chunked comes last.
    for (const auto& [head, status] : cases)
        EXPECT_EQ(misframed(parse(head)), status) << head.substr(0, 60);
    // The parser refuses a length beside chunks, and this holds if it ever takes one.
    Request both(http::verb::post, "/records/save", 11);
    // Both fields are set by name because the message's own content_length() setter would clear
    // the chunked coding, and the two could not stand side by side.
    both.set(http::field::content_length, "3");
    both.set(http::field::transfer_encoding, "chunked");
    EXPECT_EQ(misframed(both), http::status::bad_request);

    // What is framed soundly is judged by its method and path, as a route: nothing of it is a refusal of a save.
    EXPECT_FALSE(screen(parse("POST /records/save HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n")));
    EXPECT_EQ(screen(parse("PUT /records/save HTTP/1.1\r\nContent-Length: 3\r\n\r\n")), http::status::not_implemented);
    // The target is 1026 characters with its slash. That is too long for screen although the head
    // is framed soundly.
    EXPECT_EQ(screen(parse("GET /" + std::string(1025, 'a') + " HTTP/1.1\r\n\r\n")), http::status::uri_too_long);
}

TEST(HttpRules, APathIsServedAsAProxySeesIt) {
    const struct {
        std::string path;
        bool taken;
    } cases[] = {
        {"/records/save", true},
        {"/content/games/bees.zip?next=%2F..%2F", true},
        {"/content/.hidden/..a/a..b/...", true},
        {"/content/%2566/%252F", true},
        {"/content/games%20old/%62ees.zip", true},
        {"/records%2Fsave", false},
        {"/records%2fsave", false},
        {"/content/games/./bees.zip", false},
        {"/content/games/../records.sqlite", false},
        {"/content/games/..", false},
        {"/content/.", false},
        {"/content/%2e%2e/records.sqlite", false},
        {"/content/.%2E/records.sqlite", false},
        {"/content/%2E/bees.zip", false},
        {"/content/games%2F..%2F..%2Frecords.sqlite", false},
    };
    // Only whole segments of one or two dots are refused, also when escaped: ".%2E" decodes to
    // "..", while "..a", "a..b" and "..." are plain names. An escaped slash is refused in the
    // path, since decoding it would make two segments of what a proxy sees as one, but it may
    // stand after the question mark.
    for (const auto& [path, taken] : cases) {
        const auto refusal = screen(parse("GET " + path + " HTTP/1.1\r\n\r\n"));
        EXPECT_EQ(refusal, taken ? std::nullopt : std::optional(http::status::bad_request)) << path;
    }
    // Decoded once: what was encoded twice stays encoded once.
    EXPECT_EQ(queryOf("/content/%2566/%252F").path, "/content/%66/%2F");
}

TEST(HttpRules, AHeadThatHttpDoesNotAllowIsAnsweredBare) {
    const struct {
        std::string head;
        std::optional<http::status> status;
    } cases[] = {
        {"GET / HTTP/1.0\r\n\r\n", std::nullopt},
        {"OPTIONS / HTTP/1.1\r\n\r\n", std::nullopt},
        {"BREW / HTTP/1.1\r\n\r\n", http::status::bad_request},
        {"GET /" + std::string(8192, 'a') + " HTTP/1.1\r\n\r\n", http::status::uri_too_long},
        {"GET / HTTP/1.1\r\nX-Long: " + std::string(8190, 'a') + "\r\n\r\n", http::status::bad_request},
    };
    // An overlong target, here 8193 characters, has a status of its own, while an overlong field
    // gets the general 400. OPTIONS passes because its method is known; BREW is not.
    for (const auto& [head, status] : cases)
        EXPECT_EQ(misframed(parse(head)), status) << head.substr(0, 60);
    // The parser takes no other version, and this holds if it ever does.
    EXPECT_EQ(misframed(Request(http::verb::get, "/", 20)), http::status::bad_request);
}

TEST(HttpRules, AnAnswersHeadHasItsFieldsInTheirOrder) {
    // Whole heads are compared as bytes, so a change in the order or spelling of a field fails
    // here. Retry-After appears because the refusal carries 3 seconds.
    EXPECT_EQ(bytesOf(headOf(Response::error(Refusal::unavailable(3)), 32, false, false)),
              "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 32\r\nContent-Type: application/json\r\n"
              "Retry-After: 3\r\nKeep-Alive: timeout=5\r\n\r\n");
    // The length written is the one passed in, 7 here, although the response was given no body.
    // Connection: close takes the place of the Keep-Alive field.
    EXPECT_EQ(bytesOf(headOf({.contentType = "application/zip"}, 7, true, true)),
              "HTTP/1.1 200 OK\r\nAccept-Ranges: bytes\r\nConnection: close\r\nContent-Length: 7\r\n"
              "Content-Type: application/zip\r\n\r\n");
    // A bare answer has no Content-Type, but it still states a length of 0 so that the connection
    // can be kept.
    EXPECT_EQ(bytesOf(headOf(Response::bare(http::status::uri_too_long), 0, false, false)),
              "HTTP/1.1 414 URI Too Long\r\nContent-Length: 0\r\nKeep-Alive: timeout=5\r\n\r\n");
}

TEST(HttpRules, ARouteAnswersAndWhatItThrowsBecomesItsError) {
    std::vector<std::string> logged;
    Routes routes;
    routes.log = [&](std::string_view line) { logged.emplace_back(line); };
    routes.gets["/"] = [](const Query& query) { return Reply{"text/plain", "time " + query.path}; };
    routes.gets["/content/"] = [](const Query& query) {
        // A handler sees the path without the prefix it was registered under: "/content/busy"
        // arrives as "busy".
        if (query.path == "busy")
            throw Refusal::unavailable(2);
        // The reply only names the file and nothing opens it, so none has to exist.
        return Reply{.contentType = "application/zip", .file = query.path};
    };
    routes.posts["/echo"] = [](const body::Object& body) {
        return nlohmann::json{{"said", body::textAt(body, "say")}};
    };
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    routes.posts["/broken"] = [](const body::Object&) -> nlohmann::json { throw std::runtime_error("disk gone"); };

    const auto answer = [&](const std::string& method, const std::string& target, const std::string& body = "") {
        Request request =
            parse(fmt::format("{} {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n", method, target, body.size()));
        // The head already states this body's size; the bytes are added here because parse reads
        // no further than the head.
        request.body() = body;
        return routes.answer(request);
    };
    EXPECT_EQ(answer("GET", "/content/games/a.zip?x=1").file, "games/a.zip");
    // "/contents" does not begin with "/content/", so it falls to the "/" route, which gets the
    // rest, "contents".
    EXPECT_EQ(answer("GET", "/contents").body, "time contents");
    EXPECT_EQ(answer("POST", "/echo", R"({"say": "hi"})").body, R"({"said":"hi"})");

    const struct {
        const char* method;
        const char* target;
        const char* body;
        http::status status;
        const char* error;
        int retryAfter;
    } refused[] = {
        {"GET", "/content/busy", "", http::status::service_unavailable, "ServiceUnavailable", 2},
        {"POST", "/nowhere", "{}", http::status::not_found, "NotFound", 0},
        {"POST", "/echo", "[]", http::status::bad_request, "MalformedRequest", 0},
        {"POST", "/echo", "{", http::status::bad_request, "MalformedRequest", 0},
        {"POST", "/echo", "{}", http::status::bad_request, "MalformedRequest", 0},
        {"POST", "/broken", "{}", http::status::internal_server_error, "InternalError", 0},
    };
    for (const auto& [method, target, body, status, error, retryAfter] : refused) {
        SCOPED_TRACE(fmt::format("{} {} {}", method, target, body));
        const Response got = answer(method, target, body);
        EXPECT_EQ(got.status, status);
        EXPECT_EQ(got.body, nlohmann::json({{"error", error}}).dump());
        EXPECT_EQ(got.retryAfter, retryAfter);
    }
    // Only the unexpected exception is logged, with its own text. The caller gets just
    // "InternalError", and the refusals above leave no line in the log.
    EXPECT_EQ(logged, std::vector<std::string>{"disk gone"});
}

TEST(HttpRules, APromptRouteTakesItsPostsAndAnswersByTheWayItChooses) {
    Routes routes;
    routes.log = [](std::string_view) {};
    // The same path is also an ordinary post that throws, so an answer that came from it would
    // show up as an InternalError.
    routes.posts["/echo"] = [](const body::Object&) -> nlohmann::json { throw std::logic_error("not this one"); };
    routes.prompts["/echo"] = [](const body::Object& body, const HttpServer::Answering& answering) {
        // The text is read before a way is chosen. A malformed body therefore throws while neither
        // callback has been called, and answerPrompt returns the refusal itself.
        const std::string said = body::textAt(body, "say");
        (said == "later" ? answering.onWorkers : answering.now)([said]() -> nlohmann::json {
            // This throws only when the deferred answer is run, so "busy" still counts as given by
            // "now" and becomes a 503 in respond.
            if (said == "busy")
                throw Refusal::unavailable(1);
            return {{"said", said}};
        });
    };
    const auto request = [](const std::string& method, const std::string& target, const std::string& body = "") {
        Request request =
            parse(fmt::format("{} {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n", method, target, body.size()));
        request.body() = body;
        return request;
    };
    EXPECT_EQ(routes.promptFor(request("GET", "/echo")), nullptr);
    // A prompt is found by its whole path, not by a prefix, and the query is left out of the
    // match.
    EXPECT_EQ(routes.promptFor(request("POST", "/echoes", "{}")), nullptr);
    // An assertion that ends the test, because the loop below dereferences what promptFor returns.
    ASSERT_NE(routes.promptFor(request("POST", "/echo?x=1", "{}")), nullptr);

    const struct {
        const char* body;
        /// How the answer was given; none when it was refused at once.
        const char* way;
        http::status status;
        const char* answer;
    } cases[] = {
        {R"({"say": "hi"})", "now", http::status::ok, R"({"said":"hi"})"},
        {R"({"say": "later"})", "on the workers", http::status::ok, R"({"said":"later"})"},
        {R"({"say": "busy"})", "now", http::status::service_unavailable, R"({"error":"ServiceUnavailable"})"},
        {R"({"say": 1})", "", http::status::bad_request, R"({"error":"MalformedRequest"})"},
        {"[]", "", http::status::bad_request, R"({"error":"MalformedRequest"})"},
    };
    for (const auto& [body, way, status, answer] : cases) {
        SCOPED_TRACE(body);
        std::string given;
        HttpServer::Answer made;
        const auto by = [&](const char* name) {
            return [&, name](HttpServer::Answer answer) {
                // Appending rather than assigning lets a second call show: two calls of "now"
                // would give "nownow".
                given += name;
                made = std::move(answer);
            };
        };
        const Request post = request("POST", "/echo", body);
        const auto refused =
            routes.answerPrompt(*routes.promptFor(post), post, {.now = by("now"), .onWorkers = by("on the workers")});
        EXPECT_EQ(given, way);
        // Exactly one of the two has to come out, a refusal at once or an answer to run later.
        EXPECT_EQ(refused.has_value(), !made);
        // Running the kept answer through respond turns a throw inside it into an error response,
        // so both outcomes can be compared in the same way.
        const Response got = refused ? *refused : routes.respond(made);
        EXPECT_EQ(got.status, status);
        EXPECT_EQ(got.body, answer);
    }
}

} // namespace
} // namespace korvana::service

/*
 * Checks over real sockets whom the backend's calls trust with credentials and whose error words
 * they believe. Small httplib servers listen on ports that the system picks, each on a thread of
 * its own, and count or script their answers. The calls return at once, and their callbacks run
 * while settle() drives the test's runtime, so each test settles before it looks at an outcome. A
 * server has to be stopped before its thread is joined, which the order of destruction takes care
 * of.
 */
#include "platform/backend/connections.h"
#include "platform/runtime/http.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace korvana::backend {
namespace {

/// Answers every POST, and counts them.
class Eavesdropper {
public:
    // Binding in the initializer makes the port known before the thread starts, and the handler is
    // registered before the server listens. The constructor returns once the server runs, so that
    // the destructor's stop() meets a running server.
    explicit Eavesdropper(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        server.Post(".*", [this](const httplib::Request&, httplib::Response& response) {
            ++heard;
            response.set_content("{}", "application/json");
        });
        // Closes each connection after one answer, so that no idle one keeps the server busy when
        // it is to stop.
        server.set_keep_alive_max_count(1);
        thread_ = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Has to come before the members go: the jthread joins in its destructor and would wait for a
    // server that still listens.
    ~Eavesdropper() { server_.stop(); }

    std::string at(const std::string& host) const { return host + ':' + std::to_string(port_); }

    // Atomic because the server's threads count while the test's thread reads.
    std::atomic<int> heard = 0;

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

// Subject and issuer are the same name and the certificate is signed with its own key. The name
// matches the address that the test calls, and the validity runs from an hour ago to an hour
// ahead, so the missing chain of trust is left as the reason for a refusal.
std::unique_ptr<httplib::SSLServer> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, because the signature covers the fields that are set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

struct Transport : testing::Test {
    /// Gives the error's type, or "connected".
    std::string authenticateAt(const std::string& address) {
        std::string outcome;
        // The connection is a temporary that is gone after this statement, while the callbacks run
        // later, in settle(). They refer to the local outcome, so settle() has to run before this
        // method returns.
        PlayerConnection({address}, {"kvaaaaaaaaaa", randomToken(32)})
            .authenticate(
                runtime, [&] { outcome = "connected"; }, [&](const Error& error) { outcome = error.type; });
        // Still empty here: neither callback may run inside the call itself.
        EXPECT_EQ(outcome, "");
        runtime.settle();
        return outcome;
    }

    test::TestRuntime runtime;
};

TEST_F(Transport, RefusesACertificateThatNobodyVouchesFor) {
    const auto server = selfSignedServer();
    const Eavesdropper impostor(*server);
    EXPECT_THAT(authenticateAt(impostor.at("https://localhost")), testing::HasSubstr("certificate"));
    // The handshake fails before a request is written, so the player's token is not sent.
    EXPECT_EQ(impostor.heard, 0);
}

TEST_F(Transport, SendsCredentialsOverPlainHttpOnlyToLoopback) {
    for (const char* url : {"https://games.example", "http://127.0.0.1:80", "http://localhost", "http://[::1]:8080/x"})
        EXPECT_TRUE(runtime::isSafeForCredentials(url)) << url;
    for (const char* url : {"http://games.example", "http://192.168.0.2", "http://127.0.0.1.games.example",
                            "http://localhost:80@games.example", "ftp://localhost", "localhost:80", ""})
        EXPECT_FALSE(runtime::isSafeForCredentials(url)) << url;

    // "0.0.0.0" is no loopback address, and yet a call to it would arrive here.
    httplib::Server server;
    const Eavesdropper listener(server);
    EXPECT_THAT(authenticateAt(listener.at("http://0.0.0.0")), testing::HasSubstr("needs https"));
    EXPECT_EQ(listener.heard, 0);
    // The same listener answers here, which shows that the count of 0 above came from the refusal
    // and not from a server that could not be reached.
    EXPECT_EQ(authenticateAt(listener.at("http://127.0.0.1")), "connected");
}

TEST_F(Transport, OnlyTheServicesOwnErrorTypesAreTakenAsItsWords) {
    struct Answer {
        int status;
        const char* contentType;
        const char* body;
    };
    Answer answer{};
    // The handler reads the answer on a server thread while the test's thread replaces it between
    // cases.
    std::mutex mutex;
    httplib::Server server;
    server.Post(".*", [&](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread thread([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
    // Declared after the thread and so destroyed before it: the server stops first and the join
    // can end, also when a failed assertion leaves the test early.
    const struct Stop {
        httplib::Server& server;
        ~Stop() { server.stop(); }
    } stop{server};

    // The word decides byService, and isRefusal() needs a fitting status as well: NotOwner is a
    // refusal with 403 and none with 502. A JSON error that is an unknown word, or no string at
    // all, counts as somebody else's.
    const struct {
        const char* answer;
        Answer given;
        bool byService;
        bool refusal;
    } cases[] = {
        {"the service's refusal", {403, "application/json", R"({"error": "NotOwner"})"}, true, true},
        {"the service's numbers",
         {409, "application/json", R"({"error": "SequenceBehind", "highest": 4})"},
         true,
         true},
        {"the service's busy database", {503, "application/json", R"({"error": "ServiceUnavailable"})"}, true, false},
        {"a proxy's page", {403, "text/html", "<html><body>Forbidden</body></html>"}, false, false},
        {"a load balancer's empty 400", {400, "text/plain", ""}, false, false},
        {"a firewall's JSON of its own", {403, "application/json", R"({"error": "Forbidden"})"}, false, false},
        {"a type that is not a word", {413, "application/json", R"({"error": 413})"}, false, false},
        {"a gateway's 502 with the service's word in it",
         {502, "application/json", R"({"error": "NotOwner"})"},
         true,
         false},
    };
    for (const auto& [name, given, byService, refusal] : cases) {
        SCOPED_TRACE(name);
        {
            // Released before the exchange, because the handler needs the same mutex to answer.
            const std::lock_guard lock(mutex);
            answer = given;
        }
        std::optional<Error> failure;
        exchange(
            runtime, "http://127.0.0.1:" + std::to_string(port) + "/records/save", nlohmann::json::object(), {},
            [](const nlohmann::json&) {}, [&](const Error& error) { failure = error; });
        runtime.settle();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->status, given.status);
        EXPECT_EQ(failure->byService, byService);
        EXPECT_EQ(failure->isRefusal(), refusal);
        if (!byService) {
            EXPECT_THAT(failure->type, testing::StartsWith("HTTP status "));
        }
    }
}

} // namespace
} // namespace korvana::backend

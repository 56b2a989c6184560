/*
 * Stands between a client and an HTTP service on a loopback port and spoils chosen requests. One
 * thread accepts connections and gives each its own thread, which relays requests one after
 * another until the client leaves or a request gets no answer. admit() records each path and asks
 * the rule for a fault; relay() then either answers by itself or forwards the request and passes
 * back status and body. Rule, paths and the holding flag are shared with the test's thread under
 * one mutex, and a condition variable links a held request with awaitHeld() and release().
 */
#include "tests/support/fault_proxy/fault_proxy.h"

#include <fmt/format.h>
#include <httplib.h>

#include <list>
#include <optional>
#include <sstream>

namespace korvana::test {
namespace {

using namespace std::chrono_literals;

struct Request {
    std::string method;
    std::string target;
    std::string body;
};

/// The game's own requests are all that comes here, and cutting a connection needs the bare socket.
std::optional<Request> receive(int socket) {
    constexpr std::string_view lengthHeader = "Content-Length: ";
    std::string head;
    // Reads byte by byte to stop exactly after the blank line, leaving the body and any following
    // request in the socket.
    for (char character; !head.ends_with("\r\n\r\n"); head += character) {
        if (recv(socket, &character, 1, 0) != 1)
            return std::nullopt;
    }
    Request request;
    std::istringstream(head) >> request.method >> request.target;
    if (const auto length = head.find(lengthHeader); length != std::string::npos) {
        // The number ends at the carriage return: "Content-Length: 12" followed by the line break
        // gives 12. Without the header the body stays empty.
        request.body.resize(std::stoul(head.substr(length + lengthHeader.size())));
        if (recv(socket, request.body.data(), request.body.size(), MSG_WAITALL) != std::ssize(request.body))
            return std::nullopt;
    }
    return request;
}

// Each extra header must bring its own line break. The result is false if the bytes could not all
// be sent; MSG_NOSIGNAL turns a client that has hung up into that result instead of a signal that
// ends the process.
bool answer(int socket, int status, const std::string& body, std::string_view headers = "") {
    const auto bytes =
        fmt::format("HTTP/1.1 {} -\r\n{}Content-Length: {}\r\n\r\n{}", status, headers, body.size(), body);
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

} // namespace

struct FaultProxy::State {
    struct Connection {
        int socket;
        std::atomic<bool> ended = false;
        std::jthread thread;

        ~Connection() {
            // The order matters. The shutdown wakes a thread that is blocked in recv(), assigning
            // an empty thread joins it, and only then is the descriptor closed, so its number
            // cannot be reused while the thread still works with it.
            shutdown(socket, SHUT_RDWR);
            thread = {};
            close(socket);
        }
    };

    std::string serviceAddress;
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable changed;
    Rule rule;
    std::vector<std::string> paths;
    bool holding = false;

    std::jthread acceptor;

    void acceptAll() {
        // A list, because each thread keeps a reference to its Connection, which must not move as
        // others come and go. Leaving this function destroys the list and so joins all of the
        // threads.
        std::list<Connection> connections;
        for (int client; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            // Finished connections are cleared away when the next one arrives, not at the moment
            // they end.
            connections.remove_if([](const Connection& connection) { return connection.ended.load(); });
            Connection& connection = connections.emplace_back(client);
            connection.thread = std::jthread([this, &connection] {
                while (relay(connection.socket)) {
                }
                shutdown(connection.socket, SHUT_RDWR);
                // Set as the last step, so that removing the connection hardly has to wait for its
                // thread.
                connection.ended = true;
            });
        }
    }

    /// Whether the connection goes on.
    bool relay(int client) {
        const auto request = receive(client);
        if (!request)
            return false;
        // The rule sees the path without its query: "/a?b=1" becomes "/a". With no question mark,
        // find() gives npos and the whole target is kept.
        const Fault fault = admit(request->target.substr(0, request->target.find('?')), request->body);
        // The faults answered from here down to Garble return before the service is contacted, so
        // it never learns of the request. The connection stays open for the next one as long as
        // the answer could be sent.
        if (fault == Fault::Refuse)
            return answer(client, 503, "");
        if (fault == Fault::RateLimit || fault == Fault::RequestTimeout)
            return answer(client, fault == Fault::RateLimit ? 429 : 408, "", "Retry-After: 1\r\n");
        if (fault == Fault::Conflict)
            return answer(client, 409, R"({"error": "WriteIdReused"})");
        if (fault == Fault::Forbidden || fault == Fault::BadRequest || fault == Fault::TooLarge)
            return answer(client,
                          fault == Fault::Forbidden    ? 403
                          : fault == Fault::BadRequest ? 400
                                                       : 413,
                          "<html><body><h1>Request denied</h1></body></html>", "Content-Type: text/html\r\n");
        if (fault == Fault::AskAgainAtOnce)
            return answer(client, 429, "", "Retry-After: 0\r\n");
        if (fault == Fault::Unauthorized)
            return answer(client, 401, R"({"error": "InvalidSocialToken"})");
        if (fault == Fault::Behind)
            return answer(client, 409, R"({"error": "SequenceBehind", "highest": 9007199254740991})");
        if (fault == Fault::NameTaken)
            return answer(client, 403, R"({"error": "DeviceNameTaken"})");
        if (fault == Fault::NotRouted)
            return answer(client, 404, R"({"error":"NotFound"})", "Content-Type: application/json\r\n");
        if (fault == Fault::Unavailable)
            return answer(client, 503, R"({"error":"ServiceUnavailable"})",
                          "Content-Type: application/json\r\nRetry-After: 2\r\n");
        // A success in well-formed JSON, but with text where a balance would be a number.
        if (fault == Fault::Garble)
            return answer(client, 200, R"({"record": {"balance": "plenty"}})");

        httplib::Client service(serviceAddress);
        service.set_tcp_nodelay(true);
        // Passes the target on as it came, without encoding it a second time.
        service.set_url_encode(false);
        // Chunks of a few bytes, the last of them cut wherever the body ends.
        const auto inChunks = [&body = request->body](std::size_t offset, httplib::DataSink& sink) {
            constexpr std::size_t chunk = 7;
            // A body of 16 bytes goes out as 7, 7 and 2; the call with offset 16 then ends it.
            if (offset < body.size())
                return sink.write(body.data() + offset, std::min(chunk, body.size() - offset));
            sink.done();
            return true;
        };
        const auto response = request->method != "POST" ? service.Get(request->target)
                              : fault == Fault::Chunked
                                  ? service.Post(request->target, inChunks, "application/json")
                                  : service.Post(request->target, request->body, "application/json");
        if (fault == Fault::Delay)
            std::this_thread::sleep_for(30ms);
        // With DropAnswer the service has already handled the request, yet the client only sees
        // its connection end. The same happens if the service gives no response. The service's own
        // headers are not passed on.
        return response && fault != Fault::DropAnswer && answer(client, response->status, response->body);
    }

    Fault admit(const std::string& path, const std::string& body) {
        std::unique_lock lock(mutex);
        paths.push_back(path);
        // Runs under the mutex, so a rule must not call back into the proxy, which would lock it
        // again. With no rule set, nothing is spoiled.
        const Fault fault = rule ? rule(path, body) : Fault::None;
        if (fault == Fault::Hold) {
            holding = true;
            changed.notify_all();
            // Waiting gives up the mutex, so the test can go on using the proxy. There is one flag
            // for all, so a single release() frees every held request; each is then forwarded like
            // one without a fault.
            changed.wait(lock, [this] { return !holding; });
        }
        return fault;
    }
};

FaultProxy::FaultProxy(std::string serviceAddress) : state_(std::make_unique<State>()) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(state_->listener, generic, size) != 0 || listen(state_->listener, SOMAXCONN) != 0 ||
        getsockname(state_->listener, generic, &size) != 0)
        throw std::runtime_error("The proxy cannot listen");
    state_->serviceAddress = std::move(serviceAddress);
    state_->port = ntohs(address.sin_port);
    // Started last, when the address and the port that its threads read are set.
    state_->acceptor = std::jthread([this] { state_->acceptAll(); });
}

FaultProxy::~FaultProxy() {
    heal();
    // A connection held in admit() waits on the condition variable, which shutting down sockets
    // does not wake. Without this, the join below would never return.
    release();
    // Makes the blocked accept4() fail, which ends the accepting loop. The listener is closed only
    // after that thread is gone.
    shutdown(state_->listener, SHUT_RDWR);
    state_->acceptor.join();
    close(state_->listener);
}

std::string FaultProxy::address() const {
    return fmt::format("http://127.0.0.1:{}", state_->port);
}

void FaultProxy::setRule(Rule rule) {
    const std::lock_guard lock(state_->mutex);
    state_->rule = std::move(rule);
}

void FaultProxy::inject(Fault fault, std::string pathEnd, int count) {
    setRule([=](const std::string& path, const std::string&) mutable {
        // The count goes down only for matching paths, as the suffix is tested first. With a count
        // of 2, the first two matches get the fault and the third passes. The lambda changes its
        // own copy of the count, guarded by the mutex that admit() holds.
        return path.ends_with(pathEnd) && count-- > 0 ? fault : Fault::None;
    });
}

bool FaultProxy::awaitHeld(const std::function<void()>& meanwhile) {
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    std::unique_lock lock(state_->mutex);
    // Waits in slices of 10 ms so that the callback gets its turn between them, and gives up after
    // 30 seconds.
    while (!state_->changed.wait_for(lock, 10ms, [this] { return state_->holding; })) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        if (meanwhile) {
            // Unlocked during the callback, so that it may use the proxy and a request that it
            // causes can get through admit().
            lock.unlock();
            meanwhile();
            lock.lock();
        }
    }
    return true;
}

void FaultProxy::release() {
    const std::lock_guard lock(state_->mutex);
    state_->holding = false;
    state_->changed.notify_all();
}

int FaultProxy::requestCount(const std::string& pathEnd) const {
    const std::lock_guard lock(state_->mutex);
    // Counts all requests since the proxy began, including those that were held or answered with a
    // fault.
    return static_cast<int>(std::ranges::count_if(state_->paths, [&](auto& path) { return path.ends_with(pathEnd); }));
}

} // namespace korvana::test

#include "service/http_server.h"

#include "service/refusal.h"
#include "service/service.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/eventfd.h>

#include <charconv>
#include <thread>

namespace korvana::service {
namespace {

constexpr int idleMilliseconds = 5000;
constexpr int patienceSeconds = 10;
constexpr std::size_t maxPathLength = 1024;

void answerError(httplib::Response& response, int status, std::string_view type) {
    response.status = status;
    response.set_content(nlohmann::json{{"error", type}}.dump(), "application/json");
}

/// Judges a request by its head, so that nothing unbounded is ever read: a body has a stated, small size and is
/// neither chunked nor compressed.
std::optional<Refusal> screen(const httplib::Request& request) {
    if (request.path.size() > maxPathLength)
        return Refusal::tooLarge();
    if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding"))
        return Refusal::malformed();

    const std::string length = request.get_header_value("Content-Length");
    if (request.method == "GET" || request.method == "HEAD")
        return length.empty() || length == "0" ? std::nullopt : std::optional(Refusal::malformed());

    std::size_t size = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), size);
    if (request.method != "POST" || error != std::errc() || end != length.data() + length.size())
        return Refusal::malformed();
    return size > HttpServer::maxBodySize ? std::optional(Refusal::tooLarge()) : std::nullopt;
}

void send(Reply reply, httplib::Response& response) {
    if (reply.size == 0) {
        response.set_content(reply.body, reply.contentType);
        return;
    }
    response.set_content_provider(
        reply.size, reply.contentType,
        [read = std::move(reply.read)](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            const std::string bytes = read(offset);
            return !bytes.empty() && sink.write(bytes.data(), std::min(bytes.size(), length));
        });
}

} // namespace

class HttpServer::Listener final : private httplib::Server {
public:
    std::map<std::string, GetHandler, std::greater<>> gets; // A prefix sorts after its continuations.
    std::map<std::string, PostHandler> posts;
    int port;

    explicit Listener(const ServiceOptions& options) : log_(options.log) {
        new_task_queue = [count = options.connections] { return new httplib::ThreadPool(count); };
        set_tcp_nodelay(true);
        // The library's default would let a second service share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        route();

        if (options.port == 0)
            port = bind_to_any_port(options.host);
        else
            port = bind_to_port(options.host, options.port) ? options.port : -1;
        if (port < 0)
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}", options.host, options.port));
        ::listen(svr_sock_, SOMAXCONN); // The library's backlog is five.
        stopping_ = eventfd(0, EFD_CLOEXEC);
    }

    ~Listener() override {
        if (thread_.joinable()) {
            eventfd_write(stopping_, 1);
            stop();
            thread_.join();
        } else {
            close(svr_sock_);
        }
        close(stopping_);
    }

    void start() {
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) // Before that, `stop` would go unheard.
            std::this_thread::yield();
    }

private:
    void route() {
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (const auto refusal = screen(request))
                answerError(response, refusal->status, refusal->type);
            else if (request.method == "POST")
                return HandlerResponse::Unhandled; // Its body is read next.
            else
                guarded(&Listener::answerGet, request, response);
            return HandlerResponse::Handled;
        });
        Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            guarded(&Listener::answerPost, request, response);
        });
    }

    void guarded(void (Listener::*answer)(const httplib::Request&, httplib::Response&), const httplib::Request& request,
                 httplib::Response& response) {
        try {
            (this->*answer)(request, response);
        } catch (const Refusal& refusal) {
            answerError(response, refusal.status, refusal.type);
        } catch (const nlohmann::json::exception&) {
            answerError(response, Refusal::malformed().status, Refusal::malformed().type);
        } catch (const std::exception& error) {
            report(error);
            answerError(response, 500, "InternalError");
        }
    }

    void answerGet(const httplib::Request& request, httplib::Response& response) {
        for (const auto& [prefix, handler] : gets) {
            if (request.path.starts_with(prefix))
                return send(handler({request.path.substr(prefix.size()), request.params}), response);
        }
        throw Refusal::notFound();
    }

    void answerPost(const httplib::Request& request, httplib::Response& response) {
        const auto found = posts.find(request.path);
        if (found == posts.end())
            throw Refusal::notFound();
        const auto body = nlohmann::json::parse(request.body);
        if (!body.is_object())
            throw Refusal::malformed();
        response.set_content(found->second(body).dump(), "application/json");
    }

    /// The library's own loop sits out an idle connection's time when it is stopped, which would hold up every quit.
    bool process_and_close_socket(socket_t socket) override {
        try {
            while (awaitRequest(socket) && serveRequest(socket)) {
            }
        } catch (const std::exception& error) {
            report(error);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return true;
    }

    bool awaitRequest(socket_t socket) const {
        pollfd waited[] = {{.fd = socket, .events = POLLIN}, {.fd = stopping_, .events = POLLIN}};
        return poll(waited, 2, idleMilliseconds) > 0 && waited[1].revents == 0;
    }

    /// Whether the connection can take another request.
    bool serveRequest(socket_t socket) {
        bool closed = false;
        bool inStep = false; // Bytes that were left unread must not be taken for the next request.
        const auto prepare = [&](httplib::Request& request) {
            inStep = !screen(request);
            request.ranges.clear();
            request.headers.erase("Accept-Encoding");
        };
        const auto serve = [&](httplib::Stream& stream) { return process_request(stream, false, closed, prepare); };
        return httplib::detail::process_client_socket(socket, patienceSeconds, 0, patienceSeconds, 0, serve) &&
               inStep && !closed;
    }

    void report(const std::exception& error) const {
        if (log_)
            log_(error.what());
        else
            fmt::print(stderr, "korvana-service: {}\n", error.what());
    }

    std::function<void(std::string_view)> log_;
    /// Becomes readable when the server stops.
    int stopping_ = -1;
    std::thread thread_;
};

HttpServer::HttpServer(const ServiceOptions& options) : listener_(std::make_unique<Listener>(options)) {}

HttpServer::~HttpServer() = default;

void HttpServer::get(std::string prefix, GetHandler handler) {
    listener_->gets[std::move(prefix)] = std::move(handler);
}

void HttpServer::post(std::string path, PostHandler handler) {
    listener_->posts[std::move(path)] = std::move(handler);
}

void HttpServer::start() {
    listener_->start();
}

int HttpServer::port() const {
    return listener_->port;
}

} // namespace korvana::service

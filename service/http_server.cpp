#include "service/http_server.h"

#include "service/refusal.h"
#include "service/service.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/resource.h>

#include <array>
#include <atomic>
#include <charconv>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace korvana::service {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

/// How long a connection may wait for the first byte of its next request.
constexpr auto idleTime = 5s;
/// How long a request may take from its first byte to its last, however steadily it trickles in.
constexpr auto requestDeadline = 5s;
/// How long a client may take to read each piece of an answer.
constexpr auto patience = 10s;
/// Enough to read and write a thousand connections, and to keep a busy machine's scheduler from stalling them all.
constexpr unsigned loopThreads = 4;
/// How long a worker that has answered waits for the same client's next request before it leaves that to the loop.
constexpr auto linger = 2ms;
/// How long to wait for a file to be freed when the process has run out of them.
constexpr auto fullPause = 100ms;
constexpr std::size_t maxPathLength = 1024;
constexpr std::size_t maxTargetLength = 8192;
constexpr std::size_t maxFieldLength = 8192;
constexpr std::uint32_t maxHeadSize = 64 * 1024;
constexpr std::string_view keepAlive = "Keep-Alive: timeout=5, max=5\r\n";
/// What HTTP/1.1 names; any other method is not understood at all.
constexpr std::array<std::string_view, 10> knownMethods = {"GET",     "HEAD",    "POST",  "PUT",   "DELETE",
                                                           "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"};

using Request = http::request<http::string_body>;

/// Lets the process hold as many connections as its hard limit allows; the soft limit is often a thousand.
void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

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

/// A request's path, decoded, and the parameters of its query.
Query queryOf(std::string_view target) {
    const std::size_t mark = target.find('?');
    Query query{decode(target.substr(0, mark), false), {}};
    if (mark == std::string_view::npos)
        return query;
    std::string_view rest = target.substr(mark + 1);
    while (!rest.empty()) {
        const std::string_view pair = rest.substr(0, rest.find('&'));
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (!pair.empty())
            query.parameters.emplace(decode(pair.substr(0, equals), true),
                                     equals == std::string_view::npos ? "" : decode(pair.substr(equals + 1), true));
    }
    return query;
}

/// Judges a request by its head, so that nothing unbounded is ever read: a body has a stated, small size and is
/// neither chunked nor compressed.
std::optional<Refusal> screen(const Request& request, const std::string& path) {
    if (path.size() > maxPathLength)
        return Refusal::tooLarge();
    if (request.count(http::field::transfer_encoding) || request.count(http::field::content_encoding))
        return Refusal::malformed();

    const auto stated = request.find(http::field::content_length);
    const std::string_view length = stated == request.end() ? std::string_view() : stated->value();
    const std::string_view method = request.method_string();
    if (method == "GET" || method == "HEAD")
        return length.empty() || length == "0" ? std::nullopt : std::optional(Refusal::malformed());

    std::size_t size = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), size);
    if (method != "POST" || length.empty() || error != std::errc() || end != length.data() + length.size())
        return Refusal::malformed();
    return size > HttpServer::maxBodySize ? std::optional(Refusal::tooLarge()) : std::nullopt;
}

/// Whether the head is one that HTTP itself does not allow, which is answered with a bare status.
std::optional<http::status> misframed(const Request& request) {
    if (request.version() != 10 && request.version() != 11)
        return http::status::bad_request;
    if (std::ranges::find(knownMethods, request.method_string()) == knownMethods.end())
        return http::status::bad_request;
    if (request.target().size() > maxTargetLength)
        return http::status::uri_too_long;
    for (const auto& field : request) {
        if (field.name_string().size() + field.value().size() + 2 > maxFieldLength)
            return http::status::bad_request;
    }
    return std::nullopt;
}

/// An answer on its way out: a body at hand, or `size` bytes that `read` gives piece by piece.
struct Answer {
    http::status status = http::status::ok;
    std::string contentType;
    std::string body;
    std::size_t size = 0;
    std::function<std::string(std::size_t offset)> read;

    static Answer error(http::status status, std::string_view type) {
        return {status, "application/json", nlohmann::json{{"error", type}}.dump()};
    }
    static Answer error(const Refusal& refusal) {
        return error(static_cast<http::status>(refusal.status), refusal.type);
    }
    static Answer bare(http::status status) { return {status, "", ""}; }
};

} // namespace

/// The routes, the event loop that reads and writes every connection, and the workers that run the handlers, so that
/// neither a slow client nor a slow query holds up anyone else.
class HttpServer::Listener {
public:
    std::map<std::string, GetHandler, std::greater<>> gets; // A prefix sorts after its continuations.
    std::map<std::string, PostHandler> posts;

    explicit Listener(const ServiceOptions& options)
        : log_(options.log), workers_(static_cast<std::size_t>(std::max(1, options.workers))) {
        raiseOpenFileLimit();
        try {
            const tcp::endpoint endpoint =
                tcp::resolver(loops_.front().context)
                    .resolve(options.host, std::to_string(options.port), tcp::resolver::passive)
                    ->endpoint();
            acceptor_.open(endpoint.protocol());
            // So that a restarted service takes its port while old connections linger. Unlike SO_REUSEPORT, it does
            // not let a second service share the port unnoticed.
            acceptor_.set_option(tcp::acceptor::reuse_address(true));
            acceptor_.bind(endpoint);
            acceptor_.listen(asio::socket_base::max_listen_connections);
        } catch (const boost::system::system_error&) {
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}", options.host, options.port));
        }
    }

    ~Listener() {
        if (loops_.front().thread.joinable()) {
            asio::post(acceptor_.get_executor(), [this] { stop(); });
            for (Loop& loop : loops_)
                loop.running.reset();
            for (Loop& loop : loops_)
                loop.thread.join();
        }
        workers_.join();
    }

    void start() {
        accept();
        for (Loop& loop : loops_) {
            loop.thread = std::thread([this, &loop] {
                for (;;) {
                    try {
                        loop.context.run();
                        return;
                    } catch (const std::exception& error) {
                        report(error);
                    }
                }
            });
        }
    }

    int port() const { return acceptor_.local_endpoint().port(); }

private:
    class Connection;

    void accept();

    /// Takes no more connections, ends those that wait for a request, and lets the others finish their answers.
    void stop();

    /// One thread's loop, which reads and writes the connections that it was given.
    struct Loop {
        asio::io_context context{1};
        /// Keeps it running while nothing is under way.
        std::optional<asio::executor_work_guard<asio::io_context::executor_type>> running{
            asio::make_work_guard(context)};
        std::thread thread;
    };

    /// Runs `job` on a worker. The loop runs on until it is done, so that what it hands back to the loop is taken.
    template <typename Job>
    void work(asio::io_context& loop, Job job) {
        asio::post(workers_, [job = std::move(job), running = asio::make_work_guard(loop)]() mutable { job(); });
    }

    Answer answer(const Request& request) const {
        try {
            const Query query = queryOf(request.target());
            if (request.method() == http::verb::post)
                return answerPost(query.path, request.body());
            return answerGet(query);
        } catch (const Refusal& refusal) {
            return Answer::error(refusal);
        } catch (const nlohmann::json::exception&) {
            return Answer::error(Refusal::malformed());
        } catch (const std::exception& error) {
            report(error);
            return Answer::error(http::status::internal_server_error, "InternalError");
        }
    }

    Answer answerGet(const Query& query) const {
        for (const auto& [prefix, handler] : gets) {
            if (query.path.starts_with(prefix)) {
                Reply reply = handler({query.path.substr(prefix.size()), query.parameters});
                if (reply.size == 0)
                    return {.contentType = std::move(reply.contentType), .body = std::move(reply.body)};
                return {.contentType = std::move(reply.contentType), .size = reply.size, .read = std::move(reply.read)};
            }
        }
        throw Refusal::notFound();
    }

    Answer answerPost(const std::string& path, const std::string& text) const {
        const auto found = posts.find(path);
        if (found == posts.end())
            throw Refusal::notFound();
        const auto body = nlohmann::json::parse(text);
        if (!body.is_object())
            throw Refusal::malformed();
        return {.contentType = "application/json", .body = found->second(body).dump()};
    }

    void report(const std::exception& error) const {
        if (log_)
            log_(error.what());
        else
            fmt::print(stderr, "korvana-service: {}\n", error.what());
    }

    std::function<void(std::string_view)> log_;
    std::array<Loop, loopThreads> loops_;
    /// The next loop to be given a connection.
    std::size_t nextLoop_ = 0;
    /// Runs on the first loop, as does the stop.
    tcp::acceptor acceptor_{loops_.front().context};
    /// Waits for a file to be freed when the process has none left for a new connection.
    asio::steady_timer full_{loops_.front().context};
    asio::thread_pool workers_;
    std::atomic<bool> stopping_ = false;
    std::mutex connectionsLock_;
    /// The connections that are open.
    std::unordered_map<Connection*, std::weak_ptr<Connection>> connections_;
};

/// One client's connection, from its first byte to its close. Its steps run on its loop's thread, and each waits
/// for the client under a deadline of its own: for a request to begin, for all of it, and for each piece of an answer.
class HttpServer::Listener::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Listener& listener, asio::io_context& loop, tcp::socket socket)
        : listener_(listener), loop_(loop), socket_(std::move(socket)) {}

    ~Connection() {
        const std::scoped_lock lock(listener_.connectionsLock_);
        listener_.connections_.erase(this);
    }

    /// Runs on the loop, or on the worker that has just answered.
    void awaitRequest() {
        if (buffer_.size() > 0 && !listener_.stopping_) // The next request came with the last one.
            return readHead();
        const std::scoped_lock lock(waiting_);
        if (listener_.stopping_)
            return close();
        idle_ = true;
        expireIn(idleTime);
        socket_.async_read_some(buffer_.prepare(4096),
                                [self = shared_from_this()](boost::system::error_code error, std::size_t size) {
                                    {
                                        const std::scoped_lock lock(self->waiting_);
                                        self->idle_ = false;
                                    }
                                    self->buffer_.commit(size);
                                    if (error)
                                        return self->close();
                                    self->readHead();
                                });
    }

    tcp::socket::executor_type executor() { return socket_.get_executor(); }

    /// Ends the connection if it has no request under way.
    void endIfWaiting() {
        const std::scoped_lock lock(waiting_);
        if (idle_)
            close();
    }

private:
    void readHead() {
        beginRequest();
        readRestOfHead();
    }

    void beginRequest() {
        reading_ = true;
        head_ = closing_ = continued_ = false;
        parser_.emplace();
        parser_->header_limit(maxHeadSize);
        // The stated length is judged with the rest of the head, and no body of another kind is read.
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    }

    /// The loop reads on, under the request's deadline.
    void readRestOfHead() {
        const std::scoped_lock lock(waiting_);
        expireIn(requestDeadline);
        http::async_read_header(socket_, buffer_, *parser_,
                                [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                                    const Head head = self->judge(error);
                                    if (head == Head::Whole)
                                        return self->handle();
                                    if (head == Head::WithBody)
                                        self->readBody();
                                });
    }

    void readBody() {
        const std::scoped_lock lock(waiting_);
        expireIn(requestDeadline);
        http::async_read(socket_, buffer_, *parser_,
                         [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                             if (error)
                                 return self->close();
                             self->handle();
                         });
    }

    /// What becomes of a request once its head is in.
    enum class Head { Refused, Whole, WithBody };

    Head judge(boost::system::error_code error) {
        if (error == http::error::bad_content_length || error == http::error::bad_transfer_encoding)
            return refuse(Answer::error(Refusal::malformed()));
        if (error && error.category() == make_error_code(http::error::bad_target).category() &&
            error != http::error::end_of_stream && error != http::error::partial_message)
            return refuse(Answer::bare(http::status::bad_request));
        if (error) {
            close();
            return Head::Refused;
        }

        const Request& request = parser_->get();
        if (const auto status = misframed(request))
            return refuse(Answer::bare(*status));
        head_ = request.method() == http::verb::head;
        closing_ = http::token_list(request[http::field::connection]).exists("close");
        continued_ = request[http::field::expect] == "100-continue";
        if (continued_)
            write("HTTP/1.1 100 Continue\r\n\r\n");
        if (const auto refusal = screen(request, queryOf(request.target()).path))
            return refuse(Answer::error(*refusal));
        return parser_->is_done() ? Head::Whole : Head::WithBody;
    }

    Request takeRequest() {
        reading_ = false;
        endDeadline(); // A slow query is the service's own affair.
        return parser_->release();
    }

    void handle() {
        listener_.work(loop_, [self = shared_from_this(), request = std::make_shared<Request>(takeRequest())] {
            self->serve(std::move(*request));
        });
    }

    /// Runs on a worker. Nothing else touches the connection while its request is worked on, so the worker sends the
    /// answer itself, and takes the client's next request too when that comes at once, as it does from a client that
    /// is busy: neither has to wait for the loop to take it up.
    void serve(Request request) {
        while (answer(listener_.answer(request), request.keep_alive())) {
            auto next = nextRequestAtOnce();
            if (!next)
                return;
            request = std::move(*next);
        }
    }

    /// The next request, if it begins within a moment and is whole by then. Else the loop waits for it, or reads on.
    /// A client may send a request's head and its body apart, and the moment counts for the whole request, so that
    /// one that trickles in holds the worker no longer than that.
    std::optional<Request> nextRequestAtOnce() {
        const auto until = std::chrono::steady_clock::now() + linger;
        if (listener_.stopping_ || (buffer_.size() == 0 && !awaitBytes(until))) {
            awaitRequest();
            return std::nullopt;
        }
        beginRequest();
        boost::system::error_code error;
        do
            http::read_header(socket_, buffer_, *parser_, error);
        while (error == asio::error::would_block && awaitBytes(until));
        if (error == asio::error::would_block) {
            readRestOfHead();
            return std::nullopt;
        }
        switch (judge(error)) {
        case Head::Refused:
            return std::nullopt;
        case Head::WithBody:
            do
                http::read(socket_, buffer_, *parser_, error);
            while (error == asio::error::would_block && awaitBytes(until));
            if (error == asio::error::would_block) {
                readBody();
                return std::nullopt;
            }
            if (error) {
                close();
                return std::nullopt;
            }
            [[fallthrough]];
        case Head::Whole:
            break;
        }
        return takeRequest();
    }

    /// Whether the client sends more before `until`.
    bool awaitBytes(std::chrono::steady_clock::time_point until) {
        const auto left = std::max(until - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration());
        const auto seconds = std::chrono::floor<std::chrono::seconds>(left);
        const timespec wait{.tv_sec = seconds.count(), .tv_nsec = (left - seconds) / 1ns};
        pollfd next{.fd = socket_.native_handle(), .events = POLLIN};
        return ::ppoll(&next, 1, &wait, nullptr) > 0;
    }

    /// Answers a request that is read no further, and closes the connection after.
    Head refuse(Answer answer) {
        reading_ = false;
        this->answer(std::move(answer), false);
        return Head::Refused;
    }

    /// Sends an answer: on the loop, or on the worker that made it. Gives whether it is sent whole, and the connection
    /// is to wait for another request; else it is left to the loop to send the rest or to close.
    bool answer(Answer answer, bool keepOpen) {
        answer_ = std::move(answer);
        keepOpen_ = keepOpen;
        std::string head = fmt::format("HTTP/1.1 {} {}\r\n", static_cast<unsigned>(answer_.status),
                                       http::obsolete_reason(answer_.status));
        if (head_)
            head += "Accept-Ranges: bytes\r\n";
        if (closing_)
            head += "Connection: close\r\n";
        head += fmt::format("Content-Length: {}\r\n", answer_.read ? answer_.size : answer_.body.size());
        if (!answer_.contentType.empty())
            head += fmt::format("Content-Type: {}\r\n", answer_.contentType);
        if (!closing_)
            head += keepAlive;
        head += "\r\n";
        if (head_)
            answer_ = {};
        else if (!answer_.read)
            head += answer_.body;

        // What the socket takes at once is sent from here; the loop waits for it to take the rest.
        boost::system::error_code error;
        if (!continued_) { // Else "100 Continue" may still be on its way out.
            const std::size_t sent = socket_.write_some(asio::buffer(head), error);
            if (error == asio::error::would_block)
                error = {};
            head.erase(0, sent);
        }
        if (!error && head.empty() && !answer_.read) {
            answer_ = {};
            if (keepOpen_)
                return true;
            close();
            return false;
        }
        asio::post(executor(), [self = shared_from_this(), rest = std::move(head), error]() mutable {
            if (error)
                return self->close();
            if (rest.empty())
                return self->sendFrom(0);
            self->write(std::move(rest), [self = self.get()] { self->sendFrom(0); });
        });
        return false;
    }

    /// Sends the rest of a file's answer, a piece at a time, each read on a worker, since a disk can be slow too.
    void sendFrom(std::size_t offset) {
        if (!answer_.read || offset >= answer_.size)
            return finish();
        listener_.work(loop_, [self = shared_from_this(), offset] {
            std::string piece;
            try {
                piece = self->answer_.read(offset);
            } catch (const std::exception& error) {
                self->listener_.report(error);
            }
            asio::post(self->executor(), [self, offset, piece = std::move(piece)]() mutable {
                if (piece.empty())
                    return self->close();
                const std::size_t end = offset + piece.size();
                self->write(std::move(piece), [self = self.get(), end] { self->sendFrom(end); });
            });
        });
    }

    void finish() {
        answer_ = {};
        if (!keepOpen_)
            return close();
        awaitRequest();
    }

    /// Queues bytes to send, and what to do once they are sent.
    void write(std::string bytes, std::function<void()> then = nullptr) {
        outgoing_.push_back({std::move(bytes), 0, std::move(then)});
        if (outgoing_.size() == 1)
            writeSome();
    }

    void writeSome() {
        if (!reading_) // The request's own deadline still runs while it is told to go on.
            expireIn(patience);
        Outgoing& next = outgoing_.front();
        socket_.async_write_some(asio::buffer(next.bytes.data() + next.sent, next.bytes.size() - next.sent),
                                 [self = shared_from_this()](boost::system::error_code error, std::size_t size) {
                                     self->wrote(error, size);
                                 });
    }

    void wrote(boost::system::error_code error, std::size_t size) {
        if (!reading_)
            endDeadline();
        if (error)
            return close();
        Outgoing& sent = outgoing_.front();
        sent.sent += size;
        if (sent.sent < sent.bytes.size())
            return writeSome();
        const auto then = std::move(sent.then);
        outgoing_.pop_front();
        if (!outgoing_.empty())
            writeSome();
        if (then)
            then();
    }

    /// Ends the connection when the client has not done its part within that time.
    void expireIn(std::chrono::steady_clock::duration time) {
        deadline_.expires_after(time);
        deadline_.async_wait([weak = weak_from_this(), number = ++deadlines_](boost::system::error_code error) {
            const auto self = weak.lock();
            if (!self || error)
                return;
            const std::scoped_lock lock(self->waiting_);
            if (number == self->deadlines_)
                self->close();
        });
    }

    /// A deadline that has just passed may already be on its way, and must not end what comes after it.
    void endDeadline() {
        ++deadlines_;
        deadline_.cancel();
    }

    void close() {
        boost::system::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
        endDeadline();
    }

    struct Outgoing {
        std::string bytes;
        std::size_t sent;
        std::function<void()> then;
    };

    Listener& listener_;
    asio::io_context& loop_;
    tcp::socket socket_;
    asio::steady_timer deadline_{socket_.get_executor()};
    /// Counts the deadlines that were set or ended.
    std::atomic<std::uint64_t> deadlines_ = 0;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    /// Held while the connection begins to wait for a request, which a worker may do, and while it is ended for
    /// waiting too long or at the stop, which the loop does.
    std::mutex waiting_;
    bool idle_ = false;
    bool reading_ = false;
    bool head_ = false;
    bool closing_ = false;
    bool continued_ = false;
    bool keepOpen_ = false;
    Answer answer_;
    std::deque<Outgoing> outgoing_;
};

void HttpServer::Listener::accept() {
    asio::io_context& loop = loops_[nextLoop_++ % loops_.size()].context;
    acceptor_.async_accept(loop, [this, &loop](boost::system::error_code error, tcp::socket socket) {
        if (stopping_)
            return;
        if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
            error == asio::error::no_memory) {
            full_.expires_after(fullPause);
            full_.async_wait([this](boost::system::error_code) {
                if (!stopping_)
                    accept();
            });
            return;
        }
        if (!error) {
            boost::system::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            if (socket.non_blocking(true, ignored); !ignored) {
                const auto connection = std::make_shared<Connection>(*this, loop, std::move(socket));
                {
                    const std::scoped_lock lock(connectionsLock_);
                    connections_.emplace(connection.get(), connection);
                }
                asio::dispatch(connection->executor(), [connection] { connection->awaitRequest(); });
            }
        }
        accept();
    });
}

void HttpServer::Listener::stop() {
    stopping_ = true;
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    full_.cancel();
    const std::scoped_lock lock(connectionsLock_);
    for (const auto& [address, connection] : connections_) {
        // The last hold on a connection must not be let go here, where its end would wait for the lock.
        if (auto alive = connection.lock()) {
            const auto executor = alive->executor();
            asio::post(executor, [alive = std::move(alive)] { alive->endIfWaiting(); });
        }
    }
}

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
    return listener_->port();
}

} // namespace korvana::service

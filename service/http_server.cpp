#include "service/http_server.h"

#include "service/http_rules.h"
#include "service/http_session.h"
#include "service/service.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <fmt/format.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <thread>
#include <vector>

namespace korvana::service {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

/// The cores that the process may run on.
std::vector<int> coresOfProcess() {
    std::vector<int> cores;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        for (int core = 0; core < CPU_SETSIZE; ++core) {
            if (CPU_ISSET(core, &allowed))
                cores.push_back(core);
        }
    }
    return cores;
}

/// Keeps the calling thread to one core, so that what wakes it finds it where it left it, and the work of its
/// connections stays in that core's caches. It pays only where nothing else wants those cores: a neighbour that keeps
/// one busy keeps its loop waiting. Nothing is lost where the system refuses.
void keepTo(int core) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    pthread_setaffinity_np(pthread_self(), sizeof one, &one);
}

/// Runs the GETs: files are opened there, and pictures drawn.
constexpr int contentThreads = 4;
/// How long a stop waits for the answers under way.
constexpr auto stopBound = 5s;
/// How long to wait for a file to be freed when the process has run out of them.
constexpr auto fullPause = 100ms;

/// Lets the process hold as many connections as its hard limit allows; the soft limit is often a thousand.
void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

/// Takes the connections on its own strand and gives each a session on a strand of its own, on one of the loops, and
/// has the pools that run the handlers.
class HttpServer::Listener {
public:
    Routes routes;

    explicit Listener(const ServiceOptions& options)
        : sessions_(options.requestMemory),
          pinned_(options.pinLoops),
          workers_(static_cast<std::size_t>(std::max(1, options.workers))) {
        routes.log = options.log;
        raiseOpenFileLimit();
        try {
            const tcp::endpoint endpoint =
                tcp::resolver(*loops_.front().context)
                    .resolve(options.host, std::to_string(options.port), tcp::resolver::passive)
                    ->endpoint();
            // Neither the port nor a connection goes to a program that the process starts: one that held them would
            // keep them open after the service had closed them, taking connections and requests that nobody answers.
            const int listening = ::socket(endpoint.protocol().family(), SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (listening < 0)
                throw boost::system::system_error(errno, boost::system::system_category());
            protocol_ = endpoint.protocol();
            boost::system::error_code error;
            if (acceptor_.assign(protocol_, listening, error); error) {
                ::close(listening);
                throw boost::system::system_error(error);
            }
            acceptor_.non_blocking(true);
            // So that a restarted service takes its port while old connections linger. Unlike SO_REUSEPORT, it does
            // not let a second service share the port unnoticed.
            acceptor_.set_option(tcp::acceptor::reuse_address(true));
            acceptor_.bind(endpoint);
            acceptor_.listen(asio::socket_base::max_listen_connections);
            port_ = acceptor_.local_endpoint().port();
        } catch (const boost::system::system_error&) {
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}", options.host, options.port));
        }
    }

    /// Stops taking connections, ends those that wait for a request, and gives the answers under way a few seconds.
    /// What is left then is let go with the pools and the contexts, before the sessions' list goes.
    ~Listener() {
        if (loops_.front().thread.joinable()) {
            std::promise<void> closed;
            asio::post(acceptor_.get_executor(), [this, &closed] {
                sessions_.stopping = true;
                boost::system::error_code ignored;
                acceptor_.close(ignored);
                full_.cancel();
                closed.set_value();
            });
            closed.get_future().wait();
            sessions_.end(stopBound);
        }
        workers_.stop();
        content_.stop();
        workers_.join();
        content_.join();
        for (Loop& loop : loops_) {
            loop.running.reset();
            loop.context->stop();
        }
        for (Loop& loop : loops_) {
            if (loop.thread.joinable())
                loop.thread.join();
        }
    }

    void start() {
        accept();
        for (std::size_t index = 0; index < loops_.size(); ++index) {
            const int core = !pinned_ || cores_.empty() ? -1 : cores_[index % cores_.size()];
            loops_[index].thread = std::thread([this, &context = *loops_[index].context, core] {
                if (core >= 0)
                    keepTo(core);
                for (;;) {
                    try {
                        context.run();
                        return;
                    } catch (const std::exception& error) {
                        routes.report(error);
                    }
                }
            });
        }
    }

    int port() const { return port_; }

private:
    /// Runs on the acceptor's strand, as does the stop's closing of it.
    void accept() {
        acceptor_.async_wait(tcp::acceptor::wait_read, [this](boost::system::error_code error) {
            if (!sessions_.stopping && !error)
                takeNext();
        });
    }

    /// Takes a connection that waits, or waits for one. Each is close-on-exec from the moment that it is taken, which
    /// Asio's own accept cannot give: marked after, it would go to a program that another thread starts in between.
    /// Each takes a turn of the strand, so that a crowd of them does not keep the first loop from its connections.
    void takeNext() {
        const int taken = ::accept4(acceptor_.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
        if (taken < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                full_.expires_after(fullPause);
                full_.async_wait([this](boost::system::error_code) {
                    if (!sessions_.stopping)
                        accept();
                });
                return;
            }
            // Nothing waits, or what waited went before it was taken.
            return accept();
        }
        // In turn, so that each loop has its share. One thread runs each loop, so the session's strand orders nothing
        // that its loop would not; the session's correctness rests on it all the same, and not on how many threads
        // run a loop, which is a matter of speed, and the database's statements that run without a thread are
        // promised an executor that runs one handler at a time. Uncontended, it costs a lock a hand-over.
        Loop& loop = loops_[nextLoop_++ % loops_.size()];
        tcp::socket socket(asio::make_strand(*loop.context));
        boost::system::error_code error;
        socket.assign(protocol_, taken, error);
        if (error) {
            ::close(taken);
        } else {
            socket.set_option(tcp::no_delay(true), error);
            const auto session = std::make_shared<Session>(std::move(socket), serving_);
            sessions_.add(session);
            session->run();
        }
        asio::post(acceptor_.get_executor(), [this] {
            if (!sessions_.stopping)
                takeNext();
        });
    }

    /// A thread and the context that it runs. A connection stays with the loop that took it, whose thread waits for
    /// all that it waits for, the database included: each of its steps runs on the thread that its event woke.
    struct Loop {
        std::unique_ptr<asio::io_context> context = std::make_unique<asio::io_context>(1);
        /// Keeps the loop running while a request is on a pool.
        std::optional<asio::executor_work_guard<asio::io_context::executor_type>> running{
            asio::make_work_guard(*context)};
        std::thread thread;
    };

    /// Outlives every session, which leaves it as it ends.
    Sessions sessions_;
    /// Where the loops run, and whether each keeps to one of them.
    const std::vector<int> cores_ = coresOfProcess();
    const bool pinned_;
    /// A loop for each core, or at least 4: each reads and writes its share of the connections, and waits for the
    /// database for them.
    std::vector<Loop> loops_ = std::vector<Loop>(std::max<std::size_t>(4, cores_.size()));
    /// The loop of the next connection, on the acceptor's strand.
    std::size_t nextLoop_ = 0;
    tcp::acceptor acceptor_{asio::make_strand(*loops_.front().context)};
    /// The port's, which its connections share.
    tcp protocol_ = tcp::v4();
    /// Waits for a file to be freed when the process has none left for a new connection.
    asio::steady_timer full_{acceptor_.get_executor()};
    int port_ = 0;
    /// Before the context goes, they let go of the sessions that they hold.
    asio::thread_pool workers_;
    asio::thread_pool content_{contentThreads};
    const Serving serving_{routes, sessions_, workers_, content_};
};

HttpServer::HttpServer(const ServiceOptions& options) : listener_(std::make_unique<Listener>(options)) {}

HttpServer::~HttpServer() = default;

void HttpServer::get(std::string prefix, GetHandler handler) {
    listener_->routes.gets[std::move(prefix)] = std::move(handler);
}

void HttpServer::post(std::string path, PostHandler handler) {
    listener_->routes.posts[std::move(path)] = std::move(handler);
}

void HttpServer::postPrompt(std::string path, PromptHandler handler) {
    listener_->routes.prompts[std::move(path)] = std::move(handler);
}

void HttpServer::start() {
    listener_->start();
}

int HttpServer::port() const {
    return listener_->port();
}

} // namespace korvana::service

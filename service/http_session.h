#pragma once

#include "service/arrival.h"
#include "service/http_rules.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <unordered_map>

namespace korvana::service {

class Session;

/// What the buffers of a server's sessions may hold between them in blocks larger than the share that each has of its
/// own, which count whole: many connections that send large requests at once then cost no more than this, and a
/// request that would need more is turned away instead.
class RequestMemory {
public:
    /// What a buffer may hold without counting against the budget: any request that the game sends, head and body.
    static constexpr std::size_t ownShare = 8 * 1024;

    explicit RequestMemory(std::size_t budget) : budget_(budget) {}

    /// Gives whether the budget had so many bytes left, and takes them if so.
    bool take(std::size_t bytes) {
        if (held_.fetch_add(bytes, std::memory_order_relaxed) + bytes <= budget_)
            return true;
        held_.fetch_sub(bytes, std::memory_order_relaxed);
        return false;
    }
    void give(std::size_t bytes) { held_.fetch_sub(bytes, std::memory_order_relaxed); }

private:
    const std::size_t budget_;
    std::atomic<std::size_t> held_ = 0;
};

/// A request's buffer found the budget spent.
struct RequestMemorySpent : std::bad_alloc {};

/// Allocates a session's buffer: a block larger than its own share counts against the budget of them all.
template <typename T>
class Budgeted {
public:
    using value_type = T;

    explicit Budgeted(RequestMemory& memory) : memory_(&memory) {}
    template <typename U>
    Budgeted(const Budgeted<U>& other) : memory_(other.memory()) {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes > RequestMemory::ownShare && !memory_->take(bytes))
            throw RequestMemorySpent();
        try {
            return std::allocator<T>().allocate(count);
        } catch (...) {
            deallocated(bytes);
            throw;
        }
    }
    void deallocate(T* block, std::size_t count) {
        std::allocator<T>().deallocate(block, count);
        deallocated(count * sizeof(T));
    }

    RequestMemory* memory() const { return memory_; }
    friend bool operator==(const Budgeted& one, const Budgeted& other) { return one.memory_ == other.memory_; }

private:
    void deallocated(std::size_t bytes) {
        if (bytes > RequestMemory::ownShare)
            memory_->give(bytes);
    }

    RequestMemory* memory_;
};

/// One of the few files that may be sent at once, held until it is let go.
class DownloadSlot {
public:
    explicit DownloadSlot(std::atomic<int>& taken) : taken_(&taken) {}
    DownloadSlot(DownloadSlot&& other) noexcept : taken_(std::exchange(other.taken_, nullptr)) {}
    DownloadSlot& operator=(DownloadSlot&&) = delete;
    ~DownloadSlot() {
        if (taken_)
            --*taken_;
    }

private:
    std::atomic<int>* taken_;
};

/// The sessions of a server that are open, and what they hold between them. It outlives every one of them.
class Sessions {
public:
    /// How many files are sent at once. Each costs an open file and a piece of it in memory, and more than this many
    /// would only share the same network.
    static constexpr int maxDownloads = 128;

    explicit Sessions(std::size_t requestMemory) : requestMemory(requestMemory) {}

    /// What their buffers hold of requests that are still being read.
    RequestMemory requestMemory;

    /// Set when the server stops: a session that has answered closes its connection.
    std::atomic<bool> stopping = false;

    void add(const std::shared_ptr<Session>& session);
    void remove(const Session* session);

    /// Ends the sessions that wait for a request or read one, and waits for the others to finish their answers.
    /// Gives whether they all did within `bound`.
    bool end(std::chrono::steady_clock::duration bound);

    /// None when every slot is taken.
    std::optional<DownloadSlot> takeDownload();

private:
    std::mutex lock_;
    std::condition_variable gone_;
    std::unordered_map<const Session*, std::weak_ptr<Session>> open_;
    std::atomic<int> downloads_ = 0;
};

/// Where a session's requests are answered: a POST's handler on the workers, where it may wait for the database, and
/// a GET's on the content pool, which does not.
struct Serving {
    const Routes& routes;
    Sessions& sessions;
    boost::asio::thread_pool& workers;
    boost::asio::thread_pool& content;
};

/// One client's connection, from its first byte to its close, on a strand of its own. It waits for a request under a
/// deadline, reads it whole under another, hands it to a pool, and sends the answer that comes back to its strand a
/// piece at a time, each under a deadline of its own. Its last hold goes with the last step under way.
class Session : public std::enable_shared_from_this<Session> {
public:
    /// The socket's executor is the session's strand.
    Session(boost::asio::ip::tcp::socket socket, const Serving& serving);
    ~Session();

    void run();

    /// Ends the connection if it waits for a request or reads one. Runs on the strand.
    void endIfReading();

    boost::beast::tcp_stream::executor_type executor() { return stream_.get_executor(); }

private:
    struct Outgoing;

    void awaitRequest();
    void readHead();
    void onHead();
    /// Parses what has come already: the head, or with `whole` the whole request. Gives whether that is done, or
    /// the error that the parser found; else the rest is still to be read.
    bool parseBuffered(bool whole, boost::beast::error_code& error);
    /// Reads until the head, or with `whole` the whole request, is in; then goes on to onHead() or handle(). Every byte
    /// of the request counts against one bound, whatever part of it the byte is.
    void readOn(bool whole);
    /// Answers what the parser could not read, where it was the request's fault, and else closes the connection.
    void refuseUnread(boost::beast::error_code error);
    void handle();
    /// Runs a handler that never waits, on the strand, for a request that arrived then.
    void handlePrompt(const HttpServer::PromptHandler& handler, const Request& request,
                      Arrival::Clock::time_point arrived);
    /// Runs on a pool: the answer, and what it needs to be sent.
    void prepare(const Request& request, Outgoing& outgoing) const;
    void refuse(Response answer);
    void send(Outgoing outgoing);
    template <typename Body>
    void write(http::response<Body> message, bool keepOpen, std::optional<DownloadSlot> slot);
    template <typename Sending>
    void writeSome(std::shared_ptr<Sending> sending, bool keepOpen);
    /// After the answer's last byte: the next request, or the close.
    template <typename Sending>
    void written(std::shared_ptr<Sending> sending, bool keepOpen);
    void close();

    Serving serving_;
    boost::beast::tcp_stream stream_;
    /// What has come and is not parsed yet. It never holds more than a request's bound.
    boost::beast::basic_flat_buffer<Budgeted<char>> buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    /// The bytes of the request that the parser has taken.
    std::size_t parsed_ = 0;
    /// From the wait for a request until it is handed to a pool.
    bool reading_ = false;
    bool toHead_ = false;
    /// Whether the client asked for the connection to be closed after the answer.
    bool closing_ = false;
    bool closed_ = false;
};

} // namespace korvana::service

#include "service/http_session.h"

#include "service/arrival.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/file_body.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>

#include <vector>

namespace korvana::service {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

/// How long a connection may wait for the first byte of its next request.
constexpr auto idleTime = 5s;
/// How long a request may take from its first byte to its last, however steadily it trickles in.
constexpr auto requestDeadline = 5s;
/// How long a client may take to read each piece of an answer.
constexpr auto patience = 10s;
/// What is read of a request while waiting for it to begin; the rest comes as it is needed.
constexpr std::size_t firstRead = 1024;
/// The seconds after which a client is asked to come again when every download is taken.
constexpr int downloadsFullWait = 1;
/// The same, when the memory for requests that are being read is spent.
constexpr int requestMemoryWait = 1;

/// An answer being sent, and the serializer that sends it a piece at a time.
template <typename Body>
struct Sending {
    Sending(http::response<Body>&& response, std::optional<DownloadSlot> slot)
        : message(std::move(response)), serializer(message), slot(std::move(slot)) {}

    http::response<Body> message;
    http::response_serializer<Body> serializer;
    std::optional<DownloadSlot> slot;
};

} // namespace

void Sessions::add(const std::shared_ptr<Session>& session) {
    const std::scoped_lock lock(lock_);
    open_.emplace(session.get(), session);
}

void Sessions::remove(const Session* session) {
    const std::scoped_lock lock(lock_);
    open_.erase(session);
    if (open_.empty())
        gone_.notify_all();
}

bool Sessions::end(std::chrono::steady_clock::duration bound) {
    std::vector<std::shared_ptr<Session>> open;
    {
        const std::scoped_lock lock(lock_);
        for (const auto& [address, session] : open_) {
            if (auto alive = session.lock())
                open.push_back(std::move(alive));
        }
    }
    // The holds are let go outside the lock, since a session's end takes it.
    for (auto& session : open) {
        const auto strand = session->executor();
        asio::post(strand, [session = std::move(session)] { session->endIfReading(); });
    }
    std::unique_lock lock(lock_);
    return gone_.wait_for(lock, bound, [this] { return open_.empty(); });
}

std::optional<DownloadSlot> Sessions::takeDownload() {
    if (++downloads_ > maxDownloads) {
        --downloads_;
        return std::nullopt;
    }
    return DownloadSlot(downloads_);
}

/// An answer on its way from a pool to the strand that sends it.
struct Session::Outgoing {
    Response answer;
    std::uint64_t size = 0;
    std::optional<http::file_body::value_type> file;
    std::optional<DownloadSlot> slot;
    bool keepOpen = false;
    bool toHead = false;
    bool closing = false;
};

Session::Session(tcp::socket socket, const Serving& serving)
    : serving_(serving),
      stream_(std::move(socket)),
      buffer_(maxRequestSize, Budgeted<char>(serving.sessions.requestMemory)) {}

Session::~Session() {
    serving_.sessions.remove(this);
}

void Session::run() {
    asio::dispatch(stream_.get_executor(), beast::bind_front_handler(&Session::awaitRequest, shared_from_this()));
}

void Session::endIfReading() {
    if (reading_)
        close();
}

void Session::awaitRequest() {
    if (serving_.sessions.stopping)
        return close();
    reading_ = true;
    toHead_ = closing_ = false;
    // A large request's room goes back to the budget once it is answered.
    if (buffer_.capacity() > RequestMemory::ownShare && buffer_.size() <= RequestMemory::ownShare)
        buffer_.shrink_to_fit();
    if (buffer_.size() > 0) // It came with the last one.
        return readHead();
    stream_.expires_after(idleTime);
    stream_.async_read_some(buffer_.prepare(firstRead),
                            [self = shared_from_this()](beast::error_code error, std::size_t size) {
                                self->buffer_.commit(size);
                                if (error || self->closed_)
                                    return self->close();
                                self->readHead();
                            });
}

void Session::readHead() {
    parser_.emplace();
    parser_->header_limit(maxHeadSize);
    // The data's own bound however the body is framed: a stated length past it is refused with the head, and chunks
    // as soon as they add up past it.
    parser_->body_limit(HttpServer::maxBodySize);
    parsed_ = 0;
    // One deadline for the whole request, its head and its body.
    stream_.expires_after(requestDeadline);
    readOn(false);
}

void Session::onHead() {
    const Request& request = parser_->get();
    if (const auto status = misframed(request))
        return refuse(Response::bare(*status));
    toHead_ = request.method() == http::verb::head;
    closing_ = http::token_list(request[http::field::connection]).exists("close");
    if (const auto status = screen(request))
        return refuse(Response::bare(*status));
    if (parser_->is_done())
        return handle();
    if (request[http::field::expect] != "100-continue")
        return readOn(true);
    // Under the request's deadline still.
    const auto going = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
    http::async_write(stream_, *going, [self = shared_from_this(), going](beast::error_code error, std::size_t) {
        if (error || self->closed_)
            return self->close();
        self->readOn(true);
    });
}

bool Session::parseBuffered(bool whole, beast::error_code& error) {
    const auto done = [&] { return whole ? parser_->is_done() : parser_->is_header_done(); };
    while (!done() && buffer_.size() > 0) {
        const std::size_t used = parser_->put(buffer_.data(), error);
        buffer_.consume(used);
        parsed_ += used;
        if (error == http::error::need_more) {
            error = {};
            return false;
        }
        if (error)
            return true;
    }
    return done();
}

void Session::readOn(bool whole) {
    if (beast::error_code error; parseBuffered(whole, error)) {
        if (error)
            return refuseUnread(error);
        if (!whole)
            return onHead();
        // A trailer's fields join the head's, and are held to its rules.
        if (parser_->chunked())
            if (const auto status = misframed(parser_->get()))
                return refuse(Response::bare(*status));
        return handle();
    }
    // What the parser has not taken is all this request's: it takes what it can, and leaves only a part that is not
    // whole yet, such as a line of a chunk's size and its extensions, or a trailer.
    const std::size_t sent = parsed_ + buffer_.size();
    if (sent >= maxRequestSize)
        return refuse(Response::bare(http::status::payload_too_large));
    // What the buffer has free, or when that is little a piece more, for which it grows to twice its size; never past
    // the bound.
    const std::size_t piece = std::min(std::max(firstRead, buffer_.capacity() - buffer_.size()), maxRequestSize - sent);
    asio::mutable_buffer space;
    try {
        space = buffer_.prepare(piece);
    } catch (const RequestMemorySpent&) {
        // Said bare, as a proxy's overload would be: it is no word on what the request asked.
        Response busy = Response::bare(http::status::service_unavailable);
        busy.retryAfter = requestMemoryWait;
        return refuse(std::move(busy));
    }
    stream_.async_read_some(space, [self = shared_from_this(), whole](beast::error_code error, std::size_t size) {
        self->buffer_.commit(size);
        if (self->closed_)
            return;
        // The deadline, or a client that has gone.
        if (error)
            return self->close();
        self->readOn(whole);
    });
}

void Session::refuseUnread(beast::error_code error) {
    if (error == http::error::body_limit)
        return refuse(Response::error(Refusal::tooLarge()));
    // A framing that HTTP does not allow is answered bare: it says nothing of what the request asked.
    if (error.category() == make_error_code(http::error::bad_target).category() &&
        error != http::error::end_of_stream && error != http::error::partial_message)
        return refuse(Response::bare(http::status::bad_request));
    close();
}

void Session::handle() {
    reading_ = false;
    stream_.expires_never(); // A slow handler is the service's own affair.
    Request request = parser_->release();
    // The bound of its waits for the database runs from here, the wait for a worker included.
    const auto arrived = Arrival::Clock::now();
    if (const auto* prompt = serving_.routes.promptFor(request)) {
        const Arrival arrival(arrived);
        return handlePrompt(*prompt, request, arrived);
    }
    const bool save = request.method() == http::verb::post;
    Outgoing outgoing{.keepOpen = request.keep_alive(), .toHead = toHead_, .closing = closing_};
    asio::post(save ? serving_.workers : serving_.content,
               [self = shared_from_this(), strand = stream_.get_executor(), request = std::move(request),
                outgoing = std::move(outgoing), arrived]() mutable {
                   {
                       const Arrival arrival(arrived);
                       self->prepare(request, outgoing);
                   }
                   asio::post(strand, [self = std::move(self), outgoing = std::move(outgoing)]() mutable {
                       self->send(std::move(outgoing));
                   });
               });
}

void Session::handlePrompt(const HttpServer::PromptHandler& handler, const Request& request,
                           Arrival::Clock::time_point arrived) {
    const auto self = shared_from_this();
    const bool keepOpen = request.keep_alive();
    const auto strand = stream_.get_executor();
    const bool closing = closing_;
    const auto sendMade = [self, keepOpen, closing](Response answer) {
        const auto size = answer.body.size();
        self->send({.answer = std::move(answer), .size = size, .keepOpen = keepOpen, .closing = closing});
    };
    const HttpServer::Answering answering{
        .executor = strand,
        .now =
            [self, strand, sendMade](HttpServer::Answer answer) {
                // At once when it comes on the strand, as it does once what the handler waited for is done.
                asio::dispatch(strand, [self, sendMade, answer = std::move(answer)] {
                    sendMade(self->serving_.routes.respond(answer));
                });
            },
        .onWorkers =
            [self, strand, sendMade, arrived](HttpServer::Answer answer) {
                asio::post(self->serving_.workers, [self, strand, sendMade, arrived, answer = std::move(answer)] {
                    const Arrival arrival(arrived);
                    asio::post(strand, [sendMade, made = self->serving_.routes.respond(answer)]() mutable {
                        sendMade(std::move(made));
                    });
                });
            },
    };
    if (auto refused = serving_.routes.answerPrompt(handler, request, answering))
        sendMade(std::move(*refused));
}

void Session::prepare(const Request& request, Outgoing& outgoing) const {
    outgoing.answer = serving_.routes.answer(request);
    Response& answer = outgoing.answer;
    bool missing = false;
    if (answer.file.empty()) {
        outgoing.size = answer.body.size();
    } else if (outgoing.toHead) {
        std::error_code error;
        outgoing.size = std::filesystem::file_size(answer.file, error);
        missing = static_cast<bool>(error);
    } else if (auto slot = serving_.sessions.takeDownload()) {
        outgoing.slot.emplace(std::move(*slot));
        beast::error_code error;
        outgoing.file.emplace().open(answer.file.c_str(), beast::file_mode::scan, error);
        missing = static_cast<bool>(error);
        if (!missing)
            outgoing.size = outgoing.file->size();
    } else {
        answer = Response::error(Refusal::unavailable(downloadsFullWait));
        outgoing.size = answer.body.size();
    }
    if (missing) {
        answer = Response::error(Refusal::notFound());
        outgoing.size = answer.body.size();
        outgoing.file.reset();
        outgoing.slot.reset();
    }
}

void Session::refuse(Response answer) {
    reading_ = false;
    const auto size = answer.body.size();
    // What is left of the request is not read, so the connection ends with the answer, which says so.
    send({.answer = std::move(answer), .size = size, .toHead = toHead_, .closing = true});
}

void Session::send(Outgoing outgoing) {
    if (closed_)
        return;
    auto head = headOf(outgoing.answer, outgoing.size, outgoing.toHead, outgoing.closing);
    if (outgoing.toHead)
        return write(http::response<http::empty_body>(std::move(head)), outgoing.keepOpen, {});
    if (outgoing.file) {
        http::response<http::file_body> message(std::move(head));
        message.body() = std::move(*outgoing.file);
        return write(std::move(message), outgoing.keepOpen, std::move(outgoing.slot));
    }
    http::response<http::string_body> message(std::move(head));
    message.body() = std::move(outgoing.answer.body);
    write(std::move(message), outgoing.keepOpen, {});
}

template <typename Body>
void Session::write(http::response<Body> message, bool keepOpen, std::optional<DownloadSlot> slot) {
    writeSome(std::make_shared<Sending<Body>>(std::move(message), std::move(slot)), keepOpen);
}

template <typename Sending>
void Session::writeSome(std::shared_ptr<Sending> sending, bool keepOpen) {
    // Most answers fit the socket's buffer whole: sent at once, they cost no wait on the loop, no deadline armed and
    // cancelled, and no further turn of the strand. Only what the socket does not take waits for the client.
    auto& socket = stream_.socket();
    beast::error_code error;
    if (!socket.non_blocking())
        socket.non_blocking(true, error);
    // One try: a large file goes a piece at a time, in turn with the strand's other work.
    http::write_some(socket, sending->serializer, error);
    if (error && error != asio::error::would_block && error != asio::error::try_again)
        return close();
    if (sending->serializer.is_done())
        return written(std::move(sending), keepOpen);
    // A client may take its time over a large answer, but not over any one piece of it. One that is cut off at the
    // deadline is reset, so that what the kernel still holds for it, megabytes on a fast network, goes with its
    // socket: a closed socket keeps its queue until the client reads it or the kernel gives up, minutes later.
    stream_.expires_after(patience);
    socket.set_option(asio::socket_base::linger(true, 0), error);
    auto& serializer = sending->serializer;
    http::async_write_some(stream_, serializer,
                           [self = shared_from_this(), sending = std::move(sending), keepOpen](beast::error_code error,
                                                                                               std::size_t) mutable {
                               if (error)
                                   return self->close();
                               // The answer's last bytes may still be queued when its connection is closed.
                               self->stream_.socket().set_option(asio::socket_base::linger(false, 0), error);
                               if (!sending->serializer.is_done())
                                   return self->writeSome(std::move(sending), keepOpen);
                               self->written(std::move(sending), keepOpen);
                           });
}

template <typename Sending>
void Session::written(std::shared_ptr<Sending> sending, bool keepOpen) {
    sending.reset(); // Lets its file go before the next request.
    if (!keepOpen)
        return close();
    if (buffer_.size() == 0)
        return awaitRequest();
    // The next request came with this one and may be answered at once in turn: each takes a turn of the strand, so
    // that many of them sent together do not deepen the stack.
    asio::post(stream_.get_executor(), beast::bind_front_handler(&Session::awaitRequest, shared_from_this()));
}

void Session::close() {
    if (closed_)
        return;
    closed_ = true;
    reading_ = false;
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
}

} // namespace korvana::service

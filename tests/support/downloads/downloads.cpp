/*
 * Packs zip archives for tests and runs a local HTTP server with scripted answers. serve() and
 * forget() change a map that the handler consults for each request, on the server's own threads,
 * so a mutex guards the map and the request list. A reserved socket keeps the port number across
 * setListening() calls, and held bodies wait on an atomic flag that release() sets.
 */
#include "tests/support/downloads/downloads.h"

#include "platform/runtime/files.h"
#include "platform/runtime/temporary_folder.h"

#include <httplib.h>
#include <zip.h>

namespace korvana::test {

std::string zipBytes(const std::vector<ZipEntry>& entries) {
    const runtime::TemporaryFolder folder;
    const auto file = folder.path() / "archive.zip";
    zip_t* const archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes, isLink] : entries) {
        // The last 0 leaves the buffer with the caller, and libzip reads it only in zip_close().
        // The entries must therefore stay alive and unchanged until then, which the reference loop
        // ensures by not copying them.
        const auto index = static_cast<zip_uint64_t>(
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0));
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // The Unix mode sits in the upper 16 bits of the attributes. 0120777 marks a symbolic link
        // with all permissions, whose target is the entry's bytes.
        if (isLink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, 0120777U << 16);
    }
    // Writes the archive to disk, so the file can be read only after this.
    zip_close(archive);
    return runtime::readPath(file);
}

struct WebHost::State {
    struct Answer {
        std::string body;
        Manner manner = Manner::Whole;
        int status = 404;
    };

    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        requests.push_back(
            {request.target, request.get_header_value("Content-Type"), request.body, request.remote_port});
        // Looked up without the query. An unknown path gets a default Answer, which is the 404
        // with an empty body. It is copied because the providers below run after this function has
        // returned and given up the lock.
        const Answer given = answers[request.path];
        const char* const type = "application/octet-stream";
        response.status = given.status;
        if (given.manner == Manner::Whole) {
            response.set_content(given.body, type);
        } else if (given.manner == Manner::Chunked) {
            response.set_chunked_content_provider(type, [given](std::size_t, httplib::DataSink& sink) {
                sink.write(given.body.data(), given.body.size());
                sink.done();
                return true;
            });
        } else {
            // The full length is promised before half is sent. For a body of 5 bytes the first
            // part is 2 and the second 3; returning false after the first ends the connection
            // early.
            response.set_content_provider(given.body.size(), type, [this, given](auto, auto, httplib::DataSink& sink) {
                const std::size_t half = given.body.size() / 2;
                if (!sink.write(given.body.data(), half) || given.manner == Manner::CutShort)
                    return false;
                // Nothing sets the flag back, so once release() has been called, later held
                // answers go out without a pause.
                released.wait(false);
                return sink.write(given.body.data() + half, given.body.size() - half);
            });
        }
    }

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    std::atomic<bool> released = false;
    /// Bound and never listening: it keeps the port from other tests while the server is down.
    int reservation = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

namespace {

void sharePort(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
}

} // namespace

WebHost::WebHost() : state_(std::make_unique<State>()) {
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    // Binding to port 0 lets the system choose, and getsockname() writes the chosen port back into
    // place.
    if (bind(state_->reservation, generic, size) != 0 || getsockname(state_->reservation, generic, &size) != 0)
        throw std::runtime_error("No loopback port is free.");
    // Shared only once the port is taken. The server sets the same option on its own socket,
    // without which it could not bind a port that the reservation holds.
    sharePort(state_->reservation);
    state_->port = ntohs(place.sin_port);
    setListening(true);
}

WebHost::~WebHost() {
    // Must come first: a handler still waiting to send its second half would keep the server's
    // thread from ending, and the join would hang.
    release();
    setListening(false);
    close(state_->reservation);
}

std::string WebHost::address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void WebHost::serve(const std::string& path, std::string body, Manner manner, int status) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = {std::move(body), manner, status};
}

void WebHost::forget(const std::string& path) {
    const std::lock_guard lock(state_->mutex);
    state_->answers.erase(path);
}

void WebHost::release() {
    state_->released = true;
    state_->released.notify_all();
}

void WebHost::setListening(bool listening) {
    auto& server = state_->server;
    if (server && !listening) {
        server->stop();
        // The thread runs inside the server object, so it has to end before that is destroyed.
        state_->thread.join();
        server.reset();
    } else if (!server && listening) {
        server = std::make_unique<httplib::Server>();
        const httplib::Server::Handler answer = std::bind_front(&State::answer, state_.get());
        server->Get(".*", answer).Post(".*", answer).set_socket_options(sharePort).set_tcp_nodelay(true);
        if (!server->bind_to_port("127.0.0.1", state_->port))
            throw std::runtime_error("The test host cannot listen.");
        state_->thread = std::thread([&server] { server->listen_after_bind(); });
        // Returns only when the server runs, so that a request made right after this call is
        // answered.
        while (!server->is_running())
            std::this_thread::yield();
    }
}

std::vector<WebHost::Request> WebHost::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

} // namespace korvana::test

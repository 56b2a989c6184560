/*
 * Turns the command line into a running service and keeps it up until SIGINT or SIGTERM arrives.
 * The parsed options fill one ServiceOptions and a few locals, from which the database is opened
 * and handed to the Service. The end signals must be blocked before either is made, because
 * threads inherit the mask of the thread that starts them. The main thread then only waits, and
 * leaving the try block destroys the Service.
 */
#include "service/postgres/postgres_database.h"
#include "service/service.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <csignal>

using namespace korvana::service;

namespace {

/// Reads "HOST:PORT"; an IPv6 host stands in brackets.
void readListenAddress(const std::string& text, ServiceOptions& options) {
    // The last colon splits the text, so those inside an IPv6 host stay with the host.
    const std::size_t colon = text.rfind(':');
    const char* const last = text.data() + text.size();
    std::uint16_t port = 0;
    // Without a colon, npos + 1 wraps to 0 and the parse stays within the text until the check
    // below refuses it. An empty port or one above 65535 sets `error`, and trailing characters
    // leave `end` short of `last`.
    const auto [end, error] = std::from_chars(text.data() + (colon + 1), last, port);
    if (colon == std::string::npos || colon == 0 || error != std::errc() || end != last)
        throw CLI::ValidationError("--listen", "must be HOST:PORT, such as 127.0.0.1:8080");
    const bool bracketed = text.front() == '[' && text[colon - 1] == ']';
    // For "[::1]:8080" the colon is at 5, so the three characters from 1 give "::1".
    options.host = bracketed ? text.substr(1, colon - 2) : text.substr(0, colon);
    options.port = port;
}

/// Holds the signals that ask for an end back, in this thread and those that it starts, for `sigwait` to take.
sigset_t holdEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    ServiceOptions options{.port = 8080, .sandbox = false, .workers = 256, .pinLoops = true, .onPlayersDevice = false};
    std::string database;
    int poolSize = 32;
    int databaseBound = static_cast<int>(defaultDatabaseBound.count());

    CLI::App app("Keeps the player records of Korvana Rovuv and serves its archives.", "korvana-service");
    app.add_option_function<std::string>(
           "--listen", [&](const std::string& text) { readListenAddress(text, options); },
           "Where to listen (default 127.0.0.1:8080); port 0 takes a free one")
        ->type_name("HOST:PORT");
    app.add_option("--db", database, "A SQLite file, or a postgresql:// address")->required();
    app.add_option("--content", options.content, "The folder of archives to serve")->check(CLI::ExistingDirectory);
    app.add_option("--game-id", options.gameId, "Refuse clients whose settings name another game id");
    app.add_flag("--sandbox", options.sandbox, "Take sign-ins to the test accounts, which are open to anyone");
    app.add_option("--workers,--connections", options.workers,
                   "Saves and other POSTs worked on at a time; a plain save on PostgreSQL needs none, any number of "
                   "connections may be open, and files are served beside them (--connections is the old name)")
        ->check(CLI::Range(1, 768))
        ->capture_default_str();
    app.add_option("--pool", poolSize, "Connections to PostgreSQL")->check(CLI::Range(1, 128))->capture_default_str();
    // The "!" makes the second name store false in the same option.
    app.add_flag("--pin-loops,!--no-pin-loops", options.pinLoops,
                 "Keep each thread that reads and writes the connections to a core of its own, as by default: "
                 "measured, about 10 % more saves a second, and no fewer beside other work that keeps cores busy; "
                 "--no-pin-loops leaves them to move (docs/deployment.md)");
    app.add_option("--db-timeout", databaseBound,
                   "Seconds that a request waits for the database, counted from its arrival: for a worker, a "
                   "connection and its statements, before it is answered 503 with Retry-After")
        ->check(CLI::Range(1, 600))
        ->capture_default_str();
    // Returns from main on --help or a refused option, including the ValidationError of
    // readListenAddress, before anything is opened.
    CLI11_PARSE(app, argc, argv);

    try {
        const sigset_t signals = holdEndSignals();
        const std::chrono::seconds bound(databaseBound);
        // The form of the address picks the database; `poolSize` has no effect on SQLite.
        const Service service(isPostgresAddress(database) ? openPostgres(database, poolSize, bound)
                                                          : openSqlite(database, bound),
                              options);
        // Asks the service for its address, since port 0 is settled only by listening.
        fmt::print("Listening on {}\n", service.address());
        // A piped stdout is buffered, and the line would otherwise stay there during the wait.
        std::fflush(stdout);
        int signal = 0;
        // A signal that came during start-up is still pending and ends the wait at once.
        sigwait(&signals, &signal);
    } catch (const std::exception& error) {
        fmt::print(stderr, "korvana-service: {}\n", error.what());
        return 1;
    }
}

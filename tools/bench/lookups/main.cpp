/*
 * Times one client's saves twice, first on a quiet service and then beside threads that keep
 * looking up random secrets, and prints both. main() calls measure() once for each chosen store,
 * with a new temporary database each time. measure() fills the database while it still owns it,
 * hands it to the service, and from then on talks to the service over HTTP alone. The crowd's
 * threads share two atomics with it: one counts their look-ups, the other tells them to stop.
 */
#include "service/postgres/postgres_database.h"
#include "service/record_store.h"
#include "service/secrets.h"
#include "service/service.h"
#include "tests/support/postgres/temporary_postgres.h"

#include <CLI/CLI.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

using namespace korvana;
using Clock = std::chrono::steady_clock;
namespace asio = boost::asio;
namespace http = boost::beast::http;

namespace {

/// As the deployment's service has them by default.
constexpr int workers = 256;
// Goes to openPostgres() alone; SQLite is opened without a size.
constexpr int poolSize = 32;

/// A client with a connection that it keeps, which sends each request in one piece and reads each answer whole.
class Connection {
public:
    explicit Connection(int port) : socket_(context_) {
        socket_.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
        // Small requests leave at once instead of waiting for earlier data to be acknowledged, a
        // wait that would otherwise be timed as part of a save.
        socket_.set_option(asio::ip::tcp::no_delay(true));
    }

    /// Gives the answer's status.
    http::status call(const std::string& operation, std::string body) {
        // 11 means HTTP/1.1, where a connection stays open after an answer unless one side says
        // otherwise, so the next call can use the same socket.
        http::request<http::string_body> request(http::verb::post, "/records/" + operation, 11);
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::content_type, "application/json");
        request.body() = std::move(body);
        // Sets the Content-Length from the body, so it has to follow the body.
        request.prepare_payload();
        http::write(socket_, request);
        http::response<http::string_body> response;
        http::read(socket_, buffer_, response);
        return response.result();
    }

private:
    // Comes before the socket, which is built on it and must be destroyed first.
    asio::io_context context_;
    asio::ip::tcp::socket socket_;
    // Kept from call to call, because a read may take in more bytes than the answer it returns.
    boost::beast::flat_buffer buffer_;
};

// The averages over one, five and fifteen minutes, as Linux gives them. If the file cannot be
// read, the words stay empty.
std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return fmt::format("{} {} {}", one, five, fifteen);
}

/// So many players, each with a record and the proof of its device's secret, made in the database at once.
void addPlayers(service::Database& database, int count, bool postgres) {
    // The names are quoted because PostgreSQL turns unquoted ones into lower case. The same list
    // serves the INSERT and both SELECTs, so each value lands in the column it came from.
    std::vector<std::string> columns;
    for (const service::Member& member : service::members)
        columns.push_back(fmt::format("\"{}\"", member.name));
    const std::string numbers = fmt::to_string(fmt::join(columns, ", "));
    // Any text that differs from player to player stands for the hash of a secret.
    const std::string hash = postgres ? "lpad(to_hex(\"n\"), 64, '0')" : "printf('%064x', \"n\")";
    database.setUp([&](service::SqlConnection& connection) {
        // With a count of 3, "n" runs over 1, 2 and 3 and the keys are kv1000000001 to
        // kv1000000003. Each new record copies the template's row, so without that row no records
        // would be added. The hash of 255 is 62 zeros and ff in either dialect.
        connection.execute(fmt::format(R"(
            CREATE TEMPORARY TABLE "Numbers" AS WITH RECURSIVE "counted" ("n") AS (
                SELECT 1 UNION ALL SELECT "n" + 1 FROM "counted" WHERE "n" < {0}) SELECT "n" FROM "counted";
            INSERT INTO "PlayerObjects" ("key", {1}) SELECT 'kv' || (1000000000 + "n"), {1}
                FROM "Numbers", (SELECT {1} FROM "PlayerObjects" WHERE "key" = '{2}') AS "template";
            INSERT INTO "DeviceProofs" ("player", "secretHash") SELECT 'kv' || (1000000000 + "n"), {3} FROM "Numbers";
            DROP TABLE "Numbers";)",
                                       count, numbers, service::templateKey, hash));
    });
}

// Times are in milliseconds.
struct Latencies {
    double median = 0;
    double slowest = 0;
    std::size_t count = 0;
};

/// An honest player's saves, one after the other, for so long.
Latencies saveFor(Connection& player, const std::string& credentials, std::chrono::seconds length) {
    // Runs on through all calls, so the crowded run does not repeat the write ids of the quiet
    // one. It needs no lock, as only the main thread saves here.
    static long writes = 0;
    std::vector<double> times;
    // Looked at before each save, so the last one may end later and still counts.
    const auto end = Clock::now() + length;
    while (Clock::now() < end) {
        const auto start = Clock::now();
        const auto status = player.call(
            "save", fmt::format(R"({{{},"writeId":"{:016x}","add":{{"balance":1}}}})", credentials, ++writes));
        if (status != http::status::ok)
            throw std::runtime_error(fmt::format("A save was answered {}", static_cast<int>(status)));
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // The sorted list gives both results: of four times the median is the third, the upper of the
    // middle two, and the last is the slowest. The list must not be empty, which a length of at
    // least a second sees to.
    std::ranges::sort(times);
    return {times[times.size() / 2], times.back(), times.size()};
}

void measure(const std::string& store, std::unique_ptr<service::Database> database, int players, int strangers,
             std::chrono::seconds length, bool postgres) {
    {
        // addPlayers() needs the tables and the template's row, so a RecordStore is constructed
        // first. Both steps must come before the database is moved into the service below.
        const service::RecordStore layout(*database);
        addPlayers(*database, players, postgres);
    }
    const service::Service instance(std::move(database),
                                    {.workers = workers, .log = [](std::string_view) {}, .onPlayersDevice = false});
    Connection player(instance.port());
    // A list of JSON members without its braces, so that each request can add its own members
    // after it. Both runs use the same secret, the one the record is created with.
    const std::string credentials = fmt::format(R"("gameId":"","connectionId":"public","userId":"kvhonest0000",)"
                                                R"("secret":"{}")",
                                                service::newSecret());
    if (player.call("create", fmt::format(R"({{{},"record":{{}}}})", credentials)) != http::status::ok)
        throw std::runtime_error("The player's record was not made");

    // Read before the first timing, so the crowd has no part in it.
    const std::string quietLoad = loadAverage();
    const Latencies alone = saveFor(player, credentials, length);

    // Declared before the crowd, so both atomics outlive the threads that refer to them.
    std::atomic<bool> stop = false;
    std::atomic<long> lookUps = 0;
    std::vector<std::jthread> crowd;
    for (int stranger = 0; stranger < strangers; ++stranger) {
        // Each thread has a connection of its own and sends its next look-up as soon as the last
        // is answered. The status is not looked at: what counts is the load, whatever the answer.
        crowd.emplace_back([&, port = instance.port()] {
            Connection connection(port);
            while (!stop) {
                connection.call(
                    "find-by-secret",
                    fmt::format(R"({{"gameId":"","connectionId":"public","secret":"{}"}})", service::newSecret()));
                ++lookUps;
            }
        });
    }
    // The crowd has begun once its first look-ups have been answered.
    while (lookUps < strangers)
        std::this_thread::yield();
    // Leaves the look-ups of the warm-up out of the rate: from 64 to 50,064 in 5 s is 10,000 a
    // second.
    const long before = lookUps;
    const auto start = Clock::now();
    const Latencies crowded = saveFor(player, credentials, length);
    const double rate =
        static_cast<double>(lookUps - before) / std::chrono::duration<double>(Clock::now() - start).count();
    // Must come before clear(), which joins the threads. They watch this flag and not the
    // jthread's own stop token, so without it the join would never end.
    stop = true;
    crowd.clear();

    fmt::print("{}, {} players: a save alone {:.2f} ms at the median ({:.1f} the slowest, {} saves; load {}); beside "
               "{} strangers' look-ups ({:.0f} a second) {:.2f} ms ({:.1f} the slowest, {} saves; load {})\n",
               store, players, alone.median, alone.slowest, alone.count, quietLoad, strangers, rate, crowded.median,
               crowded.slowest, crowded.count, loadAverage());
    // Output to a pipe is buffered, and this shows the first store's line before the second
    // store's long run.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) try {
    int players = 100'000;
    int strangers = 64;
    int seconds = 5;
    std::string stores = "both";
    CLI::App app("Measures an honest player's saves while a crowd of strangers looks records up by random secrets, "
                 "which need no proof.",
                 "korvana-bench-lookups");
    app.add_option("--players", players, "Records in the database, each with its device's proof")
        ->check(CLI::Range(0, 10'000'000))
        ->capture_default_str();
    app.add_option("--strangers", strangers, "Threads that look up secrets")
        ->check(CLI::Range(1, 512))
        ->capture_default_str();
    app.add_option("--seconds", seconds, "The length of each measurement")
        ->check(CLI::Range(1, 600))
        ->capture_default_str();
    app.add_option("--store", stores, "sqlite, postgres or both")
        ->check(CLI::IsMember({"sqlite", "postgres", "both"}))
        ->capture_default_str();
    // Returns from main() itself after --help or a bad option, before any database is made.
    CLI11_PARSE(app, argc, argv);

    const std::chrono::seconds length(seconds);
    // "both" differs from either name, so it passes this test and the one below. The folder
    // outlives the database, which is gone when measure() returns.
    if (stores != "postgres") {
        const test::TempFolder folder;
        measure("SQLite", service::openSqlite(folder.path() / "records.sqlite"), players, strangers, length, false);
    }
    if (stores != "sqlite") {
        const test::TemporaryPostgres postgres;
        measure("PostgreSQL", service::openPostgres(postgres.address(), poolSize), players, strangers, length, true);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "korvana-bench-lookups: {}\n", error.what());
    return 2;
}

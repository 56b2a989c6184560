/*
 * Compares the saves a second that the service makes over HTTP with pgbench's bare updates of the
 * same rows in the same temporary PostgreSQL. main() creates the players once, then lets rateOf()
 * and pgbenchRate() take turns, so that neither runs beside the other. With --store a third turn
 * sends the same saves straight to a RecordStore. The exit status is 0 when the goal is met, 1
 * when it is missed and 2 on an error.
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

#include <future>
#include <list>

using namespace korvana;
using Clock = std::chrono::steady_clock;
namespace asio = boost::asio;
namespace http = boost::beast::http;

namespace {

// Sets the number of players, the service's workers, the size given to openPostgres() and
// pgbench's clients together, so both sides of the comparison work with equal numbers.
constexpr int clientCount = 32;
constexpr double goal = 0.5;

/// One device, with a record of its own and a connection that it keeps. Like the game, it sends each request in one
/// piece, numbers its saves as its store of unanswered saves does, and reads each answer whole.
class Player {
public:
    // Makes the player ready to save: it connects and creates the record, and throws if that is
    // refused. Number 7 gets the key kv0000000007, which pgbench's script also arrives at. The key
    // and the secret are declared before the credentials, which are formatted from them.
    Player(asio::io_context& context, const asio::ip::tcp::endpoint& address, int number)
        : socket_(context),
          address_(address),
          key_(fmt::format("kv{:010}", number)),
          secret_(service::newSecret()),
          credentials_(
              fmt::format(R"("gameId":"","connectionId":"public","userId":"{}","secret":"{}")", key_, secret_)) {
        device_ = service::newSecret().substr(0, 32);
        connect();
        call("/records/create", R"("record":{})");
    }

    long saveUntil(Clock::time_point end) {
        // The service closes a connection that has waited a few seconds for a request, as it may have between turns.
        connect();
        // The count runs on from turn to turn, so a turn's own saves are the difference.
        const long before = saves_;
        while (Clock::now() < end) {
            // One number serves as write id and sequence: save 26 has the id 000000000000001a and
            // the sequence 26. It goes up before the request, so no two saves of a device share a
            // number.
            ++saves_;
            call("/records/save",
                 fmt::format(R"("writeId":"{:016x}","device":"{}","sequence":{},"add":{{"balance":1}})", saves_,
                             device_, saves_));
        }
        return saves_ - before;
    }

    /// The same saves, made on the store straight from this thread, as the service makes them once it has read them.
    long saveToStoreUntil(service::RecordStore& store, Clock::time_point end) {
        // Hashed once, outside the loop, so the hashing is not timed with each save.
        const service::Caller caller{.playerId = key_, .secretHash = service::hashSecret(secret_)};
        service::Change change;
        change.add[0] = 1;
        const long before = saves_;
        while (Clock::now() < end) {
            ++saves_;
            change.writeId = fmt::format("{:016x}", saves_);
            // Continues the numbering of the saves made over HTTP, for the same device.
            change.place = service::DevicePlace{device_, saves_};
            store.save(caller, change);
        }
        return saves_ - before;
    }

private:
    void connect() {
        // On the first call there is nothing to close, and later the service may have closed its
        // end already. Either way the socket only has to be free for a new connection, so the
        // error does not matter.
        boost::system::error_code ignored;
        socket_.close(ignored);
        // Bytes left from the old connection would be taken for the start of the next answer.
        buffer_.clear();
        socket_.connect(address_);
        socket_.set_option(asio::ip::tcp::no_delay(true));
    }

    void call(const std::string& path, std::string_view arguments) {
        http::request<http::string_body> request(http::verb::post, path, 11);
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::content_type, "application/json");
        // The braces and the comma are added here, so the arguments must be at least one JSON
        // member without braces around it, such as "record":{}.
        request.body() = fmt::format("{{{},{}}}", credentials_, arguments);
        request.prepare_payload();
        http::write(socket_, request);
        http::response<http::string_body> response;
        http::read(socket_, buffer_, response);
        // An exception thrown here on a saving thread is kept in its future and thrown again by
        // get() in rateOf(), so a refused save ends the bench and is not counted.
        if (response.result() != http::status::ok)
            throw std::runtime_error(fmt::format("{} failed: {}", path, response.body()));
    }

    asio::ip::tcp::socket socket_;
    asio::ip::tcp::endpoint address_;
    boost::beast::flat_buffer buffer_;
    std::string key_;
    std::string secret_;
    std::string credentials_;
    std::string device_;
    // Needs no lock: rateOf() gives each player to one thread and waits for all of them before it
    // returns.
    long saves_ = 0;
};

/// Saves a second, of all the players together, each saving on a thread of its own by `save`.
template <typename Save>
double rateOf(std::list<Player>& players, int seconds, const Save& save) {
    // Every thread gets the same end, counted from this moment, so one that starts late has a
    // shorter turn but stops with the others.
    const auto start = Clock::now();
    std::vector<std::future<long>> runs;
    // Without launch::async the library may put a task off until get(), and the players could then
    // save one after another.
    for (Player& player : players)
        runs.push_back(std::async(std::launch::async, [&save, &player, end = start + std::chrono::seconds(seconds)] {
            return save(player, end);
        }));
    double saves = 0;
    for (auto& run : runs)
        saves += static_cast<double>(run.get());
    // Divides by the time that really passed, as the last saves may run past the end: 9,300 saves
    // in 3.1 s are 3,000 a second.
    return saves / std::chrono::duration<double>(Clock::now() - start).count();
}

/// The same rows, updated by as many clients with nothing between them and the database.
double pgbenchRate(const test::TemporaryPostgres& postgres, int seconds) {
    const test::TempFolder folder;
    // pgbench numbers its clients from 0, so client 6 updates kv0000000007, the row of player 7.
    // The players must therefore exist before this runs. Each client keeps to its own row, as each
    // player does.
    const auto script = folder.write("update.sql", R"(UPDATE "PlayerObjects" SET "balance" = "balance" + 1
        WHERE "key" = 'kv' || lpad((:client_id + 1)::text, 10, '0');)");
    // --no-vacuum is needed because pgbench would otherwise first vacuum its own standard tables,
    // which this database does not have.
    test::ChildProcess pgbench({test::TemporaryPostgres::program("pgbench"), "--no-vacuum", "--protocol=prepared",
                                fmt::format("--client={}", clientCount),
                                fmt::format("--jobs={}", std::thread::hardware_concurrency()),
                                fmt::format("--time={}", seconds), "--file", script, postgres.address()});
    const std::string report = pgbench.readToEnd();
    constexpr std::string_view label = "tps = ";
    const auto rate = report.find(label);
    if (pgbench.wait() != 0 || rate == std::string::npos)
        throw std::runtime_error("pgbench failed:\n" + report);
    // stod() stops at the first character that is not part of the number, so the words after the
    // rate do no harm.
    return std::stod(report.substr(rate + label.size()));
}

} // namespace

int main(int argc, char** argv) try {
    int rounds = 3;
    int seconds = 3;
    bool pinned = true;
    bool alone = false;
    CLI::App app("Compares the service's saves on PostgreSQL with pgbench's one-row updates.", "korvana-bench-service");
    app.add_option("--rounds", rounds, "How often the two take turns")
        ->check(CLI::Range(1, 100))
        ->capture_default_str();
    app.add_option("--seconds", seconds, "The length of a turn")->check(CLI::Range(1, 600))->capture_default_str();
    // The exclamation mark makes the second name set the flag to false.
    app.add_flag("--pin-loops,!--no-pin-loops", pinned,
                 "Keep the service's loop threads to a core each, as korvana-service does by default; "
                 "--no-pin-loops leaves them to move");
    app.add_flag("--store", alone,
                 "Also time the same saves made on the record store straight, without HTTP, which tells the "
                 "service's part of a save from the database's");
    CLI11_PARSE(app, argc, argv);

    // Declared first and so destroyed last, after the service and the players that depend on it.
    const test::TemporaryPostgres postgres;
    const service::Service instance(service::openPostgres(postgres.address(), clientCount),
                                    {.workers = clientCount, .pinLoops = pinned});
    // Never run: the sockets are used with blocking calls only, and need it just to exist for as
    // long as they do.
    asio::io_context context;
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"),
                                           static_cast<unsigned short>(instance.port()));
    // A list builds each player in place and never moves it. The numbers start at 1 to match the
    // keys in pgbench's script.
    std::list<Player> players;
    for (int number = 1; number <= clientCount; ++number)
        players.emplace_back(context, endpoint, number);

    std::optional<service::RecordStore> store;
    std::unique_ptr<service::Database> database;
    if (alone) {
        // The first database belongs to the service by now, so the direct saves open another of
        // the same size.
        database = service::openPostgres(postgres.address(), clientCount);
        store.emplace(*database);
    }
    double saves = 0;
    double updates = 0;
    double straight = 0;
    // Each turn adds its share of the mean: 3,000, 3,300 and 2,700 saves a second add 1,000, 1,100
    // and 900, which makes 3,000. Taking turns spreads a slow spell of the machine over both
    // sides.
    for (int round = 0; round < rounds; ++round) {
        saves += rateOf(players, seconds, [](Player& player, Clock::time_point end) { return player.saveUntil(end); }) /
                 rounds;
        updates += pgbenchRate(postgres, seconds) / rounds;
        if (store)
            straight +=
                rateOf(players, seconds,
                       [&](Player& player, Clock::time_point end) { return player.saveToStoreUntil(*store, end); }) /
                rounds;
    }
    fmt::print("service on PostgreSQL, {} clients: {:.0f} saves/s; pgbench: {:.0f} updates/s; ratio {:.2f} (goal {})",
               clientCount, saves, updates, saves / updates, goal);
    if (store)
        fmt::print("; the store alone: {:.0f} saves/s, over pgbench {:.2f}", straight, straight / updates);
    fmt::print("\n");
    // With 5,000 updates a second the goal asks for 2,500 saves, and exactly that many pass. The
    // rate of the store alone has no say in it.
    return saves >= goal * updates ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "korvana-bench-service: {}\n", error.what());
    return 2;
}

#include "service/postgres/postgres_database.h"
#include "service/refusal.h"
#include "service/service.h"
#include "tests/service/client.h"
#include "tests/support/postgres/temporary_postgres.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <future>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <thread>

namespace korvana::service {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto bound = 1s;
/// What a save may take beyond the bound on a busy machine.
constexpr auto margin = 2s;

/// A service over a PostgreSQL that stops answering, as one behind a network that has gone quiet without resetting
/// anything, with more saves under way than it has connections to the server.
class FrozenPostgres : public testing::Test {
protected:
    static constexpr int saverCount = 6;

    void serve(int workers) {
        folder.write("host/a.zip", "archive");
        auto opened = openPostgres(postgres.address(), 2, bound);
        database = opened.get();
        service = std::make_unique<Service>(
            std::move(opened),
            ServiceOptions{.content = folder.path() / "host", .workers = workers, .log = [](std::string_view) {}});
        for (int index = 0; index < saverCount; ++index)
            players.push_back(Client(service->address()).newGuest("kvfrozen000" + std::to_string(index)));
    }

    /// Each saver's write: its own id, a few coins, and for one of them a purchase.
    static json writeOf(int index) {
        json write = with(addCoins(index + 1), {{"writeId", "frozen000000000" + std::to_string(index)}});
        return index == 0 ? with(write, purchase("frozen-purchase", 1000)) : write;
    }

    /// Sends the first `count` savers' writes at once, and gives what each was answered and how long that took.
    std::vector<std::pair<Answer, Clock::duration>> saveAll(int count = saverCount,
                                                            const std::function<json(int)>& write = writeOf) {
        std::vector<std::pair<Answer, Clock::duration>> answers(count);
        std::vector<std::jthread> savers;
        for (int index = 0; index < count; ++index) {
            savers.emplace_back([&, index] {
                Client client(service->address());
                const auto start = Clock::now();
                answers[index].first = client.call("save", players[index], write(index));
                answers[index].second = Clock::now() - start;
            });
        }
        return answers;
    }

    test::TempFolder folder;
    test::TemporaryPostgres postgres;
    Database* database = nullptr;
    std::unique_ptr<Service> service;
    std::vector<json> players;
};

/// Waits until `seen` holds, for a minute at most, and gives whether it came.
bool eventually(const std::function<bool()>& seen) {
    for (const auto giveUp = Clock::now() + 60s; !seen();) {
        if (Clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST_F(FrozenPostgres, AnswersEverySaveWithinItsBoundAndAppliesEachOnceWhenTheServerIsBack) {
    serve(saverCount); // A worker for each, so that none waits for another's bound.
    postgres.freeze();
    // Twice: the first saves wait for a connection or for their statement, the next to connect anew.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [answer, took] : saveAll()) {
            EXPECT_EQ(answer.status, 503);
            EXPECT_EQ(answer.body, (json{{"error", "ServiceUnavailable"}}));
            EXPECT_LT(took, bound + margin);
        }
    }
    postgres.thaw();

    // Some of the writes may have reached the server before it stopped, and are applied when it goes on.
    const auto giveUp = Clock::now() + 60s;
    for (int index = 0; index < saverCount; ++index) {
        Client client(service->address());
        Answer answer;
        while ((answer = client.call("save", players[index], writeOf(index))).status != 200 && Clock::now() < giveUp)
            std::this_thread::sleep_for(100ms);
        EXPECT_EQ(answer.body["record"]["balance"], 10'000 + index + 1 + (index == 0 ? 1000 : 0)) << index;
        EXPECT_EQ(client.record(players[index])["balance"], answer.body["record"]["balance"]);
    }
}

TEST_F(FrozenPostgres, AnswersContentAtOnceWhileSavesWait) {
    constexpr int workers = saverCount / 2;
    serve(workers);
    postgres.freeze();
    // Purchases, which only the workers make: one for each worker, and each of them waits for the database.
    std::jthread saving([&] {
        saveAll(workers, [](int index) { return with(writeOf(index), purchase(fmt::format("held-{}", index), 10)); });
    });
    ASSERT_TRUE(eventually([&] { return database->waiting() == workers; })) << "the saves never took every worker";
    Client client(service->address());
    for (const char* path : {"/", "/content/a.zip"}) {
        const auto start = Clock::now();
        const auto response = client.http.Get(path);
        ASSERT_TRUE(response) << path;
        EXPECT_EQ(response->status, 200) << path;
        EXPECT_LT(Clock::now() - start, 500ms) << path;
    }
    json request = with(with(players[1], writeOf(1)), {{"gameId", gameId}, {"connectionId", "public"}});
    const auto refused = client.http.Post("/records/save", request.dump(), "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);
    EXPECT_EQ(refused->get_header_value("Retry-After"), "1");
    saving.join();
    postgres.thaw();
}

/// What a save sent on a connection of its own was answered, and how long after it was sent.
struct Reply {
    /// -1 when the connection was closed or refused without an answer, 0 when none came in time.
    int status = 0;
    std::string head;
    std::string retryAfter;
    Clock::duration took{};
};

/// Sends `count` saves at once, each on a connection of its own and each with a write id of its own, to the players in
/// turn, and gives what each was answered. The connections are all begun together, and each save is sent the moment
/// that its connection is made, as a client sends its request: one made and left waiting for the others would be one
/// that the service may end as idle, and on a busy machine a connection whose first try is lost is made a second or
/// more after the rest. Each answer is timed from its own save.
std::vector<Reply> saveAtOnce(int port, const std::vector<json>& players, int count, const std::string& round) {
    struct Saver {
        Saver() = default;
        Saver(const Saver&) = delete;
        ~Saver() {
            if (socket >= 0)
                ::close(socket);
        }

        int socket = -1;
        std::string request;
        std::optional<Clock::time_point> sent;
        std::string received;
    };
    std::vector<Saver> savers(count);
    std::vector<Reply> replies(count);
    int left = count;
    const auto fail = [&](int index) {
        replies[index].status = -1;
        --left;
    };
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int index = 0; index < count; ++index) {
        const json body =
            with(with(players[index % players.size()], addCoins(1)),
                 {{"gameId", gameId}, {"connectionId", "public"}, {"writeId", fmt::format("{}{:011}", round, index)}});
        const std::string text = body.dump();
        Saver& saver = savers[index];
        saver.request = fmt::format("POST /records/save HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                    "application/json\r\nContent-Length: {}\r\n\r\n{}",
                                    text.size(), text);
        saver.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (saver.socket < 0 || (::connect(saver.socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 &&
                                 errno != EINPROGRESS))
            fail(index);
    }

    for (const auto giveUp = Clock::now() + 60s; left > 0 && Clock::now() < giveUp;) {
        std::vector<pollfd> waits;
        std::vector<int> waiting;
        for (int index = 0; index < count; ++index) {
            if (replies[index].status == 0) {
                waits.push_back(
                    {.fd = savers[index].socket, .events = static_cast<short>(savers[index].sent ? POLLIN : POLLOUT)});
                waiting.push_back(index);
            }
        }
        if (::poll(waits.data(), waits.size(), 100) <= 0)
            continue;
        for (std::size_t at = 0; at < waits.size(); ++at) {
            if (waits[at].revents == 0)
                continue;
            const int index = waiting[at];
            Saver& saver = savers[index];
            if (!saver.sent) {
                int error = 0;
                socklen_t size = sizeof error;
                // It fits an empty buffer whole.
                if (::getsockopt(saver.socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0 ||
                    ::send(saver.socket, saver.request.data(), saver.request.size(), MSG_NOSIGNAL) !=
                        static_cast<ssize_t>(saver.request.size()))
                    fail(index);
                saver.sent = Clock::now();
                continue;
            }
            char piece[4096];
            const ssize_t size = ::recv(saver.socket, piece, sizeof piece, MSG_DONTWAIT);
            if (size == 0 || (size < 0 && errno != EAGAIN))
                fail(index);
            if (size <= 0)
                continue;
            std::string& head = saver.received;
            head.append(piece, static_cast<std::size_t>(size));
            const auto end = head.find("\r\n\r\n");
            if (end == std::string::npos)
                continue;
            Reply& reply = replies[index];
            reply.took = Clock::now() - *saver.sent;
            reply.head = head.substr(0, end);
            reply.status = std::stoi(head.substr(9, 3));
            constexpr std::string_view field = "\r\nRetry-After: ";
            if (const auto at = head.find(field); at < end)
                reply.retryAfter = head.substr(at + field.size(), head.find('\r', at + 2) - at - field.size());
            --left;
        }
    }
    return replies;
}

/// A database that has stopped answering, as PostgreSQL does behind a network gone quiet, or a SQLite file that
/// another instance holds.
class StalledDatabase : public testing::TestWithParam<std::string> {
protected:
    /// Long beside what a busy machine adds to the answers of a thousand saves, so that an answer within it and a
    /// half is told apart from one that waited a bound for a worker or a connection and then a bound of its own.
    static constexpr auto stampedeBound = 3s;

    void SetUp() override {
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
        limit.rlim_cur = limit.rlim_max;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
        ASSERT_GT(limit.rlim_cur, 3000U);
        if (GetParam() == "PostgreSQL") {
            postgres.emplace();
            database = openPostgres(postgres->address(), 32, stampedeBound);
        } else {
            database = openSqlite(folder.path() / "records.sqlite", stampedeBound);
        }
    }

    void stall() {
        if (postgres)
            return postgres->freeze();
        std::promise<void> holding;
        holder = std::jthread([&] {
            openSqlite(folder.path() / "records.sqlite")->transact([&](SqlConnection&) {
                holding.set_value();
                released.get_future().wait();
            });
        });
        holding.get_future().wait();
    }

    void resume() {
        if (postgres)
            return postgres->thaw();
        released.set_value();
        holder.join();
    }

    test::TempFolder folder;
    std::optional<test::TemporaryPostgres> postgres;
    std::unique_ptr<Database> database;
    std::promise<void> released;
    std::jthread holder;
};

INSTANTIATE_TEST_SUITE_P(Stores, StalledDatabase, testing::Values("PostgreSQL", "SQLite"),
                         [](const auto& store) { return store.param; });

TEST_P(StalledDatabase, AnswersEachOfAStampedeOfSaves503WithinItsBound) {
    // As many saves as the database has workers, and more: they wait for a worker, for a connection, and for the
    // database, and in the second round for connections made anew.
    const int saves = (GetParam() == "PostgreSQL" ? 1000 : 300) / sanitizerSlowdown;
    const Service service(std::move(database), {.workers = 256, .log = [](std::string_view) {}});
    Client client(service.address());
    std::vector<json> players;
    for (int index = 0; index < 8; ++index)
        players.push_back(client.newGuest(fmt::format("kvstampede{:02}", index)));
    stall();
    // The service says when it expects the database back: later for those that find a longer queue ahead, and
    // never before a second has passed.
    std::set<int> retries;
    for (const std::string round : {"first", "again"}) {
        SCOPED_TRACE(round);
        std::map<int, int> statuses;
        // The first reply that is not a 503 with a Retry-After within a minute.
        std::optional<Reply> amiss;
        Clock::duration slowest{};
        for (const Reply& reply : saveAtOnce(service.port(), players, saves, round)) {
            ++statuses[reply.status];
            int retryAfter = 0;
            std::from_chars(reply.retryAfter.data(), reply.retryAfter.data() + reply.retryAfter.size(), retryAfter);
            if (reply.status != 503 || retryAfter < 1 || retryAfter > 60) {
                amiss = amiss.value_or(reply);
                continue;
            }
            retries.insert(retryAfter);
            slowest = std::max(slowest, reply.took);
        }
        EXPECT_FALSE(amiss) << amiss->status << " (-1: closed without an answer, 0: none in a minute)\n" << amiss->head;
        std::cout << fmt::format("{} saves ({}): the slowest answered in {} ms\n", saves, round,
                                 std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count());
        EXPECT_EQ(statuses, (std::map<int, int>{{503, saves}}));
        EXPECT_LT(slowest, stampedeBound * 3 / 2)
            << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count() << " ms";
    }
    EXPECT_GT(retries.size(), 1U);
    resume();
    const auto giveUp = Clock::now() + 60s;
    Answer answer;
    while ((answer = client.save(players[0], addCoins(1))).status != 200 && Clock::now() < giveUp)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(answer.status, 200);
}

TEST(UnreachablePostgres, IsAnswered503WithRetryAfterAndServesOnceItIsBack) {
    test::TemporaryPostgres postgres;
    const Service service(openPostgres(postgres.address(), 2, bound), {.log = [](std::string_view) {}});
    Client client(service.address());
    const json player = client.newGuest("kvunreach000");
    const auto request = [&](const std::string& operation, json arguments) {
        json body = with(with(player, std::move(arguments)), {{"gameId", gameId}, {"connectionId", "public"}});
        return client.http.Post("/records/" + operation, body.dump(), "application/json");
    };
    // A plain save on its connection's thread, a purchase on the workers, and a load; each a connection made anew.
    const std::pair<std::string, json> requests[] = {
        {"save", with(addCoins(1), {{"writeId", "unreach000000001"}})},
        {"save", with(with(addCoins(1), {{"writeId", "unreach000000002"}}), purchase("unreach-purchase", 50))},
        {"load", json::object()},
    };
    postgres.stop();
    // The first refused try is made again in a second, and the requests until then are told so at once.
    for (const auto& [operation, arguments] : requests) {
        const auto refused = request(operation, arguments);
        ASSERT_TRUE(refused) << operation;
        EXPECT_EQ(refused->status, 503) << operation << ": " << refused->body;
        EXPECT_EQ(refused->get_header_value("Retry-After"), "1") << operation;
    }
    // Each refused try that follows doubles the wait before the next.
    for (const auto& [wait, expected] : {std::pair(1100ms, "2"), std::pair(2100ms, "4")}) {
        std::this_thread::sleep_for(wait);
        const auto refused = request("load", json::object());
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->get_header_value("Retry-After"), expected);
    }
    postgres.start();
    std::this_thread::sleep_for(4s);
    // On a new connection, as the one above has been idle for longer than the service keeps one open.
    client.http.stop();
    for (const auto& [operation, arguments] : requests)
        EXPECT_EQ(request(operation, arguments)->status, 200) << operation;
    EXPECT_EQ(client.record(player)["balance"], 10'000 + 2 + 50);
}

TEST(PostgresFailures, WhatTheServerUndidIsRunAgainAndAFullDiskIsAnsweredAsSQLitesIs) {
    test::TemporaryPostgres postgres;
    std::vector<std::string> lines;
    std::mutex linesLock;
    const Service service(openPostgres(postgres.address(), 2, bound), {.log = [&](std::string_view line) {
                              const std::lock_guard lock(linesLock);
                              lines.emplace_back(line);
                          }});
    Client client(service.address());
    // The next changes of a record fail with the codes queued in "Faults", one each. A sequence counts the changes, as
    // only it outlasts the transaction that a failure undoes.
    const auto faults = openPostgres(postgres.address(), 1, bound);
    faults->setUp([](SqlConnection& connection) {
        connection.execute(R"(
            CREATE SEQUENCE "Changes"; SELECT nextval('"Changes"');
            CREATE TABLE "Faults" ("change" BIGINT PRIMARY KEY, "code" TEXT NOT NULL);
            CREATE FUNCTION "fail"() RETURNS trigger AS $$
                DECLARE counted BIGINT := nextval('"Changes"'); told TEXT; BEGIN
                SELECT "code" INTO told FROM "Faults" WHERE "change" = counted;
                IF told IS NOT NULL THEN RAISE EXCEPTION 'as told' USING ERRCODE = told; END IF;
                RETURN NEW; END $$ LANGUAGE plpgsql;
            CREATE TRIGGER "failing" BEFORE UPDATE ON "PlayerObjects" FOR EACH ROW EXECUTE FUNCTION "fail"();)");
    });
    const json player = client.newGuest("kvfaults0000");
    const auto failNext = [&](const std::vector<std::string>& codes) {
        faults->use([&](SqlConnection& connection) {
            connection.execute(R"(DELETE FROM "Faults")");
            for (std::size_t index = 0; index < codes.size(); ++index)
                connection.run(R"(INSERT INTO "Faults" SELECT "last_value" + $1, $2 FROM "Changes")",
                               {static_cast<double>(index + 1), codes[index]});
        });
    };

    const struct {
        const char* what;
        std::vector<std::string> codes;
        json change;
        int status;
        double added;
    } cases[] = {
        // A plain save fails first on its connection's thread, and then on a worker, where it is run again.
        {"a deadlock and a serialization failure", {"40P01", "40001"}, addCoins(1), 200, 1},
        {"a deadlock in a purchase's transaction", {"40P01"}, with(addCoins(1), purchase("undone", 10)), 200, 11},
        {"one after another", std::vector<std::string>(10, "40001"), addCoins(100), 503, 0},
        {"a full disk", {"53100"}, addCoins(100), 507, 0},
    };
    double balance = 10'000;
    for (const auto& [what, codes, change, status, added] : cases) {
        SCOPED_TRACE(what);
        failNext(codes);
        const Answer answer = client.save(player, change);
        EXPECT_EQ(answer.status, status);
        if (status != 200) {
            EXPECT_EQ(answer.body["error"], status == 503 ? "ServiceUnavailable" : "InsufficientStorage");
        }
        failNext({});
        EXPECT_EQ(client.record(player)["balance"], balance += added);
    }
    const std::lock_guard lock(linesLock);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("as told")));
}

TEST(PostgresByName, FindsTheServerByTheHostNameOfItsAddressAndEachOfItsAddressesInTurn) {
    // "localhost" has an address for each protocol, and the server listens on one of them.
    test::TemporaryPostgres postgres(true);
    const Service service(openPostgres(postgres.addressByName(), 2, bound), {.log = [](std::string_view) {}});
    Client client(service.address());
    const json player = client.newGuest("kvbyname0000");
    EXPECT_EQ(client.save(player, addCoins(1)).status, 200);
    postgres.stop();
    const auto start = Clock::now();
    EXPECT_EQ(client.save(player, addCoins(1)).status, 503);
    EXPECT_LT(Clock::now() - start, bound + margin);
    postgres.start();
    std::this_thread::sleep_for(1100ms);
    EXPECT_EQ(client.record(player)["balance"], 10'001);
}

TEST(PostgresTurns, ACallThatWaitsForTheConnectionIsNotPassedByStatementsThatDoNot) {
    test::TemporaryPostgres postgres;
    const auto database = openPostgres(postgres.address(), 1, bound);
    static const std::string statement = "SELECT 1";
    database->use([](SqlConnection& connection) { connection.run(statement, {}); });

    // Streams of statements on loops of their own, as plain saves come on busy loops: each is sent the moment the one
    // before is answered, and one that finds the connection taken comes again at once, as the next save would.
    constexpr int loopCount = 4;
    std::atomic<bool> streaming = true;
    std::atomic<int> streamed = 0;
    std::vector<std::unique_ptr<boost::asio::io_context>> contexts;
    std::vector<std::function<void()>> streams(loopCount);
    for (int index = 0; index < loopCount; ++index) {
        auto& context = *contexts.emplace_back(std::make_unique<boost::asio::io_context>(1));
        streams[index] = [&, index, strand = boost::asio::make_strand(context)] {
            if (!streaming)
                return;
            if (!database->runWithoutWaiting(statement, {}, strand, [&, index](auto, auto) {
                    ++streamed;
                    streams[index]();
                }))
                boost::asio::post(strand, streams[index]);
        };
        boost::asio::post(context, streams[index]);
    }
    std::vector<std::jthread> loops;
    for (auto& context : contexts)
        loops.emplace_back([&context] { context->run(); });
    const auto giveUp = Clock::now() + 60s;
    while (streamed < 100 && Clock::now() < giveUp)
        std::this_thread::sleep_for(1ms);
    ASSERT_GE(streamed, 100) << "the statements did not stream";

    // The statements that the streams finish while a call waits: the one under way as it comes to wait, and perhaps
    // one that took the connection just before. A call that is held up on its way is passed by more, and so the
    // median is judged.
    std::vector<int> passed;
    for (int call = 0; call < 21; ++call) {
        const int before = streamed;
        int during = 0;
        EXPECT_NO_THROW(database->use([&](SqlConnection& connection) {
            during = streamed - before;
            connection.run(statement, {});
        })) << call;
        passed.push_back(during);
    }
    auto sorted = passed;
    std::ranges::sort(sorted);
    EXPECT_LE(sorted[sorted.size() / 2], 2) << testing::PrintToString(passed);
    // And they go on once it has had its turn.
    const int before = streamed;
    while (streamed < before + 100 && Clock::now() < giveUp)
        std::this_thread::sleep_for(1ms);
    EXPECT_GE(streamed, before + 100);
    streaming = false;
}

/// Holds a table's lock, from a connection of its own, while it lives.
class TableLock {
public:
    TableLock(const test::TemporaryPostgres& postgres, const std::string& table)
        : database_(openPostgres(postgres.address(), 1)) {
        std::promise<void> locked;
        holding_ = std::jthread([&] {
            database_->transact([&](SqlConnection& connection) {
                connection.execute(fmt::format(R"(SET LOCAL statement_timeout = 0; LOCK TABLE "{}")", table));
                locked.set_value();
                released_.get_future().wait();
            });
        });
        locked.get_future().wait();
    }

    ~TableLock() { released_.set_value(); }

private:
    std::unique_ptr<Database> database_;
    std::promise<void> released_;
    std::jthread holding_;
};

/// How many of the server's connections wait for a lock, as the server itself tells.
int waitingForLocks(Database& observer) {
    std::optional<SqlRow> row;
    observer.use([&](SqlConnection& connection) {
        row = connection.run(R"(SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock')", {});
    });
    return static_cast<int>(std::get<double>(row.value().front()));
}

TEST(PostgresSaves, AreAnsweredWhileTheOnlyWorkerWaitsForALock) {
    test::TemporaryPostgres postgres;
    const auto observer = openPostgres(postgres.address(), 1);
    const auto waitFor = [&](int locked) { return eventually([&] { return waitingForLocks(*observer) == locked; }); };
    const Service service(openPostgres(postgres.address(), 4, 10s),
                          ServiceOptions{.workers = 1, .log = [](std::string_view) {}});
    Client client(service.address());
    const json buyer = client.newGuest("kvbuyer00000");
    const json player = client.newGuest("kvplayer0000");
    int saves = 0;
    const auto save = [&] {
        return std::async(std::launch::async, [&, number = saves++] {
            return Client(service.address())
                .call("save", player, with(addCoins(1), {{"writeId", fmt::format("plain{:011}", number)}}));
        });
    };

    {
        // Two saves that cannot end yet: the first waits for the server on its connection's thread, and the second,
        // finding no connection made, on the worker, which makes another.
        auto writes = std::make_optional<TableLock>(postgres, "Writes");
        auto first = save();
        ASSERT_TRUE(waitFor(1)) << "the first save did not reach the server";
        auto second = save();
        ASSERT_TRUE(waitFor(2)) << "the second save did not reach the server";
        writes.reset();
        EXPECT_EQ(first.get().status, 200);
        EXPECT_EQ(second.get().status, 200);
    }

    // A purchase takes the one worker, and a connection, and waits there for the lock on the purchases.
    auto purchases = std::make_optional<TableLock>(postgres, "Purchases");
    const json order = with(with(addCoins(1), {{"writeId", "purchase00000000"}}), purchase("held-purchase", 500));
    auto buying = std::async(std::launch::async, [&] { return Client(service.address()).call("save", buyer, order); });
    ASSERT_TRUE(waitFor(1)) << "the purchase did not reach the server";
    // A plain save is one statement, which its connection's own thread waits for: it is answered long before the
    // purchase could let the worker go, even on a machine that is busy with other work.
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        const Answer answer = save().get();
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body["record"]["balance"], 10'000 + saves);
        EXPECT_LT(Clock::now() - start, 2s) << round;
    }
    EXPECT_EQ(buying.wait_for(0s), std::future_status::timeout);

    purchases.reset();
    const Answer paid = buying.get();
    EXPECT_EQ(paid.status, 200);
    EXPECT_EQ(paid.body["record"]["balance"], 10'000 + 1 + 500);
}

TEST(PostgresWithoutWaiting, GivesEachStatementItsRowOrItsErrorOnItsStrand) {
    test::TemporaryPostgres postgres;
    const auto database = openPostgres(postgres.address(), 1, bound);
    static const std::string makeTable = R"(CREATE TABLE "Keys" ("key" TEXT PRIMARY KEY))";
    static const std::string long_ = R"(SELECT repeat('x', CAST($1 AS INTEGER)))";
    static const std::string insert = R"(INSERT INTO "Keys" VALUES ($1) RETURNING "key")";
    database->use([](SqlConnection& connection) { connection.execute(makeTable); });

    boost::asio::io_context context;
    const auto strand = boost::asio::make_strand(context);
    const auto run = [&](const std::string& sql, const SqlRow& values) {
        std::optional<std::pair<std::exception_ptr, std::optional<SqlRow>>> answer;
        EXPECT_TRUE(database->runWithoutWaiting(sql, values, strand, [&](auto failure, auto row) {
            EXPECT_TRUE(strand.running_in_this_thread());
            answer.emplace(failure, std::move(row));
        }));
        context.restart();
        context.run();
        EXPECT_TRUE(answer);
        return answer.value_or(std::pair{nullptr, std::nullopt});
    };

    // Prepared on first use; more than one read of the socket holds.
    for (const double size : {10.0, 20'000.0, 1'000'000.0}) {
        const auto [failure, row] = run(long_, {size});
        ASSERT_FALSE(failure);
        ASSERT_TRUE(row);
        EXPECT_EQ(std::get<std::string>(row->front()).size(), size);
    }
    EXPECT_FALSE(run(insert, {"a"}).first);
    EXPECT_THROW(std::rethrow_exception(run(insert, {"a"}).first), SqlConflict);

    postgres.freeze();
    const auto start = Clock::now();
    try {
        std::rethrow_exception(run(insert, {"b"}).first);
        ADD_FAILURE() << "answered by a frozen server";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.status, 503);
    }
    EXPECT_LT(Clock::now() - start, bound + margin);
    postgres.thaw();
    // The connection that waited in vain was not handed on: the next is made anew, on the workers' way.
    std::optional<SqlRow> row;
    database->use([&](SqlConnection& connection) { row = connection.run(insert, {"c"}); });
    EXPECT_EQ(row, (SqlRow{"c"}));
}

TEST(PostgresWithoutWaiting, LeavesToAThreadAStatementThatItCannotWatchAndKeepsItsConnection) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizers' checks of memory take a file of their own, which the test leaves none of";
#endif
    test::TemporaryPostgres postgres;
    const auto database = openPostgres(postgres.address(), 1, bound);
    static const std::string select = "SELECT 1";
    database->use([](SqlConnection& connection) { connection.run(select, {}); });
    boost::asio::io_context context;
    const auto strand = boost::asio::make_strand(context);
    const auto done = [](std::exception_ptr, std::optional<SqlRow>) {};
    // As a loop that serves has already, the loop's own files.
    const boost::asio::steady_timer serving(context);

    // The process has no file left: the lowest free number is past its limit.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    rlimit none = limit;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const bool started = database->runWithoutWaiting(select, {}, strand, done);
    setrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_FALSE(started);

    // The pool's one connection is there for the next, which waits for it, and for the next without a thread.
    std::optional<SqlRow> row;
    EXPECT_NO_THROW(database->use([&](SqlConnection& connection) { row = connection.run(select, {}); }));
    EXPECT_EQ(row, (SqlRow{1.0}));
    std::optional<SqlRow> streamed;
    ASSERT_TRUE(database->runWithoutWaiting(select, {}, strand, [&](std::exception_ptr failure, auto got) {
        EXPECT_FALSE(failure);
        streamed = std::move(got);
    }));
    context.run();
    EXPECT_EQ(streamed, (SqlRow{1.0}));
}

TEST(LockedSqlite, AnswersASaveWithinItsBoundWhileAnotherInstanceHoldsTheFile) {
    const test::TempFolder folder;
    const auto file = folder.path() / "records.sqlite";
    const Service service(openSqlite(file, bound), {.log = [](std::string_view) {}});
    Client client(service.address());
    const json player = client.newGuest("kvlocked0000");
    const json write = with(addCoins(5), {{"writeId", "locked0000000000"}});

    std::promise<void> holding;
    std::promise<void> answered;
    std::jthread holder([&] {
        openSqlite(file)->transact([&](SqlConnection&) {
            holding.set_value();
            answered.get_future().wait();
        });
    });
    holding.get_future().wait();
    const auto start = Clock::now();
    EXPECT_EQ(client.call("save", player, write).status, 503);
    EXPECT_LT(Clock::now() - start, bound + margin);
    answered.set_value();
    holder.join();

    EXPECT_EQ(client.call("save", player, write).body["record"]["balance"], 10'005);
    EXPECT_EQ(client.call("save", player, write).body["record"]["balance"], 10'005);
}

} // namespace
} // namespace korvana::service

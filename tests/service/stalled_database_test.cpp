#include "service/postgres/postgres_database.h"
#include "service/refusal.h"
#include "service/service.h"
#include "tests/service/client.h"
#include "tests/support/postgres/temporary_postgres.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <future>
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
        service = std::make_unique<Service>(
            openPostgres(postgres.address(), 2, bound),
            ServiceOptions{.content = folder.path() / "host", .workers = workers, .log = [](std::string_view) {}});
        for (int index = 0; index < saverCount; ++index)
            players.push_back(Client(service->address()).newGuest("kvfrozen000" + std::to_string(index)));
    }

    /// Each saver's write: its own id, a few coins, and for one of them a purchase.
    static json writeOf(int index) {
        json write = with(addCoins(index + 1), {{"writeId", "frozen000000000" + std::to_string(index)}});
        return index == 0 ? with(write, purchase("frozen-purchase", 1000)) : write;
    }

    /// Sends every saver's write at once, and gives what each was answered and how long that took.
    std::vector<std::pair<Answer, Clock::duration>> saveAll() {
        std::vector<std::pair<Answer, Clock::duration>> answers(saverCount);
        std::vector<std::jthread> savers;
        for (int index = 0; index < saverCount; ++index) {
            savers.emplace_back([&, index] {
                Client client(service->address());
                const auto start = Clock::now();
                answers[index].first = client.call("save", players[index], writeOf(index));
                answers[index].second = Clock::now() - start;
            });
        }
        return answers;
    }

    test::TempFolder folder;
    test::TemporaryPostgres postgres;
    std::unique_ptr<Service> service;
    std::vector<json> players;
};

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
    serve(saverCount / 2);
    postgres.freeze();
    std::jthread saving([&] { saveAll(); });
    std::this_thread::sleep_for(200ms); // The saves have taken every worker.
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

TEST(PostgresSaves, AreAnsweredWhileTheOnlyWorkerWaitsForALock) {
    test::TemporaryPostgres postgres;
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
        std::this_thread::sleep_for(200ms);
        auto second = save();
        std::this_thread::sleep_for(200ms);
        writes.reset();
        EXPECT_EQ(first.get().status, 200);
        EXPECT_EQ(second.get().status, 200);
    }

    // A purchase takes the one worker, and a connection, and waits there for the lock on the purchases.
    auto purchases = std::make_optional<TableLock>(postgres, "Purchases");
    const json order = with(with(addCoins(1), {{"writeId", "purchase00000000"}}), purchase("held-purchase", 500));
    auto buying = std::async(std::launch::async, [&] { return Client(service.address()).call("save", buyer, order); });
    std::this_thread::sleep_for(200ms);
    // A plain save is one statement, which its connection's own thread waits for.
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        const Answer answer = save().get();
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body["record"]["balance"], 10'000 + saves);
        EXPECT_LT(Clock::now() - start, 200ms * sanitizerSlowdown) << round;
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

TEST(LockedSqlite, AnswersASaveWithinItsBoundWhileAnotherInstanceHoldsTheFile) {
    const test::TempFolder folder;
    const auto file = folder.path() / "records.sqlite";
    const Service service(openSqlite(file, bound), {.log = [](std::string_view) {}});
    Client client(service.address());
    const json player = client.newGuest("kvlocked0000");
    const json write = with(addCoins(5), {{"writeId", "locked0000000000"}});

    std::promise<void> holding;
    std::jthread holder([&] {
        openSqlite(file)->transact([&](SqlConnection&) {
            holding.set_value();
            std::this_thread::sleep_for(bound + margin);
        });
    });
    holding.get_future().wait();
    const auto start = Clock::now();
    EXPECT_EQ(client.call("save", player, write).status, 503);
    EXPECT_LT(Clock::now() - start, bound + margin);
    holder.join();

    EXPECT_EQ(client.call("save", player, write).body["record"]["balance"], 10'005);
    EXPECT_EQ(client.call("save", player, write).body["record"]["balance"], 10'005);
}

} // namespace
} // namespace korvana::service

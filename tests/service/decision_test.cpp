#include "service/postgres/postgres_database.h"
#include "service/record_store.h"
#include "service/refusal.h"
#include "tests/support/postgres/temporary_postgres.h"
#include "tests/support/runtime/test_runtime.h"

#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>

#include <fmt/format.h>

namespace korvana::service {
namespace {

/// A database that says its WITH only reads, so that the store runs a save in steps on it, as it does on SQLite.
class InSteps final : public Database {
public:
    explicit InSteps(std::unique_ptr<Database> database) : database_(std::move(database)) {}
    void setUp(const Work& work) override { database_->setUp(work); }
    void use(const Work& work) override { database_->use(work); }
    void transact(const Work& work) override { database_->transact(work); }
    std::size_t waiting() const override { return database_->waiting(); }
    bool changesInWith() const override { return false; }

private:
    std::unique_ptr<Database> database_;
};

const std::string phone(32, 'a');
const std::string tablet(32, 'b');
constexpr double start = 10'002;

Change adding(double coins, std::string writeId, std::optional<DevicePlace> place = std::nullopt) {
    Change change{.writeId = std::move(writeId), .place = std::move(place)};
    change.add[0] = coins;
    return change;
}

/// One row of the decision on a save, with the answer that it earns: "applied", "answered" (as applied, changing
/// nothing), or the type of its refusal.
struct Row {
    std::string_view name;
    Change change;
    std::string answer;
    /// Whose save it is: the record's own secret, another secret that proves it, or a secret that does not.
    std::string_view secret = "own";
    /// Whether the device's row was kept by a version before its write id and proof.
    bool keptWithoutWriteId = false;
};

const Row rows[] = {
    {"not the caller's", adding(10, "0000000000000001", DevicePlace{phone, 6}), "NotOwner", "stranger's"},
    {"a kept write id with its change", adding(1, "kkkkkkkkkkkkkkkk", DevicePlace{tablet, 1}), "answered"},
    {"a kept write id with another change", adding(2, "kkkkkkkkkkkkkkkk", DevicePlace{phone, 6}), "WriteIdReused"},
    {"a name another proof holds", adding(10, "0000000000000001", DevicePlace{phone, 6}), "DeviceNameTaken", "other"},
    {"above the highest", adding(10, "0000000000000001", DevicePlace{phone, 6}), "applied"},
    {"a new name", adding(10, "0000000000000001", DevicePlace{tablet, 1}), "applied"},
    {"above the highest, from a proof on a name kept without it", adding(10, "0000000000000001", DevicePlace{phone, 6}),
     "applied", "other", true},
    {"the highest under its own write id", adding(1, "aaaaaaaaaaaaaaaa", DevicePlace{phone, 5}), "answered"},
    {"not above a highest kept without its write id", adding(10, "0000000000000001", DevicePlace{phone, 3}), "answered",
     "own", true},
    {"the highest under another write id", adding(1, "0000000000000001", DevicePlace{phone, 5}), "SequenceBehind"},
    {"below the highest", adding(10, "0000000000000001", DevicePlace{phone, 4}), "SequenceBehind"},
    {"more than the record holds", adding(9007199254740992, "0000000000000001", DevicePlace{phone, 6}),
     "ResultTooLarge"},
};

/// A database, and the form in which the store runs a save's statements on it.
class Decision : public testing::TestWithParam<std::string> {
protected:
    Decision() {
        if (GetParam() == "SQLite") {
            database_ = openSqlite(folder_.path() / "records.sqlite");
            return;
        }
        postgres_ = std::make_unique<test::TemporaryPostgres>();
        database_ = openPostgres(postgres_->address(), 4);
        if (GetParam() == "PostgreSQLInSteps")
            database_ = std::make_unique<InSteps>(std::move(database_));
    }

    /// A record whose phone has had its save 5 applied under the id "aaaa…", which is forgotten since, and that has
    /// had a save of 1 coin under the id "kkkk…" applied, which is kept.
    Caller recordFor(std::size_t index, bool keptWithoutWriteId) {
        const Caller own{.playerId = fmt::format("kv{:010}", index + 1), .secretHash = "own" + std::to_string(index)};
        RecordStore store(*database_);
        store.create(own, {});
        store.save(own, adding(1, "aaaaaaaaaaaaaaaa", DevicePlace{phone, 5}));
        RecordStore(*database_, std::chrono::seconds(0)).forgetOldWrites();
        store.save(own, adding(1, "kkkkkkkkkkkkkkkk"));
        database_->setUp([&](SqlConnection& connection) {
            connection.execute(
                fmt::format(R"(INSERT INTO "DeviceProofs" VALUES ('{}', 'other{}', 0))", own.playerId, index));
            if (keptWithoutWriteId)
                connection.execute(fmt::format(
                    R"(UPDATE "DeviceSequences" SET "writeId" = NULL, "proof" = NULL WHERE "player" = '{}')",
                    own.playerId));
        });
        return own;
    }

    /// The save through the store's form for a device that has had a save of the record applied before, where it
    /// runs: what it applies, and otherwise that it changed nothing and left the save to save().
    std::optional<Record> withoutWaiting(RecordStore& store, const Caller& caller, const Change& change) {
        boost::asio::io_context context;
        std::optional<Record> applied;
        bool answered = false;
        if (!store.saveWithoutWaiting(caller, change, context.get_executor(),
                                      [&](std::exception_ptr failure, std::optional<Record> record) {
                                          EXPECT_FALSE(failure);
                                          answered = true;
                                          applied = std::move(record);
                                      }))
            return std::nullopt;
        context.run();
        EXPECT_TRUE(answered);
        return applied;
    }

    test::TempFolder folder_;
    std::unique_ptr<test::TemporaryPostgres> postgres_;
    std::unique_ptr<Database> database_;
};

INSTANTIATE_TEST_SUITE_P(Stores, Decision, testing::Values("SQLite", "PostgreSQL", "PostgreSQLInSteps"),
                         [](const auto& info) { return info.param; });

// Every row of the decision through every form of the statements that the database runs: each applies exactly the
// saves that the decision lets through, and the decision answers the rest.
TEST_P(Decision, EveryFormAppliesExactlyWhatTheDecisionLetsThrough) {
    RecordStore store(*database_);
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const Row& row = rows[index];
        SCOPED_TRACE(row.name);
        const Caller own = recordFor(index, row.keptWithoutWriteId);
        const Caller caller{.playerId = own.playerId, .secretHash = std::string(row.secret) + std::to_string(index)};
        const double after = row.answer == "applied" ? start + row.change.add[0].value_or(0) : start;

        std::optional<Record> record;
        if (GetParam() == "PostgreSQL") {
            record = withoutWaiting(store, caller, row.change);
            // Only a device that the record knows is applied there; what it does not apply it leaves as it found it.
            EXPECT_EQ(record.has_value(), row.answer == "applied" && row.change.place->device == phone);
            if (!record) {
                EXPECT_EQ(store.find(own.playerId)->numbers[0], start);
            }
        }
        try {
            if (!record)
                record = store.save(caller, row.change);
            EXPECT_EQ(row.answer == "applied" ? "applied" : "answered", row.answer);
            EXPECT_EQ(record->numbers[0], after);
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.type, row.answer);
            if (row.answer == "SequenceBehind") {
                EXPECT_EQ(refusal.highest, 5);
                EXPECT_EQ(refusal.highestWriteId, "aaaaaaaaaaaaaaaa");
            }
        }
        EXPECT_EQ(store.find(own.playerId)->numbers[0], after);
    }
}

} // namespace
} // namespace korvana::service

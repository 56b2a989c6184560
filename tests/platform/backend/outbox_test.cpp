#include "platform/backend/outbox.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"
#include "platform/sqlite/sqlite.h"
#include "tests/platform/backend/loopback_service.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

namespace korvana::backend {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

TEST(Outbox, ASaveThatFindsTheDiskFullIsHeldForWantOfRoomAndWrittenOnceThereIsRoom) {
    if (!test::SmallDisk::canMount())
        GTEST_SKIP() << "This process may not mount a small disk";
    const test::SmallDisk disk(8);
    runtime::Runtime runtime({.dataFolder = disk.path(), .virtualClock = true});
    // A new store: its log, and the log's index, are made by the first save.
    Outbox outbox;
    disk.fill();
    const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = "kvtest000000"}};
    const Outbox::Kept kept = outbox.keep(nowhere, {.add = {{"balance", -20}}});
    EXPECT_FALSE(kept.stored);
    EXPECT_TRUE(kept.problem.noRoom) << kept.problem.reason;
    EXPECT_FALSE(outbox.storeHeld());

    disk.makeRoom();
    EXPECT_TRUE(outbox.storeHeld());
    EXPECT_EQ(Outbox::countIn(runtime::resolve(Outbox::file)), 1U);
}

RecordChange coins(double amount) {
    return {.add = {{"balance", amount}}};
}

struct OutboxStoreTest : testing::Test {
    fs::path store() const { return data / "storage/outbox.sqlite"; }

    /// Keeps saves without sending them, and ends the run.
    void keep(int count) {
        runtime::Runtime runtime({.dataFolder = data, .virtualClock = true});
        Outbox outbox;
        const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = "kvtest000000"}};
        for (int save = 0; save < count; ++save)
            ASSERT_TRUE(outbox.keep(nowhere, coins(save + 1)).stored);
        runtime.settle();
    }

    /// The rows as the store holds them, in order.
    std::vector<std::tuple<std::int64_t, std::string, std::string>> rows() const {
        sqlite::Database database(store());
        sqlite::Statement read(database, "SELECT sequence, device, writeId FROM saves ORDER BY sequence");
        std::vector<std::tuple<std::int64_t, std::string, std::string>> rows;
        while (read.step())
            rows.emplace_back(read.number(0), read.text(1), read.text(2));
        return rows;
    }

    void change(const std::string& sql) const {
        sqlite::Database database(store());
        database.run(sql);
    }

    /// Copies the log into the store, so that garbling the store's pages garbles the rows themselves.
    void checkpoint() const { change("PRAGMA wal_checkpoint(TRUNCATE)"); }

    /// Overwrites one page of the store, counting from 1.
    void garblePage(std::int64_t page) const {
        std::fstream file(store(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp((page - 1) * 1024);
        file << std::string(200, '\x5a');
    }

    /// Garbles the first page of a table, once the log is in the store. The table of rows set aside is the store's
    /// last: garbled, it fails the check and leaves the saves readable. The device's name and counter share a page.
    void damageTable(const std::string& table) const {
        checkpoint();
        std::int64_t page = 0;
        {
            sqlite::Database database(store());
            sqlite::Statement root(database, "SELECT rootpage FROM sqlite_master WHERE name = '" + table + "'");
            ASSERT_TRUE(root.step());
            page = root.number(0);
        }
        garblePage(page);
    }

    /// Stores set aside, each with its log beside it.
    std::ptrdiff_t setAsideStores() const {
        return std::ranges::count_if(fs::directory_iterator(store().parent_path()), [](const auto& entry) {
            const std::string name = entry.path().filename().string();
            return name.starts_with("outbox.damaged-") && name.ends_with(".sqlite");
        });
    }

    test::TempFolder folder;
    fs::path data = folder.path();
};

TEST_F(OutboxStoreTest, KeepsItsNameAndNumbersAcrossAStartAndNumbersOnFromThem) {
    keep(2);
    const auto before = rows();
    ASSERT_EQ(before.size(), 2U);
    EXPECT_LT(std::get<0>(before[0]), std::get<0>(before[1]));

    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    EXPECT_FALSE(outbox.damage().any());
    EXPECT_EQ(outbox.device(), std::get<1>(before[0]));
    const auto kept = outbox.unansweredOf("kvtest000000");
    ASSERT_EQ(kept.size(), 2U);
    for (std::size_t save = 0; save < kept.size(); ++save) {
        EXPECT_EQ(kept[save]->origin.sequence, std::get<0>(before[save]));
        EXPECT_EQ(kept[save]->writeId, std::get<2>(before[save]));
    }
    const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = "kvtest000000"}};
    outbox.keep(nowhere, coins(3));
    EXPECT_EQ(outbox.unansweredOf("kvtest000000").back()->origin.sequence, std::get<0>(before[1]) + 1);
}

TEST_F(OutboxStoreTest, ARowThatIsNoSaveIsSetAsideAloneAndTheOthersKeepTheirNumbers) {
    keep(3);
    const auto before = rows();
    change("UPDATE saves SET change = '{\"set\": {' WHERE sequence = " + std::to_string(std::get<0>(before[1])));

    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    EXPECT_EQ(outbox.damage().setAside, 1);
    EXPECT_FALSE(outbox.damage().storeReplaced);
    const auto kept = outbox.unansweredOf("kvtest000000");
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[0]->origin.sequence, std::get<0>(before[0]));
    EXPECT_EQ(kept[1]->origin.sequence, std::get<0>(before[2]));
    sqlite::Database database(store());
    sqlite::Statement aside(database, "SELECT sequence, device FROM setAside");
    ASSERT_TRUE(aside.step());
    EXPECT_EQ(aside.number(0), std::get<0>(before[1]));
    EXPECT_EQ(aside.text(1), std::get<1>(before[1]));
}

TEST_F(OutboxStoreTest, ADamagedStoreIsSetAsideAndItsReadableSavesGoOnUnderTheirOwnNamesAndNumbers) {
    const struct {
        const char* damage;
        std::function<void()> apply;
    } cases[] = {
        {"a page that SQLite cannot read", [&] { damageTable("setAside"); }},
        {"the store's name lost", [&] { change("DELETE FROM device"); }},
        {"the page of the store's name and counter unreadable", [&] { damageTable("device"); }},
    };
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        fs::remove_all(folder.path() / "storage");
        keep(3);
        const auto before = rows();
        apply();
        {
            runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
            Outbox outbox;
            EXPECT_TRUE(outbox.damage().storeReplaced);
            EXPECT_EQ(outbox.damage().readAgain, 3);
            EXPECT_NE(outbox.device(), std::get<1>(before[0]));
            const auto kept = outbox.unansweredOf("kvtest000000");
            ASSERT_EQ(kept.size(), 3U);
            for (std::size_t save = 0; save < kept.size(); ++save) {
                EXPECT_EQ(kept[save]->origin.device, std::get<1>(before[save]));
                EXPECT_EQ(kept[save]->origin.sequence, std::get<0>(before[save]));
            }
            // New saves go under the new name, which numbers from 1, after those that kept theirs.
            const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = "kvtest000000"}};
            outbox.keep(nowhere, coins(4));
            EXPECT_EQ(outbox.unansweredOf("kvtest000000").back()->origin.device, outbox.device());
            EXPECT_EQ(outbox.unansweredOf("kvtest000000").back()->origin.sequence, 1);
            runtime.settle();
        }
        // Nothing is deleted: the damaged store is beside the new one, with the local time in its name.
        EXPECT_EQ(setAsideStores(), 1);
        EXPECT_EQ(rows().size(), 4U);
    }
}

TEST_F(OutboxStoreTest, APageOfRowsThatCannotBeReadLosesOnlyItsOwnRowsAndThoseAfterItGoOnInOrder) {
    keep(40);
    const auto before = rows();
    checkpoint();
    // A page of rows between others, and how many it holds.
    std::int64_t page = 0;
    std::size_t onIt = 0;
    {
        sqlite::Database database(store());
        sqlite::Statement leaves(database, "SELECT pageno, ncell FROM dbstat WHERE name = 'saves' AND pagetype = "
                                           "'leaf' ORDER BY pageno");
        std::vector<std::pair<std::int64_t, std::int64_t>> pages;
        while (leaves.step())
            pages.emplace_back(leaves.number(0), leaves.number(1));
        ASSERT_GE(pages.size(), 3U);
        std::tie(page, onIt) = pages[pages.size() / 2];
    }
    garblePage(page);

    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    EXPECT_TRUE(outbox.damage().storeReplaced);
    EXPECT_EQ(outbox.damage().readAgain, static_cast<int>(before.size() - onIt));
    const auto kept = outbox.unansweredOf("kvtest000000");
    ASSERT_EQ(kept.size(), before.size() - onIt);
    // The first and the last go on, under their own names and numbers, in their order.
    EXPECT_EQ(kept.front()->origin.sequence, std::get<0>(before.front()));
    EXPECT_EQ(kept.back()->origin.sequence, std::get<0>(before.back()));
    EXPECT_EQ(kept.back()->writeId, std::get<2>(before.back()));
    EXPECT_TRUE(std::ranges::is_sorted(kept, {}, [](const KeptSave* save) { return save->origin.sequence; }));
}

TEST_F(OutboxStoreTest, ADamagedStoreOnAFullDiskStaysInPlaceUntilANewStoreHoldsItsSaves) {
    if (!test::SmallDisk::canMount())
        GTEST_SKIP() << "This process may not mount a small disk";
    const test::SmallDisk disk(8);
    data = disk.path();
    keep(3);
    damageTable("setAside");
    disk.fill();
    {
        runtime::Runtime runtime({.dataFolder = data, .virtualClock = true});
        Outbox outbox;
        EXPECT_FALSE(outbox.storeHeld());
        EXPECT_TRUE(outbox.problem().noRoom) << outbox.problem().reason;
        EXPECT_EQ(setAsideStores(), 0);
    }
    disk.makeRoom();
    runtime::Runtime runtime({.dataFolder = data, .virtualClock = true});
    Outbox outbox;
    EXPECT_EQ(outbox.damage().readAgain, 3);
    EXPECT_EQ(outbox.unanswered("kvtest000000"), 3U);
    EXPECT_EQ(setAsideStores(), 1);
}

TEST_F(OutboxStoreTest, AStoreThatIsGoneIsSaidAndAFolderInItsPlaceIsToldAsSuch) {
    keep(1);
    fs::remove(store());
    fs::remove(fs::path(store()).concat("-wal"));
    {
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        Outbox outbox;
        EXPECT_TRUE(outbox.damage().storeMissing);
        runtime.settle();
    }
    fs::remove(store());
    fs::create_directory(store());
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    EXPECT_FALSE(outbox.storeHeld());
    EXPECT_FALSE(outbox.problem().noRoom);
    EXPECT_THAT(outbox.problem().advice, testing::HasSubstr("folder"));
}

TEST_F(OutboxStoreTest, SavesWaitForTheDiskAndAfterSequenceBehindGoAgainInOrderUnderANewName) {
    const LoopbackService service({{409, R"({"error": "SequenceBehind", "highest": 7})"}, applied});
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    std::vector<std::string> saved;
    outbox.listen({.saved = [&](const KeptSave& save, const json&) { saved.push_back(save.writeId); },
                   .refused = [](const KeptSave&, const Error& error) { FAIL() << error.type; }});
    const std::string first = outbox.device();
    const std::string one = outbox.keep(service.connection(), coins(1)).writeId;
    const std::string two = outbox.keep(service.connection(), coins(2)).writeId;
    // Nothing goes before the store's thread has waited for the disk.
    EXPECT_TRUE(service.heard().empty());
    runtime.settle();

    EXPECT_EQ(saved, (std::vector{one, two}));
    const auto heard = service.heard();
    ASSERT_EQ(heard.size(), 3U);
    EXPECT_EQ(heard[0].device, first);
    EXPECT_EQ(heard[0].writeId, one);
    EXPECT_NE(outbox.device(), first);
    EXPECT_EQ(heard[1].device, outbox.device());
    EXPECT_EQ(heard[1].writeId, one);
    EXPECT_EQ(heard[2].device, outbox.device());
    EXPECT_EQ(heard[2].writeId, two);
    EXPECT_EQ(heard[1].sequence, 1);
    EXPECT_EQ(heard[2].sequence, 2);
    EXPECT_EQ(Outbox::countIn(store()), 0U);
}

TEST_F(OutboxStoreTest, ARowGivenThePlaceOfADroppedOneIsNotDroppedWithIt) {
    runtime::Runtime runtime({.dataFolder = data, .virtualClock = true});
    OutboxStore outbox;
    outbox.open();
    KeptSave kept{"kvtest000000", randomToken(8), coins(1)};
    KeptSave answered{"kvtest000001", randomToken(8), coins(2)};
    outbox.add(kept);
    outbox.add(answered);
    // A new name takes the answered row with it at once, before the store's thread drops it, and the next row is given
    // the place that it had.
    outbox.drop(answered);
    outbox.takeNewName({&kept});
    KeptSave next{"kvtest000001", randomToken(8), coins(3)};
    outbox.add(next);
    ASSERT_EQ(next.position, answered.position);
    runtime.settle();

    const auto left = rows();
    ASSERT_EQ(left.size(), 2U);
    EXPECT_EQ(std::get<2>(left[1]), next.writeId);
}

TEST_F(OutboxStoreTest, ADropThatAnotherProgramsLockHoldsUpHoldsBackNoRowThatTheDiskHas) {
    runtime::Runtime runtime({.dataFolder = data, .virtualClock = true});
    OutboxStore outbox;
    outbox.open();
    KeptSave answered{"kvtest000000", randomToken(8), coins(1)};
    outbox.add(answered);
    runtime.settle();
    KeptSave next{"kvtest000000", randomToken(8), coins(2)};
    outbox.add(next);
    outbox.drop(answered);
    // Another program writes the store while the lane syncs: the answered row cannot go yet.
    sqlite::Database other(store());
    other.run("BEGIN IMMEDIATE");
    runtime.settle();
    EXPECT_TRUE(outbox.isOnDisk(next));
    other.run("ROLLBACK");
}

TEST_F(OutboxStoreTest, ASaveGoesOutOnlyOnceTheStoresThreadHasWaitedForTheDisk) {
    const LoopbackService service({applied});
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    runtime.setAnswerDelays(0, 5);
    outbox.keep(service.connection(), coins(1));
    // A connect sends the player's saves at once, but not one that is only in the log so far.
    outbox.connected(service.connection());
    runtime.advance(4);
    EXPECT_TRUE(service.heard().empty());
    runtime.advance(2);
    EXPECT_EQ(service.heard().size(), 1U);
}

/// When the player is told that their saves do not get through, in seconds after the first failure.
std::vector<double> toldAfter(std::vector<LoopbackService::Answer> answers, double seconds) {
    const test::TempFolder data;
    const LoopbackService service(std::move(answers));
    runtime::Runtime runtime({.dataFolder = data.path(), .virtualClock = true});
    Outbox outbox;
    std::optional<double> firstFailure;
    std::vector<double> told;
    outbox.listen({.stalled = [&](const std::string&, const Error&, bool tell) {
        firstFailure = firstFailure.value_or(runtime::frameTime());
        if (tell)
            told.push_back(runtime::frameTime() - *firstFailure);
    }});
    outbox.keep(service.connection(), coins(1));
    runtime.advance(seconds);
    return told;
}

TEST(Outbox, AnOutageIsToldOnceAtItsFirstPlainFailureOrOnceItHasLastedHalfAMinute) {
    const LoopbackService::Answer busy{503, R"({"error": "ServiceUnavailable"})", "2"};
    const LoopbackService::Answer rateLimit{429, "", "1"};
    const LoopbackService::Answer proxyDown{503, ""};
    {
        SCOPED_TRACE("the service's busy database, for a minute and a half");
        const auto told = toldAfter({busy}, 90);
        ASSERT_EQ(told.size(), 1U);
        // To the frame.
        EXPECT_NEAR(told[0], 30, 0.05);
    }
    {
        SCOPED_TRACE("a limit of rate, and then a proxy's plain 503s");
        const auto told = toldAfter({rateLimit, proxyDown}, 30);
        ASSERT_EQ(told.size(), 1U);
        EXPECT_LT(told[0], 2);
    }
    SCOPED_TRACE("a short limit of rate and a busy database");
    EXPECT_TRUE(toldAfter({rateLimit, busy, rateLimit, applied}, 60).empty());
}

TEST_F(OutboxStoreTest, AfterSequenceBehindOnlyAStoreThatHoldsTheHighestsRowKeepsItsNameAndDropsTheRowsUpToIt) {
    const std::string player = "kvtest000000";
    const struct {
        const char* what;
        /// The highest that the service names, by the kept row that it is, and its write id.
        std::size_t row;
        std::optional<std::string> writeId;
        bool keepsName;
    } cases[] = {
        {"holds the highest's row: the rows up to it were answered", 1, "", true},
        {"holds another save at that number, as a clone does", 1, "0123456789abcdef", false},
        {"holds no row at that number, as a copy put back does", 3, "", false},
        {"hears of no write id, as from a service's row of before them", 1, std::nullopt, false},
        {"holds that row for another player", 2, "", false},
    };
    for (const auto& [what, row, writeId, keepsName] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(folder.path() / "storage");
        // Two saves of the player and one of another, kept in a run that a kill ended before their rows were dropped.
        {
            runtime::Runtime runtime({.dataFolder = data, .virtualClock = true});
            Outbox outbox;
            const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = player}};
            const PlayerConnection other{{"http://127.0.0.1:9", "test"}, {.userId = "kvtest000001"}};
            outbox.keep(nowhere, coins(1));
            outbox.keep(nowhere, coins(2));
            outbox.keep(other, coins(3));
            runtime.settle();
        }
        const auto kept = rows();
        json behind{{"error", "SequenceBehind"},
                    {"highest", row < kept.size() ? std::get<0>(kept[row]) : std::get<0>(kept.back()) + 1}};
        if (writeId)
            behind["highestWriteId"] = writeId->empty() && row < kept.size() ? std::get<2>(kept[row]) : *writeId;
        const LoopbackService service({{409, behind.dump()}, applied});

        runtime::Runtime runtime({.dataFolder = data, .virtualClock = true});
        Outbox outbox;
        std::vector<std::string> repeated, saved;
        outbox.listen({.saved = [&](const KeptSave& save, const json&) { saved.push_back(save.writeId); },
                       .repeated =
                           [&](const std::vector<KeptSave>& saves) {
                               for (const KeptSave& save : saves)
                                   repeated.push_back(save.writeId);
                           },
                       .refused = [](const KeptSave&, const Error& error) { FAIL() << error.type; }});
        outbox.connected(service.connection());
        const std::string next = outbox.keep(service.connection(), coins(4)).writeId;
        runtime.settle();

        const auto heard = service.heard();
        ASSERT_GE(heard.size(), 2U);
        EXPECT_EQ(heard[0].writeId, std::get<2>(kept[0]));
        if (keepsName) {
            EXPECT_EQ(outbox.device(), std::get<1>(kept[0]));
            EXPECT_EQ(repeated, (std::vector{std::get<2>(kept[0]), std::get<2>(kept[1])}));
            EXPECT_EQ(saved, std::vector{next});
            ASSERT_EQ(heard.size(), 2U);
            EXPECT_EQ(heard[1].device, std::get<1>(kept[0]));
            EXPECT_EQ(heard[1].writeId, next);
        } else {
            EXPECT_NE(outbox.device(), std::get<1>(kept[0]));
            EXPECT_TRUE(repeated.empty());
            EXPECT_EQ(saved, (std::vector{std::get<2>(kept[0]), std::get<2>(kept[1]), next}));
            EXPECT_EQ(heard[1].device, outbox.device());
            EXPECT_EQ(heard[1].writeId, std::get<2>(kept[0]));
        }
        runtime.settle();
        // The other player's row waits for its own connection; the player's own are all gone.
        EXPECT_EQ(Outbox::countIn(store()), 1U);
    }
}

TEST_F(OutboxStoreTest, TheRowOfASaveAnsweredWhileTheStoreIsLockedGoesWithTheNextSoThatNoneIsLeftBehindALaterOne) {
    // Another program holds the store's lock from the moment the first save is on its way, so that its row cannot be
    // dropped once it is answered.
    std::optional<sqlite::Database> locker;
    bool locked = false;
    const LoopbackService service({applied}, [&] {
        if (!std::exchange(locked, true)) {
            locker.emplace(store());
            locker->run("BEGIN IMMEDIATE");
        }
    });
    runtime::Runtime runtime({.dataFolder = data, .virtualClock = true});
    Outbox outbox;
    outbox.keep(service.connection(), coins(1));
    runtime.settle();
    ASSERT_EQ(outbox.unanswered("kvtest000000"), 0U);
    ASSERT_EQ(Outbox::countIn(store()), 1U);

    locker.reset();
    outbox.keep(service.connection(), coins(2));
    runtime.settle();
    EXPECT_EQ(service.heard().size(), 2U);
    EXPECT_EQ(Outbox::countIn(store()), 0U);
}

} // namespace
} // namespace korvana::backend

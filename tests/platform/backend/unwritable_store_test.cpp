/*
 * Makes the store unwritable in each way that the machine allows and checks that no save is lost
 * or sent twice. A save that cannot be written is still held by the outbox in memory, and
 * storeHeld() opens the store again and brings the two together once the obstacle is gone. The
 * parameterized tests run once for each way from unwritableStores(); the others block the store
 * with a lock or an immutable file. A way that does not work on the machine skips its test.
 */
#include "platform/backend/outbox.h"
#include "platform/runtime/runtime.h"
#include "platform/sqlite/sqlite.h"
#include "tests/platform/backend/loopback_service.h"
#include "tests/support/runtime/test_runtime.h"
#include "tests/support/store/unwritable_store.h"

#include <gmock/gmock.h>

namespace korvana::backend {
namespace {

namespace fs = std::filesystem;

const std::string player = "kvtest000000";

RecordChange coins(double amount) {
    return {.add = {{"balance", amount}}};
}

/// The devices and write ids of the store's rows, in order.
std::vector<std::pair<std::string, std::string>> rowsOf(const fs::path& store) {
    sqlite::Database database(store);
    sqlite::Statement read(database, "SELECT device, writeId FROM saves ORDER BY sequence");
    std::vector<std::pair<std::string, std::string>> rows;
    while (read.step())
        rows.emplace_back(read.text(0), read.text(1));
    return rows;
}

/// Each way that a store can be unwritable, as a test of its own.
struct EachWay : testing::TestWithParam<test::UnwritableStore> {
    // GoogleTest appends this to the test's name, so it has to be unique among the ways and made
    // of letters and digits.
    static std::string nameOf(const testing::TestParamInfo<test::UnwritableStore>& info) {
        return test::testNameOf(info.param);
    }
};

/// Blocks the store in that way; false, and unblocked, where this machine does not allow it or it would not stop this
/// process.
bool blocked(const test::UnwritableStore& way, const fs::path& store) {
    if (way.block(store))
        return true;
    way.unblock(store);
    return false;
}

constexpr auto notHere = "This machine does not allow it, or it does not stop this process";

TEST_P(EachWay, IsToldInItsOwnWordsAndTheStoreOpensAgainOnceItCanBeWritten) {
    const test::UnwritableStore& way = GetParam();
    const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = player}};
    const test::TempFolder folder;
    const fs::path store = folder.path() / "storage/outbox.sqlite";
    std::string first;
    {
        // A first run makes the store and leaves one row in it, so that the block meets a store
        // with something to keep.
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        Outbox outbox;
        first = outbox.keep(nowhere, coins(1)).writeId;
        runtime.settle();
    }
    // beforeOpen decides on which side of the outbox's constructor the block is made: before it
    // the store cannot be opened properly, after it an open store fails at its next write.
    if (way.beforeOpen && !blocked(way, store))
        GTEST_SKIP() << notHere;
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    if (!way.beforeOpen && !blocked(way, store))
        GTEST_SKIP() << notHere;
    const Outbox::Kept held = outbox.keep(nowhere, coins(2));
    // Not stored, and yet the save has a write id, by which it is found again in the store at the
    // end.
    EXPECT_FALSE(held.stored);
    // An unwritable store must not be told as a full disk.
    EXPECT_FALSE(held.problem.noRoom) << held.problem.reason;
    EXPECT_EQ(held.problem.advice, way.advice) << held.problem.reason;
    try {
        // A new name has to be written before it counts, so it throws where keep() only reports.
        outbox.takeNewName(player);
        ADD_FAILURE() << "A new name was taken in a store that cannot be written";
    } catch (const StoreFailure& failure) {
        EXPECT_EQ(failure.problem.advice, way.advice) << failure.problem.reason;
    }

    way.unblock(store);
    EXPECT_TRUE(outbox.storeHeld()) << outbox.problem().reason;
    outbox.takeNewName(player);
    runtime.settle();
    // Both rows carry the name taken last and keep their write ids and their order: the row of the
    // first run, then the save that waited in memory.
    EXPECT_EQ(rowsOf(store), (std::vector<std::pair<std::string, std::string>>{{outbox.device(), first},
                                                                               {outbox.device(), held.writeId}}));
}

INSTANTIATE_TEST_SUITE_P(UnwritableStore, EachWay, testing::ValuesIn(test::unwritableStores()), EachWay::nameOf);

// The store ends up with two rows that contradict what the outbox knows: one of a save that was
// answered already, and one of a save that the outbox believes was not written. Opening it again
// has to drop the first and match the second by its write id.
TEST(UnwritableStore, AStoreOpenedAgainHoldsEachUnansweredSaveOnceAndNoAnsweredOne) {
    const LoopbackService service({applied});
    const test::TempFolder folder;
    const fs::path store = folder.path() / "storage/outbox.sqlite";
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    std::vector<std::string> saved;
    outbox.listen({.saved = [&](const KeptSave& save, const nlohmann::json&) { saved.push_back(save.writeId); }});

    const std::string answered = outbox.keep(service.connection(), coins(1)).writeId;
    // Another program's lock keeps the answered save's row from being dropped, and the next save from being written.
    std::optional<sqlite::Database> other;
    other.emplace(store).run("BEGIN EXCLUSIVE");
    // The answer arrives although the row cannot be deleted, so the save is reported while its row
    // stays behind.
    runtime.settle();
    ASSERT_EQ(saved, std::vector{answered});
    const Outbox::Kept held = outbox.keep(service.connection(), coins(2));
    ASSERT_FALSE(held.stored);
    // The lock has to go first, or the writes below would fail on it as well.
    other.reset();
    // As a write that failed after its row had reached the store leaves it.
    {
        sqlite::Database behind(store);
        // The device's number and the row that uses it change together; without the commit both
        // would be rolled back.
        sqlite::Transaction numbering(behind);
        behind.run("UPDATE device SET sequence = sequence + 1");
        sqlite::Statement(behind, "INSERT INTO saves (player, writeId, change, device, sequence) SELECT ?, ?, ?, ?, "
                                  "sequence FROM device")
            .bind(1, player)
            .bind(2, held.writeId)
            .bind(3, R"({"set": {}, "add": {"balance": 2}})")
            .bind(4, outbox.device())
            .runOnce();
        numbering.commit();
    }

    ASSERT_TRUE(outbox.storeHeld());
    // One and not two: the row and the held save have the same write id and count as a single
    // save.
    EXPECT_EQ(outbox.unanswered(player), 1U);
    runtime.settle();
    EXPECT_EQ(saved, (std::vector{answered, held.writeId}));
    // One request for each save: neither the leftover row nor the doubled save was sent again.
    EXPECT_EQ(service.heard().size(), 2U);
    EXPECT_EQ(Outbox::countIn(store), 0U);
}

// In SQLite's log mode a commit goes to the log file, which stays writable when the store itself
// is immutable. Only taking the log into the store fails, and that must not keep a stored save
// from being sent.
TEST(UnwritableStore, AStoreThatCannotTakeInItsLogHoldsBackNoSaveThatTheLogKeeps) {
    const LoopbackService service({applied});
    const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = "kvother00000"}};
    const test::TempFolder folder;
    const fs::path store = folder.path() / "storage/outbox.sqlite";
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    // Another player's save, which finds no service; the lane takes the log into the store at every sync, which an
    // immutable store does not allow.
    outbox.keep(nowhere, coins(1));
    runtime.settle();
    if (!test::setImmutable(store, true))
        GTEST_SKIP() << "the store cannot be made immutable here";

    const Outbox::Kept kept = outbox.keep(service.connection(), coins(2));
    ASSERT_TRUE(kept.stored) << kept.problem.reason;
    runtime.settle();
    // Undone before the assertions, because a failed one leaves the test at once and the folder
    // with an immutable file in it could not be removed.
    test::setImmutable(store, false);
    ASSERT_EQ(service.heard().size(), 1U);
    EXPECT_EQ(service.heard().front().writeId, kept.writeId);
}

/// The ways that are made before the store is opened.
struct EachWayAtTheStart : EachWay {};

TEST_P(EachWayAtTheStart, SavesOfTheFormerFileThatTheStoreCouldNotTakeGoOnceItIsOpenedAgain) {
    const test::UnwritableStore& way = GetParam();
    const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = player}};
    const test::TempFolder folder;
    const fs::path store = folder.path() / "storage/outbox.sqlite";
    {
        // Makes an empty store, so that the rows counted at the end come from the former file and
        // the new save.
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        Outbox outbox;
    }
    const std::string former = "00000000000000aa";
    // Written after the first run, so that the start with the blocked store is the first to find
    // it.
    folder.write("storage/keptSaves.json", R"({"saves": [{"player": ")" + player + R"(", "writeId": ")" + former +
                                               R"(", "set": {}, "add": {"balance": 5}}]})");
    if (!blocked(way, store))
        GTEST_SKIP() << notHere;
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    // Saves that the store could not take over are not counted yet; they stay in the former file
    // until the store opens again.
    EXPECT_EQ(outbox.unanswered(player), 0U);
    const Outbox::Kept held = outbox.keep(nowhere, coins(2));
    EXPECT_FALSE(held.stored);

    way.unblock(store);
    ASSERT_TRUE(outbox.storeHeld()) << outbox.problem().reason;
    const auto saves = outbox.unansweredOf(player);
    ASSERT_EQ(saves.size(), 2U);
    // The former save comes first although it reached the store no earlier than the new one: older
    // saves keep their place ahead.
    EXPECT_EQ(saves[0]->writeId, former);
    EXPECT_EQ(saves[1]->writeId, held.writeId);
    runtime.settle();
    EXPECT_EQ(Outbox::countIn(store), 2U);
    // The former file is gone once both saves are rows, so a later start cannot take its save over
    // a second time.
    EXPECT_FALSE(fs::exists(folder.path() / "storage/keptSaves.json"));
}

std::vector<test::UnwritableStore> atTheStart() {
    std::vector<test::UnwritableStore> ways = test::unwritableStores();
    // The other ways need a store that is already open, and this test blocks it before the outbox
    // exists.
    std::erase_if(ways, [](const test::UnwritableStore& way) { return !way.beforeOpen; });
    return ways;
}

INSTANTIATE_TEST_SUITE_P(UnwritableStore, EachWayAtTheStart, testing::ValuesIn(atTheStart()), EachWay::nameOf);

} // namespace
} // namespace korvana::backend

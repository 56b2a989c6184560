/*
 * Damages the outbox's SQLite store between two runs and checks what the next start saves, sets
 * aside and reports. A test usually runs a Runtime and an Outbox in an inner scope, keeps saves
 * that reach no service, and lets settle() bring them into the store's main file. It then changes
 * the files while no outbox has them open, and starts a second Runtime and Outbox on the same
 * folder or on a copy. The runtime has to exist before its outbox and outlive it, which the order
 * of declaration gives. The second fixture adds a store that an earlier recovery left beside the
 * real one.
 */
#include "platform/backend/outbox.h"
#include "platform/runtime/runtime.h"
#include "platform/sqlite/sqlite.h"
#include "tests/platform/backend/loopback_service.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

#include <fstream>

namespace korvana::backend {
namespace {

namespace fs = std::filesystem;

constexpr auto player = "kvtest000000";

RecordChange coins(double amount) {
    return {.add = {{"balance", amount}}};
}

/// What the device keeps on its disk, and what a start makes of it.
struct StoreChecks : testing::Test {
    fs::path storage() const { return folder.path() / "storage"; }
    fs::path store() const { return storage() / "outbox.sqlite"; }
    // concat() appends to the file name without a separator, which gives "outbox.sqlite-wal", the
    // name that SQLite gives the log beside its store.
    fs::path log() const { return fs::path(store()).concat("-wal"); }

    /// Keeps saves that find no service, in an outbox that the caller may keep running.
    static void keep(Outbox& outbox, int count) {
        // Nothing is expected to listen on this port, so the saves stay unanswered for as long as
        // a test needs them.
        const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = player}};
        // The amounts are -1, -2, -3 and so on, so a test can tell by its amount which save came
        // through. A failed assertion leaves this helper only, and the calling test goes on.
        for (int save = 0; save < count; ++save)
            ASSERT_TRUE(outbox.keep(nowhere, coins(-(save + 1))).stored);
    }

    /// The device's folder as a kill at this moment leaves it, in another folder.
    void copyAsKilled(const fs::path& to) const {
        // Has to be called while the outbox is open: when the last connection closes, SQLite takes
        // the log into the store and deletes it, and the copy would show an orderly end instead of
        // a kill.
        fs::create_directories(to / "storage");
        for (const auto& entry : fs::directory_iterator(storage()))
            fs::copy_file(entry.path(), to / "storage" / entry.path().filename());
    }

    static void changeByte(const fs::path& file, std::uintmax_t at) {
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekg(static_cast<std::streamoff>(at));
        const char was = static_cast<char>(bytes.get());
        // Reading has moved the position on by one, and a file stream needs a seek between a read
        // and a write in any case.
        bytes.seekp(static_cast<std::streamoff>(at));
        // Flipping one bit gives a different byte whatever was there, which writing a fixed value
        // would not.
        bytes.put(static_cast<char>(was ^ 0x10));
    }

    static void run(const fs::path& store, const std::string& sql) {
        sqlite::Database database(store);
        database.run(sql);
    }

    test::TempFolder folder;
};

TEST_F(StoreChecks, ASyncedSaveIsInTheStoresMainFileSoThatALostLogLosesItNot) {
    const test::TempFolder killed;
    {
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        Outbox outbox;
        keep(outbox, 3);
        runtime.settle();
        // Killed while it runs, and the log lost.
        copyAsKilled(killed.path());
    }
    // The three saves can now come from the main file alone. Removing a file that does not exist
    // is no error here, so it does not matter which of the two the copy holds.
    fs::remove(killed.path() / "storage/outbox.sqlite-wal");
    fs::remove(killed.path() / "storage/outbox.sqlite-shm");
    runtime::Runtime next({.dataFolder = killed.path(), .virtualClock = true});
    const Outbox after;
    EXPECT_FALSE(after.damage().any());
    EXPECT_EQ(after.unanswered(player), 3U);
}

// Two saves are settled into the main file and three more are in the log only. SQLite takes a
// frame whose checksum fails for the end of the log and reports no error, so the outbox has to
// notice the loss by itself.
TEST_F(StoreChecks, ALogThatIsDamagedBeforeItsLastFrameIsToldWhereSQLiteWouldReadItInSilence) {
    const test::TempFolder killedAt;
    {
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        Outbox outbox;
        keep(outbox, 2);
        runtime.settle();
        // Saves that a kill leaves in the log only, before the syncing lane takes them in.
        keep(outbox, 3);
        // A log of 32 bytes or fewer has its header and no frame, and the offsets below would
        // change nothing that matters.
        ASSERT_GT(fs::file_size(log()), 32U);
        copyAsKilled(killedAt.path());
    }
    const struct {
        const char* where;
        std::uintmax_t at;
    } cases[] = {{"the header", 20}, {"the first frame's header", 32 + 4}, {"the first frame's page", 32 + 24 + 100}};
    for (const auto& [where, at] : cases) {
        SCOPED_TRACE(where);
        const test::TempFolder killed;
        // Each case starts from an untouched copy, so that one changed byte does not add to the
        // last.
        fs::copy(killedAt.path(), killed.path(), fs::copy_options::recursive);
        changeByte(killed.path() / "storage/outbox.sqlite-wal", at);
        runtime::Runtime next({.dataFolder = killed.path(), .virtualClock = true});
        const Outbox after;
        // The saves of the main file go on; the player is told that others may be lost.
        EXPECT_TRUE(after.damage().storeReplaced);
        // Lower bounds, because the two settled saves must come back, while those in the log may
        // or may not be readable, depending on the byte.
        EXPECT_GE(after.damage().readAgain, 2);
        EXPECT_GE(after.unanswered(player), 2U);
    }
}

TEST_F(StoreChecks, AKeptRowWhoseBytesChangedIsSetAsideAndToldAndTheOthersGoOn) {
    // Position 2 holds the save of -2. Each statement changes one column of it behind the outbox's
    // back, and each has to cost exactly that row: -1 and -3 remain, in their order.
    const struct {
        const char* what;
        std::string sql;
    } cases[] = {
        {"its change", R"(UPDATE saves SET change = replace(change, '-2.0', '-3.0') WHERE position = 2)"},
        {"its player", "UPDATE saves SET player = 'kvtest000001' WHERE position = 2"},
        {"its write id", "UPDATE saves SET writeId = '0000000000000000' WHERE position = 2"},
        {"its number", "UPDATE saves SET sequence = sequence + 10 WHERE position = 2"},
        {"its name", "UPDATE saves SET device = '0123456789abcdef0123456789abcdef' WHERE position = 2"},
    };
    for (const auto& [what, sql] : cases) {
        SCOPED_TRACE(what);
        // A new store in each case makes the positions start from 1 again, which the statements
        // rely on.
        fs::remove_all(storage());
        {
            runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
            Outbox outbox;
            keep(outbox, 3);
            runtime.settle();
        }
        run(store(), sql);
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        const Outbox outbox;
        EXPECT_EQ(outbox.damage().setAside, 1);
        const auto kept = outbox.unansweredOf(player);
        ASSERT_EQ(kept.size(), 2U);
        EXPECT_EQ(kept[0]->change.add.at("balance"), -1);
        EXPECT_EQ(kept[1]->change.add.at("balance"), -3);
        // The row that now names another player must not be handed to that player either.
        EXPECT_EQ(outbox.unanswered("kvtest000001"), 0U);
    }
}

// With writable_schema on, SQLite lets the table's definition be edited as text. The file stays
// well formed, but a query that names the column "position" fails, and that must count as damage,
// not as a store that is busy for the moment.
TEST_F(StoreChecks, AStoreWhoseTablesNoLongerNameTheirColumnsIsDamagedAndToldAndNotAWaitWithoutEnd) {
    {
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        Outbox outbox;
        keep(outbox, 2);
        runtime.settle();
    }
    // A changed byte in the text that defines the table of saves.
    run(store(), "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'position', 'posjtion') "
                 "WHERE name = 'saves'");
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    EXPECT_TRUE(outbox.damage().storeReplaced);
    EXPECT_TRUE(outbox.storeHeld()) << outbox.problem().reason;
    // The store that replaced the damaged one takes a new save, since keep() asserts that it was
    // stored.
    keep(outbox, 1);
}

// The save of -1 is answered before the store is taken away, -2 is held in memory only, and -3 and
// -4 go into the new store. Four requests in all show that each was sent once and that the
// answered one did not come back.
TEST_F(StoreChecks, AStoreMadeAgainAfterTryAgainHoldsNoAnsweredSaveAndTheFileSetAsideIsNotWritten) {
    const LoopbackService service({applied});
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    ASSERT_TRUE(outbox.keep(service.connection(), coins(-1)).stored);
    runtime.settle();
    // Another program holds the store while a save is made; then the store is removed.
    std::optional<sqlite::Database> other;
    other.emplace(store()).run("BEGIN EXCLUSIVE");
    ASSERT_FALSE(outbox.keep(service.connection(), coins(-2)).stored);
    const test::TempFolder moved;
    fs::rename(store(), moved.path() / "outbox.sqlite");
    // The lock's connection is closed before the journals are removed. Journals left behind would
    // lie beside the new store under the names of its own.
    other.reset();
    for (const std::string_view journal : sqlite::journals)
        fs::remove(fs::path(store()).concat(journal));
    // Read after the other connection has closed, so that a later time could only come from a
    // write by the outbox.
    const auto before = fs::last_write_time(moved.path() / "outbox.sqlite");

    ASSERT_TRUE(outbox.storeHeld()) << outbox.problem().reason;
    ASSERT_TRUE(outbox.keep(service.connection(), coins(-3)).stored);
    ASSERT_TRUE(outbox.keep(service.connection(), coins(-4)).stored);
    outbox.connected(service.connection());
    runtime.settle();
    EXPECT_EQ(service.heard().size(), 4U);
    EXPECT_EQ(Outbox::countIn(store()), 0U);
    EXPECT_EQ(fs::last_write_time(moved.path() / "outbox.sqlite"), before);
}

/// A store beside which a recovery's made store is found.
struct MadeStore : StoreChecks {
    fs::path made() const { return fs::path(store()).concat(".new"); }

    /// A made store of three saves, as a recovery of an earlier damaged store left it.
    void makeAStoreAside() {
        {
            runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
            Outbox outbox;
            keep(outbox, 3);
            runtime.settle();
        }
        // A recovery of it, made in another folder.
        const test::TempFolder other;
        fs::copy(storage(), other.path() / "storage", fs::copy_options::recursive);
        // An empty device table is damage that leaves the saves readable, so the next start
        // recovers them into a new store.
        run(other.path() / "storage/outbox.sqlite", "DELETE FROM device");
        {
            runtime::Runtime runtime({.dataFolder = other.path(), .virtualClock = true});
            const Outbox recovered;
            ASSERT_TRUE(recovered.damage().storeReplaced);
            runtime.settle();
        }
        sqlite::Database checkpointed(other.path() / "storage/outbox.sqlite");
        // Only the main file is copied below, so whatever is still in the log has to be moved into
        // it first.
        checkpointed.run("PRAGMA wal_checkpoint(TRUNCATE)");
        fs::copy_file(other.path() / "storage/outbox.sqlite", made());
    }
};

TEST_F(MadeStore, AnOldMadeStoreBesideAWholeOneIsSetAsideAndTheWholeOneRead) {
    makeAStoreAside();
    // Its saves were answered since, and two more are kept.
    fs::rename(made(), storage() / "kept-aside");
    fs::remove(store());
    for (const std::string_view journal : sqlite::journals)
        fs::remove(fs::path(store()).concat(journal));
    std::vector<std::string> unanswered;
    {
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        Outbox outbox;
        keep(outbox, 2);
        for (const KeptSave* save : outbox.unansweredOf(player))
            unanswered.push_back(save->writeId);
        runtime.settle();
    }
    fs::rename(storage() / "kept-aside", made());

    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    const Outbox outbox;
    EXPECT_FALSE(outbox.damage().any());
    std::vector<std::string> handed;
    for (const KeptSave* save : outbox.unansweredOf(player))
        handed.push_back(save->writeId);
    // Comparing ids shows which store was read: the made one holds three other saves, the whole
    // one these two.
    EXPECT_EQ(handed, unanswered);
    EXPECT_FALSE(fs::exists(made()));
}

TEST_F(MadeStore, AMadeStoreCutShortIsSetAsideAndTheDamagedStoreBesideItRecovered) {
    makeAStoreAside();
    // The store beside it is damaged, and readable.
    run(store(), "DELETE FROM device");
    // Every page of the made store but its first is zeros.
    const std::uintmax_t size = fs::file_size(made());
    {
        // Opening for both reading and writing keeps the contents; for writing alone, the file
        // would be emptied first.
        std::fstream file(made(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(1024);
        // The zeros reach exactly to the old end, so the file's length does not give the damage
        // away.
        file << std::string(size - 1024, '\0');
    }
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    const Outbox outbox;
    EXPECT_TRUE(outbox.damage().storeReplaced);
    // The three saves come out of the damaged store, which lost its device row but none of its
    // saves.
    EXPECT_EQ(outbox.damage().readAgain, 3);
    EXPECT_EQ(outbox.unanswered(player), 3U);
    EXPECT_FALSE(fs::exists(made()));
}

} // namespace
} // namespace korvana::backend

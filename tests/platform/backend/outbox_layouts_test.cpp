/*
 * Opens stores in each layout that a device may hold, and in the states that damage or a kill
 * leaves, and checks that each unanswered save comes out once, under the device name and number it
 * was kept with. A test shapes the SQLite file by hand or lets an Outbox write it, then starts a
 * Runtime on the folder and builds an Outbox, which converts or recovers the store as it opens.
 * The runtime is declared before the outbox so that it outlives it, and settle() lets pending work
 * end before the next start.
 */
#include "platform/backend/outbox.h"
#include "platform/runtime/runtime.h"
#include "platform/sqlite/sqlite.h"
#include "tests/support/outbox/layouts.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

#include <fstream>

namespace korvana::backend {
namespace {

namespace fs = std::filesystem;

constexpr auto player = "kvtest000000";
// The name that the store bears now. The one below appears on single rows alone, as a name from
// before a change.
constexpr auto storeName = "0123456789abcdef0123456789abcdef";
constexpr auto earlierName = "fedcba9876543210fedcba9876543210";
// From 2^53 on, a double no longer tells each whole number from the next: 2^53 + 1 rounds to 2^53.
// The numbers handed out have to stay below it.
constexpr std::int64_t firstInexact = std::int64_t{1} << 53;

/// A save as the store handed it over.
struct Handed {
    std::string writeId;
    std::string device;
    std::int64_t sequence;

    bool operator==(const Handed&) const = default;
    // GoogleTest prints a save with this when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Handed& handed) {
        return out << handed.writeId << " as " << handed.device << " " << handed.sequence;
    }
};

struct OutboxLayouts : testing::Test {
    fs::path storage() const { return folder.path() / "storage"; }
    fs::path store() const { return storage() / "outbox.sqlite"; }

    // The database is closed again on return, so a start that follows finds the changes in place.
    void run(const std::string& sql) const {
        fs::create_directories(storage());
        sqlite::Database database(store());
        database.run(sql);
    }

    /// A row as the releases of one name wrote it.
    static std::string row(const char* writeId, const char* change) {
        // No number is given, so SQLite counts on by itself, from 1 in a new store. The texts go
        // in as they are and must hold no single quote.
        return std::string("INSERT INTO saves (player, writeId, change) VALUES ('") + player + "', '" + writeId +
               "', '" + change + "');";
    }

    /// What a start hands over, in order.
    static std::vector<Handed> handed(const Outbox& outbox) {
        // The outbox gives pointers to saves of its own; the copies made here can still be
        // compared once it is gone.
        std::vector<Handed> saves;
        for (const KeptSave* save : outbox.unansweredOf(player))
            saves.push_back({save->writeId, save->origin.device, save->origin.sequence});
        return saves;
    }

    /// Keeps one more save, and gives it as it was kept.
    static Handed keepOne(Outbox& outbox) {
        const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = player}};
        const Outbox::Kept kept = outbox.keep(nowhere, {.add = {{"balance", -20}}});
        // An EXPECT, as GoogleTest allows ASSERT in functions without a result alone.
        EXPECT_TRUE(kept.stored) << kept.problem.reason;
        // The newest save is the last of the player's unanswered ones.
        const KeptSave& save = *outbox.unansweredOf(player).back();
        return {save.writeId, save.origin.device, save.origin.sequence};
    }

    // Belongs to the fixture, so it outlives each runtime and outbox that a test body declares.
    test::TempFolder folder;
};

TEST_F(OutboxLayouts, EveryLayoutThatTheDeviceHasWrittenOpensAndHandsEachSaveOnceUnderItsOwnNameAndNumber) {
    const std::string named = std::string("INSERT INTO device (name) VALUES ('") + storeName + "');";
    // Three saves, of which the first was answered: the counter is above the rows that stay.
    const std::string oneNameRows = named + row("00000000000000a1", R"({"set": {}, "add": {"xp": 1}})") +
                                    row("00000000000000a2", R"({"set": {}, "add": {"xp": 500}})") +
                                    row("00000000000000a3", R"({"set": {}, "add": {"balance": -20}})") +
                                    "DELETE FROM saves WHERE sequence = 1;";
    // The rows were numbered 1, 2 and 3 before the first was deleted, so these keep 2 and 3, and
    // the next save must get 4. Counting the rows would give 3 a second time.
    const std::vector<Handed> oneName = {{"00000000000000a2", storeName, 2}, {"00000000000000a3", storeName, 3}};
    // In the third layout a row with a name keeps it, and one with NULL goes under the store's,
    // numbered 5 after the 4. In the last, position gives the order and sequence the number under
    // each name, so 2 may stand before 7.
    const struct {
        const char* layout;
        std::string sql;
        std::vector<Handed> saves;
    } cases[] = {
        {"the first", test::firstLayout + oneNameRows, oneName},
        {"one name, small pages", test::oneNameLayout + oneNameRows, oneName},
        {"each row named",
         test::namedLayout + named +
             std::string("INSERT INTO saves (sequence, player, writeId, change, device) VALUES (4, '") + player +
             "', '00000000000000b1', '{\"set\": {}, \"add\": {\"xp\": 500}}', '" + earlierName + "');" +
             "INSERT INTO saves (player, writeId, change, device) VALUES ('" + player +
             "', '00000000000000b2', '{\"set\": {}, \"add\": {\"balance\": -20}}', NULL);",
         {{"00000000000000b1", earlierName, 4}, {"00000000000000b2", storeName, 5}}},
        {"numbered under each name",
         test::numberedLayout + std::string("INSERT INTO device (name, sequence) VALUES ('") + storeName + "', 7);" +
             "INSERT INTO saves (position, player, writeId, change, device, sequence) VALUES (3, '" + player +
             "', '00000000000000d1', '{\"set\":{},\"add\":{\"xp\":500}}', '" + earlierName + "', 2);" +
             "INSERT INTO saves (position, player, writeId, change, device, sequence) VALUES (4, '" + player +
             "', '00000000000000d2', '{\"set\":{},\"add\":{\"balance\":-20}}', '" + storeName + "', 7);",
         {{"00000000000000d1", earlierName, 2}, {"00000000000000d2", storeName, 7}}},
    };
    for (const auto& [layout, sql, saves] : cases) {
        SCOPED_TRACE(layout);
        // The entire folder goes, so that no log of the case before is left beside the new store.
        fs::remove_all(storage());
        run(sql);
        std::vector<Handed> kept = saves;
        {
            runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
            Outbox outbox;
            EXPECT_FALSE(outbox.damage().any());
            EXPECT_EQ(outbox.device(), storeName);
            EXPECT_EQ(handed(outbox), kept);
            // The store numbers on from its counter, so that the service takes the next save as new.
            kept.push_back(keepOne(outbox));
            EXPECT_EQ(kept.back().device, storeName);
            // The last row in each case is under the store's name, so the new number follows on
            // from it: 4 after 3, 6 after 5, 8 after 7.
            EXPECT_EQ(kept.back().sequence, kept[kept.size() - 2].sequence + 1);
            runtime.settle();
        }
        // The next start finds today's layout and hands the same saves, none twice.
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        // Opens a store that has been converted already: converting again must neither double a
        // save nor number it anew.
        Outbox outbox;
        EXPECT_FALSE(outbox.damage().any());
        EXPECT_EQ(handed(outbox), kept);
    }
}

TEST_F(OutboxLayouts, ACounterPastTheNumbersThatTheServiceTakesStartsANewNameFromOne) {
    const std::string named = std::string("INSERT INTO device (name) VALUES ('") + storeName + "');";
    // The number given is the counter plus one. At 2^53 - 2 one more save fits, as 2^53 - 1; from
    // the other counters no valid number follows, so the first save already needs a new name.
    const struct {
        const char* counter;
        std::string sql;
        /// How many saves go under the old name before it runs out.
        int underOldName;
    } cases[] = {
        {"two below the end", named + "UPDATE device SET sequence = " + std::to_string(firstInexact - 2), 1},
        {"moved up by 2^53", named + "UPDATE device SET sequence = sequence + " + std::to_string(firstInexact), 0},
        {"at the end of SQLite's numbers", named + "UPDATE device SET sequence = 9223372036854775807", 0},
        {"gone below zero", named + "UPDATE device SET sequence = -3", 0},
        {"the last release's, at the end of SQLite's numbers",
         test::namedLayout + named + row("00000000000000a1", "{}") +
             "DELETE FROM saves; UPDATE sqlite_sequence SET seq = 9223372036854775807 WHERE name = 'saves';",
         0},
    };
    for (const auto& [counter, sql, underOldName] : cases) {
        SCOPED_TRACE(counter);
        fs::remove_all(storage());
        // The case with the older layout brings its own tables; the others change the counter in a
        // store that a start has made.
        if (!sql.starts_with(test::namedLayout)) {
            // Today's layout, as a start makes it; the test gives it its own name.
            runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
            const Outbox made;
            runtime.settle();
            // Removes the name that the start drew, so that the insert that follows leaves the
            // store with one name.
            run("DELETE FROM device;");
        }
        run(sql);
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        Outbox outbox;
        // A braced list is worked out from left to right, so the saves are kept in this order.
        const std::vector<Handed> kept = {keepOne(outbox), keepOne(outbox), keepOne(outbox)};
        for (int save = 0; save < 3; ++save) {
            SCOPED_TRACE(save);
            EXPECT_GE(kept[save].sequence, 1);
            EXPECT_LT(kept[save].sequence, firstInexact);
            // Compares two truths: the old name must be there for the first underOldName saves and
            // gone for the rest.
            EXPECT_EQ(kept[save].device == storeName, save < underOldName);
        }
        // The new name numbers from 1.
        EXPECT_EQ(kept[underOldName].sequence, 1);
        // With one save under the old name the numbers are 2^53 - 1, 1 and 2; with none they are
        // 1, 2 and 3.
        EXPECT_EQ(kept[2].sequence, 3 - underOldName);
        EXPECT_EQ(outbox.device(), kept[2].device);
        EXPECT_EQ(handed(outbox), kept);
        runtime.settle();
    }
}

TEST_F(OutboxLayouts, SavesNumberedPastWhatTheServiceTakesGoUnderANewNameAndThoseBeforeThemKeepTheirs) {
    // The last release numbered on past 2^53 once its counter had been damaged there.
    run(test::namedLayout + std::string("INSERT INTO device (name) VALUES ('") + storeName + "');" +
        "INSERT INTO saves (sequence, player, writeId, change, device) VALUES (" + std::to_string(firstInexact - 1) +
        ", '" + player + "', '00000000000000a1', '{\"set\": {}, \"add\": {}}', '" + storeName + "');" +
        "INSERT INTO saves (player, writeId, change, device) VALUES ('" + player +
        "', '00000000000000a2', '{\"set\": {}, \"add\": {}}', '" + storeName + "');" +
        "INSERT INTO saves (player, writeId, change, device) VALUES ('" + player +
        "', '00000000000000a3', '{\"set\": {}, \"add\": {}}', '" + storeName + "');");
    Handed next;
    std::string renamed;
    {
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        Outbox outbox;
        // The rows were numbered 2^53 - 1, 2^53 and 2^53 + 1. Two are past the limit, so the store
        // has already taken a new name by the time it is open.
        renamed = outbox.device();
        EXPECT_NE(renamed, storeName);
        // The first may have been applied, and keeps its number; the service never took the others.
        EXPECT_EQ(handed(outbox), (std::vector<Handed>{{"00000000000000a1", storeName, firstInexact - 1},
                                                       {"00000000000000a2", renamed, 1},
                                                       {"00000000000000a3", renamed, 2}}));
        next = keepOne(outbox);
        // The writeId is compared with itself, as it is not known beforehand; the name and the
        // number are what is checked.
        EXPECT_EQ(next, (Handed{next.writeId, renamed, 3}));
        runtime.settle();
    }
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    // The renaming happened once and was stored: another start keeps the name and the numbers
    // given under it.
    EXPECT_EQ(outbox.device(), renamed);
    EXPECT_EQ(outbox.unanswered(player), 4U);
    EXPECT_EQ(handed(outbox).back(), next);
}

/// A damaged store of three saves, and the states in which a kill can leave its recovery.
struct CutRecovery : OutboxLayouts {
    // Leaves the damaged store in place with the finished new one beside it, as if a kill had come
    // just before the two were exchanged. Each case then moves the folder to another step.
    void prepare() {
        fs::remove_all(storage());
        saves.clear();
        {
            runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
            Outbox outbox;
            for (int save = 0; save < 3; ++save)
                saves.push_back(keepOne(outbox));
            // The store must be written and closed before it is copied below.
            runtime.settle();
        }
        // The store that the recovery makes, with every save that could be read, made beside the damaged one.
        const test::TempFolder other;
        // Copied while still whole, so that both stores hold the same saves and can be damaged
        // alike.
        fs::copy(storage(), other.path() / "storage", fs::copy_options::recursive);
        damage(other.path() / "storage/outbox.sqlite");
        {
            // Lets a real recovery run to its end in the other folder, whose store is then what an
            // interrupted one would have had ready.
            runtime::Runtime runtime({.dataFolder = other.path(), .virtualClock = true});
            const Outbox recovered;
            ASSERT_TRUE(recovered.damage().storeReplaced);
            runtime.settle();
        }
        fs::copy_file(other.path() / "storage/outbox.sqlite", made);
        // Comes last, after the copy was taken.
        damage(store());
    }

    /// Garbles the table of rows set aside, which leaves the saves readable.
    static void damage(const fs::path& store) {
        std::int64_t page = 0;
        {
            sqlite::Database database(store);
            // Moves what is in the log into the main file and empties the log. Otherwise pages in
            // the log would hide the bytes written below.
            database.run("PRAGMA wal_checkpoint(TRUNCATE)");
            sqlite::Statement root(database, "SELECT rootpage FROM sqlite_master WHERE name = 'setAside'");
            ASSERT_TRUE(root.step());
            // SQLite keeps the start of each table in its root page and counts pages from 1.
            page = root.number(0);
        }
        // Opened for reading as well, because opening for writing alone would empty the file. The
        // database is closed by now.
        std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
        // Pages are 1024 bytes long here, so page 5 starts at byte 4096. The 200 bytes cover the
        // page's header, without which the table cannot be read.
        file.seekp((page - 1) * 1024);
        file << std::string(200, '\x5a');
    }

    std::vector<Handed> saves;
    // The base and its folder are built first, so store() can be called here. concat adds to the
    // name itself and gives outbox.sqlite.new, where a recovery has to find it.
    fs::path made = fs::path(store()).concat(".new");
};

TEST_F(CutRecovery, AKillAtAnyStepOfARecoveryLeavesEverySaveUnderItsOwnNameAndNumberOnce) {
    // The four steps in the order in which a recovery takes them. An empty new store is of no use
    // and has to be made again from the damaged one; after that, the new store is the one that
    // counts.
    const struct {
        const char* step;
        std::function<void()> cut;
    } cases[] = {
        {"while the new store was made", [&] { fs::resize_file(made, 0); }},
        {"once the new store was made", [] {}},
        {"once the damaged store's log was set aside",
         [&] {
             // The log held the last save: without it, the damaged store has only the first two.
             {
                 // In a block of its own, so that the database is closed before its log is moved
                 // away.
                 sqlite::Database database(store());
                 database.run("DELETE FROM saves WHERE sequence = 3");
             }
             sqlite::moveJournals(store(), sqlite::asideName(store()));
         }},
        {"once the damaged store was set aside", [&] { sqlite::setAside(store()); }},
    };
    for (const auto& [step, cut] : cases) {
        SCOPED_TRACE(step);
        // Each case needs the folder built anew, as the start below completes the recovery.
        prepare();
        cut();
        {
            runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
            Outbox outbox;
            EXPECT_TRUE(outbox.damage().storeReplaced);
            EXPECT_FALSE(outbox.damage().storeMissing);
            // Three at each step, also where the damaged store itself has just two saves left: the
            // third then comes from the new store.
            EXPECT_EQ(outbox.damage().readAgain, 3);
            EXPECT_EQ(handed(outbox), saves);
            runtime.settle();
        }
        // Whichever way the recovery went on, the new store has been moved into place or made away
        // with.
        EXPECT_FALSE(fs::exists(made));
        // Once whole, the next start finds nothing more to recover.
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        Outbox outbox;
        EXPECT_FALSE(outbox.damage().any());
        EXPECT_EQ(handed(outbox), saves);
    }
}

TEST_F(OutboxLayouts, AStoreOfANewerLayoutIsRefusedInWordsOfItsOwnAndLeftAsItIs) {
    {
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        Outbox outbox;
        keepOne(outbox);
        runtime.settle();
    }
    // A number above that of the layout which the start has just written, as a later release would
    // leave it.
    run("PRAGMA user_version = 99");
    // Reads the whole file without converting line ends, so that the comparison covers each byte.
    const auto bytes = [&] {
        std::ifstream file(store(), std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    };
    const std::string before = bytes();
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    EXPECT_THAT(outbox.problem().advice, testing::HasSubstr("newer version"));
    EXPECT_FALSE(outbox.storeHeld());
    const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = player}};
    // Without a store of its own to write to, the outbox must say that the save was not stored.
    EXPECT_FALSE(outbox.keep(nowhere, {.add = {{"xp", 1}}}).stored);
    // Checked after the refused save as well as after the opening, as neither may touch the file.
    EXPECT_EQ(bytes(), before);
}

TEST_F(OutboxLayouts, RowsWithoutANameOfTheirOwnAreSetAsideWhereTheStoresNameChangedSinceTheyWereNumbered) {
    // The release of named rows renamed one player's saves: the other player's row still has no name, and the name
    // it was numbered under is gone.
    run(test::namedLayout + std::string("INSERT INTO device (name) VALUES ('") + storeName + "');" +
        "INSERT INTO saves (player, writeId, change, device) VALUES ('kvother00000', '00000000000000e1', "
        "'{\"set\": {}, \"add\": {\"xp\": 500}}', NULL);" +
        "INSERT INTO saves (player, writeId, change, device) VALUES ('" + player +
        "', '00000000000000e2', '{\"set\": {}, \"add\": {\"xp\": 20}}', '" + storeName + "');");
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    const Outbox outbox;
    // The row numbered 1 has no name, while row 2 bears the store's present one. Handed over under
    // that name, the first would claim a number it was never given there, so it goes into the
    // setAside table instead.
    EXPECT_EQ(outbox.damage().setAside, 1);
    EXPECT_EQ(outbox.unanswered("kvother00000"), 0U);
    // The named row is not affected and keeps its 2, although 1 is no longer handed over.
    EXPECT_EQ(handed(outbox), (std::vector<Handed>{{"00000000000000e2", storeName, 2}}));
    // Looks into the table itself, to show that the row was kept and not merely dropped.
    sqlite::Database database(store());
    sqlite::Statement aside(database, "SELECT writeId FROM setAside");
    ASSERT_TRUE(aside.step());
    EXPECT_EQ(aside.text(0), "00000000000000e1");
}

TEST_F(OutboxLayouts, TheFormerFileGoesOnlyOnceTheStoreHasItsSavesOnTheDisk) {
    folder.write("storage/keptSaves.json", std::string(R"({"saves": [{"player": ")") + player +
                                               R"(", "writeId": "00000000000000c1", "set": {}, "add": {"xp": 500}}]})");
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    // The disk takes its time.
    runtime.setAnswerDelays(0, 5);
    // Takes the save over from the file at once, before anything has reached the disk.
    const Outbox outbox;
    EXPECT_EQ(outbox.unanswered(player), 1U);
    // Less than the delay of 5, so the store is not on the disk yet. With the file already gone, a
    // kill now would lose the save.
    runtime.advance(2);
    EXPECT_TRUE(fs::exists(storage() / "keptSaves.json"));
    // Together 12, well past the delay: the store has been written and the file may go.
    runtime.advance(10);
    runtime.settle();
    EXPECT_FALSE(fs::exists(storage() / "keptSaves.json"));
}

TEST_F(OutboxLayouts, AFormerFileThatAKillLeftAfterItWasMovedInIsMovedInOnce) {
    const std::string former = std::string(R"({"saves": [{"player": ")") + player +
                               R"(", "writeId": "00000000000000c1", "set": {}, "add": {"xp": 500}}]})";
    folder.write("storage/keptSaves.json", former);
    {
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        const Outbox outbox;
        EXPECT_EQ(outbox.unanswered(player), 1U);
        runtime.settle();
    }
    // Puts the file back beside a store that already has its save, as if a kill had come before
    // its removal.
    folder.write("storage/keptSaves.json", former);
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    const Outbox outbox;
    // The writeId is the same, so the save is recognised and not added a second time.
    EXPECT_EQ(outbox.unanswered(player), 1U);
    runtime.settle();
    // The leftover is removed this time too, although nothing was taken from it.
    EXPECT_FALSE(fs::exists(storage() / "keptSaves.json"));
}

} // namespace
} // namespace korvana::backend

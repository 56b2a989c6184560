/*
 * Tests the SQLite wrapper against real files, each test in a temporary folder of its own. They
 * cover how a failed open and a garbled file are told apart by the error's flags, how a damaged
 * file moves aside together with its journals, and how a transaction rolls back when its scope
 * ends without a commit.
 */
#include "platform/sqlite/sqlite.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

#include <fstream>

namespace korvana::sqlite {
namespace {

namespace fs = std::filesystem;

TEST(Sqlite, AFileThatCannotBeOpenedThrowsInItsOwnWordsAndLeavesNoHandle) {
    const test::TempFolder folder;
    // The address sanitizer's leak check tells a handle left behind.
    try {
        const Database missing(folder.path() / "missing.sqlite", Database::readOnly);
        FAIL() << "A missing file opened";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("unable to open"));
        EXPECT_FALSE(error.damage());
        EXPECT_FALSE(error.full());
    }
}

TEST(Sqlite, AFileThatSqliteDidNotWriteIsDamageAndIsSetAsideWithItsJournalsUnderANameWithTheTime) {
    const test::TempFolder folder;
    const fs::path file = folder.write("records.sqlite", std::string(4096, 'x'));
    folder.write("records.sqlite-wal", "log");
    // SQLite reads the file's header only when it first needs it, so opening succeeds here and the
    // check below is what throws.
    Database database(file);
    try {
        static_cast<void>(verdictOn(database, Depth::Full));
        FAIL() << "A garbled file passed the check";
    } catch (const Error& error) {
        EXPECT_TRUE(error.damage()) << error.what();
    }

    const fs::path aside = setAside(file);
    EXPECT_THAT(aside.filename().string(), testing::MatchesRegex(R"(records\.damaged-[0-9]{8}-[0-9]{6}\.sqlite)"));
    EXPECT_FALSE(fs::exists(file));
    // SQLite finds a log by the database's full name plus "-wal", so both must move under the same
    // new name to stay a pair.
    EXPECT_TRUE(fs::exists(fs::path(aside).concat("-wal")));
    // A second one in the same second has a name of its own.
    folder.write("records.sqlite", "again");
    EXPECT_NE(setAside(file), aside);
    EXPECT_TRUE(fs::exists(aside));
}

TEST(Sqlite, ASetAsideThatAKillCutShortAfterTheJournalsGoesOnUnderTheirName) {
    const test::TempFolder folder;
    const fs::path file = folder.write("records.sqlite", "garbled");
    folder.write("records.sqlite-wal", "log");
    // The kill came once the journals had gone, a second or more before the next start.
    const fs::path cut = folder.path() / "records.damaged-20200101-000000.sqlite";
    // Only the journals move, so the database still has its old name. The old time in the new name
    // cannot match one made from the present clock, so getting it back shows that setAside took it
    // from the journals.
    moveJournals(file, cut);

    EXPECT_EQ(setAside(file), cut);
    EXPECT_TRUE(fs::exists(cut));
    EXPECT_TRUE(fs::exists(fs::path(cut).concat("-wal")));
}

TEST(Sqlite, ATransactionThatIsNotCommittedIsTakenBack) {
    const test::TempFolder folder;
    Database database(folder.path() / "file.sqlite");
    database.run("CREATE TABLE numbers (value INTEGER)");
    {
        Transaction adding(database);
        Statement(database, "INSERT INTO numbers VALUES (?)").bind(1, std::int64_t{7}).runOnce();
    }
    // The same connection would see its own uncommitted row, so a count of 0 shows that the insert
    // was undone, not merely hidden.
    Statement count(database, "SELECT count(*) FROM numbers");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.number(0), 0);
    EXPECT_FALSE(database.inTransaction());
}

} // namespace
} // namespace korvana::sqlite

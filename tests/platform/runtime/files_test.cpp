/*
 * Checks reading, writing, moving, deleting and unpacking files by address, such as
 * "app-storage:/f", inside the folders of a test runtime. Asynchronous calls are made first and
 * then settled, after which their outcome is read from a string in the fixture or from the files
 * themselves. The tests look at which addresses are refused, the order of changes to one file,
 * what a failure leaves behind, and what happens to writes still under way when the runtime ends.
 */
#include "platform/runtime/files.h"
#include "platform/runtime/zip.h"
#include "tests/support/downloads/downloads.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

#include <future>

namespace korvana::runtime {
namespace {

using testing::HasSubstr;

struct Files : testing::Test {
    // Three states fit into one string: "no answer" until the callback runs, empty after success,
    // and the message after a failure. The text is set when the callback is made, so a call that
    // does not answer cannot pass for a success.
    Outcome remember() {
        failure = "no answer";
        return [this](const std::optional<Failure>& outcome) { failure = outcome ? outcome->message : ""; };
    }

    std::string unpack(const std::string& archive) {
        writeFile("app-storage:/a.zip", archive);
        // Each archive goes to the same folder, so a later call meets whatever an earlier one left
        // there.
        unzip(owner, "app-storage:/a.zip", "documents:/a", remember());
        runtime.settle();
        return failure;
    }

    test::TestRuntime runtime;
    Owner owner;
    std::string failure;
};

TEST_F(Files, AnAddressCannotLeaveItsFolderNorWriteToTheApplication) {
    runtime.applicationFolder.write("art/a.txt", "art");
    EXPECT_EQ(readFile("app:/art/a.txt"), "art");
    EXPECT_TRUE(exists("app:/art/"));
    // The doubled slash must not turn the rest into an absolute path of the system.
    EXPECT_FALSE(exists("app-storage://etc/passwd"));

    // In turn: the application's own folder, two ways up and out of the storage, a bare path, an
    // empty address, and the storage folder itself.
    for (const char* address :
         {"app:/art/a.txt", "app-storage:/../x", "app-storage:/a/../../x", "/tmp/x", "", "app-storage:/"}) {
        SCOPED_TRACE(address);
        EXPECT_THROW(writeFile(address, "x"), std::invalid_argument);
        deleteAsync(address);
        writeFileAsync(owner, address, "x", remember());
        // Even a refusal that could be known at once is reported in a later turn, so the caller's
        // callback does not run inside the call.
        EXPECT_EQ(failure, "no answer");
        runtime.settle();
        EXPECT_THAT(failure, HasSubstr("address"));
    }
    // The deletions in the loop must have been refused as well, both for the application's file
    // and for the storage folder.
    EXPECT_EQ(readFile("app:/art/a.txt"), "art");
    EXPECT_TRUE(exists("app-storage:/"));
}

TEST(Paths, AFileLiesWithinAFolderOnlyBelowIt) {
    struct Case {
        const char* file;
        const char* folder;
        std::optional<std::filesystem::path> within;
    };
    // Paths are compared after "." and ".." are worked out and by whole names: "/data/assets-old"
    // merely begins like the folder. The folder is not within itself, and an empty folder contains
    // nothing.
    const Case cases[] = {
        {"/data/assets/shell/a.png", "/data/assets", "shell/a.png"},
        {"/data/assets/shell/a.png", "/data/assets/", "shell/a.png"},
        {"/data/assets/./shell/../a.png", "/data/assets", "a.png"},
        {"/data/assets", "/data/assets", std::nullopt},
        {"/data/assets-old/a.png", "/data/assets", std::nullopt},
        {"/data/assets/../games/a.png", "/data/assets", std::nullopt},
        {"/data/a.png", "", std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.file) + " in " + each.folder);
        EXPECT_EQ(pathWithin(each.file, each.folder), each.within);
    }
}

TEST_F(Files, OneFileSeesItsChangesInCallOrder) {
    const char* const file = "app-storage:/f";
    // Five large writes are still likely to be under way when the direct write is called. Its
    // content must win because it was called last.
    for (int round = 0; round < 5; ++round)
        writeFileAsync(owner, file, std::string(100'000, 'x'));
    writeFile(file, "at once");
    runtime.settle();
    EXPECT_EQ(readFile(file), "at once");

    writeFileAsync(owner, file, "doomed");
    deleteAsync(file);
    runtime.settle();
    EXPECT_FALSE(exists(file));
}

TEST_F(Files, AWriteNeverTouchesTheOldContent) {
    writeFile("app-storage:/f", "old");
    // A second name for the same bytes shows whether they were written over, which a crash could leave half done.
    std::filesystem::create_hard_link(resolve("app-storage:/f"), resolve("app-storage:/link"));
    writeFile("app-storage:/f", "new");
    EXPECT_EQ(readFile("app-storage:/link"), "old");
}

TEST_F(Files, ADeletedFolderIsGoneAtOnceHoweverBusyTheDiskIs) {
    writeFile("app-storage:/game/a", "a");
    std::promise<void> go;
    // Keeps the lane for files busy until the promise is set, so the deletion cannot be carried
    // out there yet.
    submit(owner, {.lane = Lane::Files, .run = [&](Job&) { go.get_future().wait(); }});
    deleteAsync("app-storage:/game/");
    // The address must be free already, while the lane is still blocked.
    EXPECT_FALSE(exists("app-storage:/game/"));
    // Has to come before settling, as the blocked job cannot end without it.
    go.set_value();
    runtime.settle();
    // Nothing of the deleted folder may stay behind in the scratch folder.
    EXPECT_TRUE(std::filesystem::is_empty(resolve("documents:/.scratch")));
}

TEST_F(Files, AFailedMoveLeavesItsDestination) {
    writeFile("app-storage:/game/a", "a");
    // The source does not exist. The destination must not be cleared before the move is known to
    // work.
    moveAsync(owner, "documents:/missing", "app-storage:/game/", remember());
    runtime.settle();
    EXPECT_THAT(failure, HasSubstr("missing"));
    EXPECT_EQ(readFile("app-storage:/game/a"), "a");
}

TEST_F(Files, BadArchivesFailAndWriteNothingOutside) {
    const test::TempFolder outside;
    const std::string good = test::zipBytes({{"d/a.txt", "the content"}, {"d/empty", ""}});
    std::string flipped = good;
    // Changes one byte of the stored content but not its checksum. The search works because the
    // text stands uncompressed in the archive.
    flipped[good.find("the content")] = 'T';
    // The unsafe entries try a way up, a way up hidden behind a folder, an absolute path, and a
    // link to the outside folder followed by a file written through it.
    const std::pair<std::string, const char*> cases[] = {
        {"no archive", "Not a zip"},
        {good.substr(0, good.size() / 2), "zip"},
        {flipped, "CRC"},
        {test::zipBytes({{"fine", "x"}, {"../evil", "x"}}), "Unsafe"},
        {test::zipBytes({{"d/../../evil", "x"}}), "Unsafe"},
        {test::zipBytes({{outside.path() / "evil", "x"}}), "Unsafe"},
        {test::zipBytes({{"link", outside.path(), true}, {"link/evil", "x"}}), "Unsafe"},
    };
    for (const auto& [archive, reason] : cases)
        EXPECT_THAT(unpack(archive), HasSubstr(reason));
    // Both "../evil" and "d/../../evil" would land here when unpacked into "documents:/a".
    EXPECT_FALSE(exists("documents:/evil"));
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));

    // Unpacking replaces the folder as a whole, so a file from before must not survive among the
    // new ones.
    writeFile("documents:/a/left-by-a-crash", "x");
    EXPECT_EQ(unpack(good), "");
    EXPECT_EQ(readFile("documents:/a/d/a.txt"), "the content");
    EXPECT_EQ(readFile("documents:/a/d/empty"), "");
    EXPECT_FALSE(exists("documents:/a/left-by-a-crash"));
}

TEST(Quitting, FinishesWritesWhoseOwnerHasGone) {
    const test::TempFolder data;
    {
        const Runtime runtime({.dataFolder = data.path(), .virtualClock = true});
        for (const char* text : {"1", "2", "3"})
            writeFileAsync(Owner(), "app-storage:/f", text, [](const auto&) { ADD_FAILURE(); });
    }
    // Read by its plain path, since the runtime that resolves addresses is gone. The folder is
    // declared outside the block to outlive it.
    EXPECT_EQ(readPath(data.path() / "storage/f"), "3");
}

} // namespace
} // namespace korvana::runtime

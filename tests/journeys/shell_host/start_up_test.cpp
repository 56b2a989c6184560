/*
 * Follows the start of the game from the splash screen to the lobby, on whole, missing and damaged
 * data. Journeys that are given the same data folder see what the one before left on the disk,
 * which is how the tests carry a failure from one start to the next. The tests of damaged records
 * end their journey, by quit or by the end of its scope, before they touch the file. A start that
 * cannot go on is expected to ask the player and to change nothing until the answer comes. Exact
 * texts are compared, so a change of wording in the game needs a change here.
 */
#include "app/application.h"
#include "app/main_entry.h"
#include "core/interfaces/session.h"
#include "platform/base/diagnostics.h"
#include "platform/base/work_log.h"
#include "platform/display/engine.h"
#include "platform/runtime/files.h"
#include "service/database.h"
#include "shell/events/load_events.h"
#include "shell/events/session_events.h"
#include "shell/view/question_pop_ups.h"
#include "tests/support/journey/journey.h"

#include <gmock/gmock.h>

#include <csignal>

namespace korvana::test {
namespace {

using Download = shell::BasicAssetsDownloadEventType;
using namespace testing;

// At this size the first start has to download the basic assets, while a journey of the default
// size finds them installed.
constexpr runtime::PixelSize downloadingSize{480, 320};

TEST(StartUp, RunsItsStepsInOrderAndDownloadsNothingOnTheInstalledClass) {
    Journey game;
    const display::Container& overlay = game.application().main().engine().nativeOverlay();
    game.until("PRE_LOADER_ADDED");
    game.wait(0.1);
    // The overlay outlasts the arrival of the pre-loader by more than 0.1 and at most 0.15
    // seconds, so it must still be there now and gone at the next look.
    EXPECT_EQ(overlay.children().size(), 1U);
    game.wait(0.05);
    EXPECT_EQ(overlay.children().size(), 0U);

    // The filter lets events of the basic download through as well, so a download that should not
    // happen would show up in the list and break the match.
    EXPECT_THAT(game.trace().types({"shell.", "Basic", "Application", "DataEventType", "SettingsEventType.LOAD"}),
                ElementsAre("shell.LOAD_PRE_LOADER_REQ", "shell.PRELOADER_ASSETS_LOADED",
                            "ApplicationEventType.FIRST_TIME_SETUP_REQUEST",
                            "ApplicationEventType.FIRST_TIME_SETUP_DONE", "shell.AssetEventType.LOAD_REQ",
                            "shell.AssetEventType.LOAD_COMPLETED", "DataEventType.LOAD_GENERIC_DATA_REQ",
                            "SettingsEventType.LOAD_SETTINGS_REQ", "ApplicationEventType.INITIALIZE"));
}

TEST(StartUp, NamesEveryPictureThatItDrawsInTheWorkOfItsFrames) {
    // The slow frames are told by the work that they name, and a picture without a name hides in them.
    loadsTheGraphicsDriver();
    std::vector<std::string> work;
    // Set before the journey is made, so that the work of its very first frame is heard too.
    WorkLog::setListener([&](std::string_view what, double) { work.emplace_back(what); });
    Journey game;
    display::Engine& engine = game.application().main().engine();
    // Three frames are drawn by hand, at the splash screen, at the pre-loader and in the lobby,
    // since each has pictures of its own to name.
    engine.draw(game.application().window());
    game.until("PRE_LOADER_ADDED");
    engine.draw(game.application().window());
    game.openLobby();
    engine.draw(game.application().window());
    // The listener holds a reference to the local list, and must be gone before the list is.
    WorkLog::setListener({});

    EXPECT_THAT(work, Contains("uploading bkg-splash-screen"));
    EXPECT_THAT(work, Contains(StartsWith("submitting ")));
    // The name comes last in each entry, so a picture without one leaves an entry that ends in a
    // space.
    EXPECT_THAT(work, Each(Not(EndsWith(" "))));
}

TEST(StartUp, DownloadsTheBasicAssetsOnlyWhileTheyAreMissing) {
    Journey game({.size = {1024, 768}});
    game.until(Download::START);
    EXPECT_THAT(game.texts(), Contains("Done"));
    game.openLobby();

    game.restart();
    game.openLobby();
    // A restart begins a new count: the download of the first start is no longer in it, and zero
    // means that this start made none.
    EXPECT_EQ(game.trace().count(Download::START), 0U);

    // One folder of the assets is enough: without it, the next start fetches the archive again.
    runtime::deleteAsync("app-storage:/assets/lobby/");
    game.restart();
    game.openLobby();
    EXPECT_EQ(game.trace().count(Download::START), 1U);
}

TEST(StartUp, OffersToTryAgainUntilTheHostHasTheArchive) {
    const TempFolder baked;
    // The art of the app is linked from the real folder, while the host's folder stays empty, so
    // that the archive is the one thing that cannot be had.
    std::filesystem::create_directory_symlink(app::Options().baked / "app", baked.path() / "app");
    std::filesystem::create_directory(baked.path() / "host");
    Journey game({.size = downloadingSize, .baked = baked.path()});
    game.until(Download::ERROR);
    game.tap("btn-try-again");
    game.until(Download::ERROR);
    EXPECT_THAT(game.texts(), ElementsAre("Internet connection lost. Please try again... "));

    const char* const archive = "host/setup-assets/setup-assets-iPhone.zip";
    // The archive appears while the game is running, and the same button must find it without a
    // restart.
    baked.write(archive, runtime::readPath(app::Options().baked / archive));
    game.tap("btn-try-again");
    game.openLobby();
}

TEST(StartUpDeathTest, IsSoundAfterAKillWhileUnpacking) {
    const TempFolder data;
    const app::Options options{.size = downloadingSize, .data = data.path()};
    // Runs in the child process of the death test. The kill signal cannot be caught, so no
    // destructor tidies up, and the folder is left as a real kill would leave it.
    const auto dieWhileUnpacking = [&] {
        Journey game(options);
        game.runtime().setWaitsForWork(false);
        // Past 0.8 of the progress the archive is being unpacked, which the check for the
        // half-made folder below confirms.
        game.injector().events().listen(Download::PROGRESS, game.stage(), [](double ratio) {
            if (ratio > 0.8)
                std::raise(SIGKILL);
        });
        // A failed download ends the loop, so that the child returns and the death test fails,
        // where it would otherwise run on without end.
        while (game.trace().count(Download::ERROR) == 0)
            game.runtime().step();
    };
    EXPECT_EXIT(dieWhileUnpacking(), KilledBySignal(SIGKILL), "");
    // Without this folder the kill came at some other moment, and the rest of the test would prove
    // nothing.
    ASSERT_TRUE(exists(data.path() / "documents/assets"));

    Journey game(options);
    game.openLobby();
    // The half-unpacked assets are not taken for whole ones: the next start downloads them again
    // and clears the leftovers away.
    EXPECT_EQ(game.trace().count(Download::START), 1U);
    EXPECT_FALSE(exists(data.path() / "documents/assets"));
}

constexpr auto noRoomText = "Storage almost full. Please free up some space and try again... ";

TEST(StartUp, AFullDiskAtTheFirstStartAsksForRoomAndTriesAgain) {
    Journey game;
    game.runtime().setStorageFull(true);
    // The second round shows that trying again on a disk that is still full leads back to the same
    // question, and not to a dead end.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.waitUntilShown("btn-later");
        game.tap("btn-later");
        game.waitUntilShown("btn-try-again");
        EXPECT_THAT(game.texts(), ElementsAre(noRoomText));
        game.tap("btn-try-again");
    }
    // A full disk must not be mistaken for a lost connection.
    EXPECT_EQ(game.trace().count(shell::NetworkEventType::ERROR), 0U);

    game.runtime().setStorageFull(false);
    game.openLobby();
    EXPECT_EQ(game.state().balance, 10'000);
    // The login file is written once there is room, and holds the player's id and nothing else.
    EXPECT_EQ(runtime::readFile("app-storage:/loginInfo.txt"), game.injector().get<core::ISessionModel>().playerId());
}

TEST(StartUp, ADiskThatFillsDuringTheDownloadAsksForRoomAndLeavesNothingHalfInstalled) {
    const TempFolder data;
    Journey game({.size = downloadingSize, .data = data.path()});
    // The room is there when it is asked for, and gone when the archive comes; the second time it stays.
    bool filled = false;
    game.injector().events().listen(Download::START, game.stage(), [&] {
        // Only the first download fills the disk, because the exchange returns false just once.
        if (!std::exchange(filled, true))
            game.runtime().setStorageFull(true);
    });
    game.waitUntilShown("btn-try-again");
    EXPECT_THAT(game.texts(), ElementsAre(noRoomText));
    // The failure is written to the console but sent to nobody as a download error, since that
    // event would ask about the connection and not about room.
    EXPECT_EQ(game.trace().count(Download::ERROR), 0U);
    EXPECT_THAT(game.consoleLines, Contains(HasSubstr("Basic Assets Download Error")));
    // Both the archive and its unpacked folder must be gone, from either place where they could
    // lie.
    for (const char* left : {"storage/assets", "storage/assets.zip", "documents/assets", "documents/assets.zip"})
        EXPECT_FALSE(exists(data.path() / left)) << left;

    game.runtime().setStorageFull(false);
    game.tap("btn-try-again");
    game.openLobby();
    // One start for the download that failed and one for the second try.
    EXPECT_EQ(game.trace().count(Download::START), 2U);
}

TEST(StartUp, ALoginFileThatCannotBeReplacedSaysSoAndTriesAgain) {
    const TempFolder data;
    const std::filesystem::path file = data.path() / "storage/loginInfo.txt";
    // Makes a folder where the file should be, with something in it: a file cannot be put in its
    // place, and a plain removal fails on a folder that is not empty.
    std::filesystem::create_directories(file / "in the way");
    Journey game({.data = data.path()});
    game.waitUntilShown("btn-later");
    game.tap("btn-later");
    game.waitUntilShown("btn-try-again");
    EXPECT_THAT(game.texts(), ElementsAre("Something went wrong while starting. Please try again... "));
    EXPECT_THAT(game.consoleLines, Contains(HasSubstr("The start stopped: ")));

    // The player made before the failure is the one that the device proves, and comes back.
    std::filesystem::remove_all(file);
    game.tap("btn-try-again");
    game.openLobby();
    const std::string player = game.injector().get<core::ISessionModel>().playerId();
    EXPECT_EQ(runtime::readFile("app-storage:/loginInfo.txt"), player);
    // One player was made, before the failure.
    EXPECT_EQ(game.trace().count(shell::ApplicationEventType::UPDATE_UID_ON_DEVICE), 1U);
}

/// The records of one player on the device, and what becomes of them when they are damaged.
/// Their bytes are compared whole, and not printed.
struct DamagedRecords : testing::Test {
    /// Writes a pattern over the whole of the page where a table of the records begins.
    void garble(const std::string& table) const {
        // Overwrites just the first page of the table, so the file keeps its length and its other
        // pages. The table must exist, and no journey should have the records open.
        std::size_t pageSize = 0;
        std::size_t page = 0;
        {
            // The inner scope lets go of the database before the file is read and written as plain
            // bytes.
            const auto database = service::openSqlite(records);
            database->use([&](service::SqlConnection& connection) {
                pageSize = static_cast<std::size_t>(std::get<double>(connection.run("PRAGMA page_size", {})->front()));
                page = static_cast<std::size_t>(std::get<double>(
                    connection.run("SELECT rootpage FROM sqlite_master WHERE name = $1", {table})->front()));
            });
        }
        std::string bytes = runtime::readPath(records);
        // SQLite counts its pages from one. Page 3 of a file with pages of 4096 bytes therefore
        // covers the bytes from 8192 up to, but not including, 12288.
        for (std::size_t at = (page - 1) * pageSize; at < page * pageSize; ++at)
            bytes[at] = static_cast<char>(at * 37);
        data.write("records.sqlite", bytes);
    }

    /// Makes the index of the write ids hold other rows than its table, as a damaged page that still reads well can:
    /// damage that the start leaves to a later check of the write ids, and a copy's whole check finds.
    void misindexWriteIds() const {
        // Only the stored definition of the index changes, and its entries stay as they were.
        // Every page is still well formed, so the damage shows only when the index is compared
        // with its table.
        service::openSqlite(records)->use([](service::SqlConnection& connection) {
            connection.execute(R"(PRAGMA writable_schema = ON; UPDATE "sqlite_schema"
                SET "sql" = 'CREATE INDEX "WritesByTime" ON "Writes" ("writeId")' WHERE "name" = 'WritesByTime')");
        });
    }

    /// The files that the damaged records were set aside as.
    std::vector<std::filesystem::path> setAside() const {
        // The order of a folder's entries is not fixed, so the tests first assert that there is
        // exactly one before they take the front.
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            if (entry.path().filename().string().starts_with("records.damaged-"))
                found.push_back(entry.path());
        return found;
    }

    // Read anew at each call, so that results from before and after a start can be compared.
    std::string copied() const { return runtime::readPath(copy); }

    // Must stay the first member: the paths and the options below are made from it, and members
    // are initialised in the order of their declaration.
    TempFolder data;
    const std::filesystem::path records = data.path() / "records.sqlite";
    const std::filesystem::path copy = data.path() / "records.last-good.sqlite";
    const app::Options options{.data = data.path()};
};

TEST_F(DamagedRecords, OfferTheirLastGoodCopyAndGoingBackGivesItsRecord) {
    Journey game(options);
    game.open(4);
    game.play(2);
    const double atTheCopy = game.state().record.balance;
    const double experienceAtTheCopy = game.state().record.xp;
    const std::string player = game.injector().get<core::ISessionModel>().playerId();
    // The first start made the records, and had nothing to copy; the next one copies them.
    EXPECT_FALSE(exists(copy));
    // This start copies the records as the two spins left them, which makes the balance and
    // experience noted above the ones to expect after going back.
    game.restart();
    game.open(4);
    game.play(3);
    // Three spins may win back their stakes, but they always add to the experience.
    ASSERT_GT(game.state().record.xp, experienceAtTheCopy);
    // Ends the game before the file is damaged, so that it cannot write to the file afterwards.
    game.quit();
    const std::string copyBytes = copied();
    garble("PlayerObjects");
    const std::string damaged = runtime::readPath(records);

    game.restart();
    game.waitUntilShown("btn-go-back");
    EXPECT_TRUE(game.isShown("btn-start-anew-instead"));
    // The text names the time when the copy was last written. It is converted to the system clock
    // and worded by the view's own function, so the test does not depend on the time zone.
    const auto madeAt = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(copy));
    EXPECT_THAT(game.texts(),
                ElementsAre("It is damaged. Go back to your last good save, from " +
                            shell::DamagedRecordsView::spokenTime(
                                std::chrono::time_point_cast<std::chrono::system_clock::duration>(madeAt)) +
                            "? What you played after that is lost."));
    // The start has not asked to initialise, so it waits for the answer and has not touched the
    // damaged file.
    EXPECT_EQ(game.trace().count(shell::ApplicationEventType::INITIALIZE_REQ), 0U);
    EXPECT_TRUE(runtime::readPath(records) == damaged);

    game.tap("btn-go-back");
    game.openLobby();
    EXPECT_EQ(game.injector().get<core::ISessionModel>().playerId(), player);
    EXPECT_EQ(game.state().record.balance, atTheCopy);
    EXPECT_EQ(game.state().record.xp, experienceAtTheCopy);
    EXPECT_EQ(game.state().balance, atTheCopy);
    ASSERT_EQ(setAside().size(), 1U);
    // Going back keeps the damaged file whole under another name, and the copy is still there to
    // go back to again.
    EXPECT_TRUE(runtime::readPath(setAside().front()) == damaged);
    EXPECT_TRUE(copied() == copyBytes);

    // The records play on from the copy, and the next start copies them again.
    game.open(4);
    game.play(1);
    const double playedOn = game.state().record.balance;
    game.restart();
    game.openLobby();
    EXPECT_EQ(game.state().record.balance, playedOn);
    game.quit();
    // The three spins after the copy are lost, but the one played since going back is now in a new
    // copy.
    EXPECT_FALSE(copied() == copyBytes);
}

TEST_F(DamagedRecords, WithoutACopySayItPlainlyAndStartAnewOnlyWhenThePlayerChoosesIt) {
    {
        // One start alone makes the records and no copy, which is the case that this test needs.
        Journey game(options);
        game.open(4);
        game.play(2);
    }
    garble("PlayerObjects");
    const std::string damaged = runtime::readPath(records);

    Journey game(options);
    game.waitUntilShown("btn-start-anew");
    EXPECT_FALSE(game.isShown("btn-go-back"));
    EXPECT_THAT(game.texts(),
                ElementsAre("It is damaged, and there is no earlier save to go back to. Start anew as a new guest, "
                            "with a fresh purse of coins."));
    // A full minute without an answer must not choose for the player.
    game.wait(60);
    EXPECT_TRUE(runtime::readPath(records) == damaged);
    EXPECT_TRUE(setAside().empty());

    // One tap does not give up the save: the player is asked once more, and told where it stays.
    game.tap("btn-start-anew");
    game.waitUntilShown("btn-start-anew-sure");
    const auto texts = game.texts();
    ASSERT_THAT(texts, ElementsAre(testing::MatchesRegex(
                           "Start anew as a new guest, with a fresh purse of coins\\? Your old save, with its coins, "
                           "stays in the game's data folder as\n"
                           "records\\.damaged-[0-9]{8}-[0-9]{6}\\.sqlite")));
    // The file's name is the end of the text, so everything from its first letters on is the name.
    const std::string told = texts.front().substr(texts.front().find("records.damaged-"));
    game.tap("btn-start-anew-cancel");
    game.waitUntilShown("btn-start-anew");
    EXPECT_THAT(game.texts(), ElementsAre(StartsWith("It is damaged, and there is no earlier save")));
    game.wait(60);
    EXPECT_TRUE(setAside().empty());

    game.tap("btn-start-anew");
    game.waitUntilShown("btn-start-anew-sure");
    game.tap("btn-start-anew-sure");
    game.openLobby();
    EXPECT_EQ(game.state().record.balance, 10'000);
    EXPECT_EQ(game.state().record.xp, 0);
    ASSERT_EQ(setAside().size(), 1U);
    EXPECT_TRUE(runtime::readPath(setAside().front()) == damaged);
    // The name was read at the first asking, and the file is set aside after the second one, so
    // the name that the player was told must still hold.
    EXPECT_EQ(setAside().front().filename(), told);
}

TEST_F(DamagedRecords, AreFoundWholeAtTheStartAndNeverReplaceTheirGoodCopy) {
    // Saves leave write ids, which the damage below needs.
    for (int start = 0; start < 2; ++start) {
        Journey game(options);
        game.open(4);
        game.play(1);
    }
    const std::string good = copied();

    // Damage that the service's own start leaves to a later check.
    misindexWriteIds();
    {
        Journey game(options);
        game.waitUntilShown("btn-go-back");
        // The damage is found before the start asks to initialise, and so before the records could
        // be copied over the good copy.
        EXPECT_EQ(game.trace().count(shell::ApplicationEventType::INITIALIZE_REQ), 0U);
    }
    EXPECT_TRUE(copied() == good);

    // A copy that is damaged itself is not offered.
    data.write("records.last-good.sqlite", good.substr(0, good.size() / 2));
    Journey game(options);
    game.waitUntilShown("btn-start-anew");
    EXPECT_FALSE(game.isShown("btn-go-back"));
}

TEST_F(DamagedRecords, GoneWhileTheirCopyStaysAreAskedAboutAsWell) {
    // Twice, because the first start has nothing to copy yet.
    for (int start = 0; start < 2; ++start) {
        Journey game(options);
        game.openLobby();
    }
    std::filesystem::remove(records);

    Journey game(options);
    game.waitUntilShown("btn-go-back");
    EXPECT_THAT(game.texts(), ElementsAre(StartsWith("It is missing. Go back to your last good save, from ")));
    game.tap("btn-start-anew-instead");
    game.waitUntilShown("btn-start-anew-sure");
    // There is no damaged file to set aside here, so the question names none and says that the
    // loss is final.
    EXPECT_THAT(game.texts(),
                ElementsAre("Start anew as a new guest, with a fresh purse of coins? What you played on this device is "
                            "lost for good."));
    game.tap("btn-start-anew-sure");
    game.openLobby();
    EXPECT_EQ(game.state().record.balance, 10'000);
    // What the player chose holds.
    game.restart();
    game.openLobby();
}

TEST(StartUp, ThatCannotGoOnSaysWhyInAWindowAsWell) {
    const TempFolder folder;
    // A plain file cannot have a folder below it, which makes the data folder of the first case
    // impossible to create.
    folder.write("file", "");
    // The installed art without the pictures of the screen that the window is for, which is found wanting before any
    // window is made: on this machine, there is no display to make one on.
    const app::Options installed;
    std::filesystem::create_directories(folder.path() / "baked/app");
    // The host's art is complete and the app's folder is empty, so the second case fails for the
    // screen's art alone.
    std::filesystem::create_directory_symlink(installed.baked / "host", folder.path() / "baked/host");
    const struct {
        const char* start;
        app::Options options;
        const char* words;
    } cases[] = {
        {"the data folder below a file", {.data = folder.path() / "file/below"}, "file/below cannot be written"},
        {"no art for the screen",
         {.data = folder.path() / "data", .baked = folder.path() / "baked"},
         "The game's art for this screen (wh-1280x720) has not been baked"},
        {"settings that are not there",
         {.data = folder.path() / "data", .settings = folder.path() / "nowhere.json"},
         "nowhere.json cannot be read"},
    };
    for (const auto& [start, options, words] : cases) {
        SCOPED_TRACE(start);
        // A new list for each case: one matching element shows that the problem was told exactly
        // once, besides being thrown.
        std::vector<std::string> told;
        EXPECT_THROW(app::playInWindow(options, [&](const std::string& problem) { told.push_back(problem); }),
                     std::exception);
        EXPECT_THAT(told, ElementsAre(HasSubstr(words)));
    }
}

// Kept out of line so that it has a frame of its own in the stack trace, where the test looks for
// its name.
[[gnu::noinline]] void throwTooFar() {
    throw std::out_of_range("too far");
}

TEST(StartUp, LogsUncaughtErrorsOfEveryKindAndGoesOn) {
    Journey game;
    // Reads the whole log. The checks match its beginning after each error, so each new error must
    // replace the one before it.
    const auto logged = [] { return runtime::readFile("app-storage:/KORVANA_ZIRUZ_LOG"); };
    Turn::run(throwTooFar);
    // The trace names where the error was thrown, and the calls that led there.
    EXPECT_THAT(logged(), AllOf(StartsWith("error: std::out_of_range: too far && msg: too far\nstack trace: at "),
                                HasSubstr("throwTooFar"), HasSubstr("korvana::Turn::run")));
    // Not every thrown value is an exception: an int has no message to give, so the log names its
    // type in the last line.
    Turn::run([] { throw 7; });
    EXPECT_THAT(logged(), AllOf(StartsWith("error: 7 && msg: "), EndsWith("\nsomething else: int\n\n\n")));
    Turn::run([] { throw std::string("lost"); });
    EXPECT_THAT(logged(), StartsWith("error: lost && msg: "));
    // Reported directly, without a throw.
    reportUncaughtError("unheard");
    EXPECT_EQ(logged(), "error: unheard && msg: unheard\nerror type is ErrorEvent\n\n\n");
    // Three thrown errors and one reported make four, and the game must still reach its lobby
    // after them.
    EXPECT_EQ(game.takeProblems().size(), 4U);
    game.openLobby();
}

} // namespace
} // namespace korvana::test

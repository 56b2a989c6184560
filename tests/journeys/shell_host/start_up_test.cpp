#include "app/application.h"
#include "app/main_entry.h"
#include "core/interfaces/session.h"
#include "platform/base/diagnostics.h"
#include "platform/base/work_log.h"
#include "platform/display/engine.h"
#include "platform/runtime/files.h"
#include "shell/events/load_events.h"
#include "shell/events/session_events.h"
#include "tests/support/journey/journey.h"

#include <gmock/gmock.h>

#include <csignal>

namespace korvana::test {
namespace {

using Download = shell::BasicAssetsDownloadEventType;
using namespace testing;

constexpr runtime::PixelSize downloadingSize{480, 320};

TEST(StartUp, RunsItsStepsInOrderAndDownloadsNothingOnTheInstalledClass) {
    Journey game;
    const display::Container& overlay = game.application().main().engine().nativeOverlay();
    game.until("PRE_LOADER_ADDED");
    game.wait(0.1);
    EXPECT_EQ(overlay.children().size(), 1U);
    game.wait(0.05);
    EXPECT_EQ(overlay.children().size(), 0U);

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
    WorkLog::setListener([&](std::string_view what, double) { work.emplace_back(what); });
    Journey game;
    display::Engine& engine = game.application().main().engine();
    engine.draw(game.application().window());
    game.until("PRE_LOADER_ADDED");
    engine.draw(game.application().window());
    game.openLobby();
    engine.draw(game.application().window());
    WorkLog::setListener({});

    EXPECT_THAT(work, Contains("uploading bkg-splash-screen"));
    EXPECT_THAT(work, Contains(StartsWith("submitting ")));
    EXPECT_THAT(work, Each(Not(EndsWith(" "))));
}

TEST(StartUp, DownloadsTheBasicAssetsOnlyWhileTheyAreMissing) {
    Journey game({.size = {1024, 768}});
    game.until(Download::START);
    EXPECT_THAT(game.texts(), Contains("Done"));
    game.openLobby();

    game.restart();
    game.openLobby();
    EXPECT_EQ(game.trace().count(Download::START), 0U);

    runtime::deleteAsync("app-storage:/assets/lobby/");
    game.restart();
    game.openLobby();
    EXPECT_EQ(game.trace().count(Download::START), 1U);
}

TEST(StartUp, OffersToTryAgainUntilTheHostHasTheArchive) {
    const TempFolder baked;
    std::filesystem::create_directory_symlink(app::Options().baked / "app", baked.path() / "app");
    std::filesystem::create_directory(baked.path() / "host");
    Journey game({.size = downloadingSize, .baked = baked.path()});
    game.until(Download::ERROR);
    game.tap("btn-try-again");
    game.until(Download::ERROR);
    EXPECT_THAT(game.texts(), ElementsAre("Internet connection lost. Please try again... "));

    const char* const archive = "host/setup-assets/setup-assets-iPhone.zip";
    baked.write(archive, runtime::readPath(app::Options().baked / archive));
    game.tap("btn-try-again");
    game.openLobby();
}

TEST(StartUpDeathTest, IsSoundAfterAKillWhileUnpacking) {
    const TempFolder data;
    const app::Options options{.size = downloadingSize, .data = data.path()};
    const auto dieWhileUnpacking = [&] {
        Journey game(options);
        game.runtime().setWaitsForWork(false);
        game.injector().events().listen(Download::PROGRESS, game.stage(), [](double ratio) {
            if (ratio > 0.8)
                std::raise(SIGKILL);
        });
        while (game.trace().count(Download::ERROR) == 0)
            game.runtime().step();
    };
    EXPECT_EXIT(dieWhileUnpacking(), KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(exists(data.path() / "documents/assets"));

    Journey game(options);
    game.openLobby();
    EXPECT_EQ(game.trace().count(Download::START), 1U);
    EXPECT_FALSE(exists(data.path() / "documents/assets"));
}

constexpr auto noRoomText = "Storage almost full. Please free up some space and try again... ";

TEST(StartUp, AFullDiskAtTheFirstStartAsksForRoomAndTriesAgain) {
    Journey game;
    game.runtime().setStorageFull(true);
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.waitUntilShown("btn-later");
        game.tap("btn-later");
        game.waitUntilShown("btn-try-again");
        EXPECT_THAT(game.texts(), ElementsAre(noRoomText));
        game.tap("btn-try-again");
    }
    EXPECT_EQ(game.trace().count(shell::NetworkEventType::ERROR), 0U);

    game.runtime().setStorageFull(false);
    game.openLobby();
    EXPECT_EQ(game.state().balance, 10'000);
    EXPECT_EQ(runtime::readFile("app-storage:/loginInfo.txt"), game.injector().get<core::ISessionModel>().playerId());
}

TEST(StartUp, ADiskThatFillsDuringTheDownloadAsksForRoomAndLeavesNothingHalfInstalled) {
    const TempFolder data;
    Journey game({.size = downloadingSize, .data = data.path()});
    // The room is there when it is asked for, and gone when the archive comes; the second time it stays.
    bool filled = false;
    game.injector().events().listen(Download::START, game.stage(), [&] {
        if (!std::exchange(filled, true))
            game.runtime().setStorageFull(true);
    });
    game.waitUntilShown("btn-try-again");
    EXPECT_THAT(game.texts(), ElementsAre(noRoomText));
    EXPECT_EQ(game.trace().count(Download::ERROR), 0U);
    EXPECT_THAT(game.consoleLines, Contains(HasSubstr("Basic Assets Download Error")));
    for (const char* left : {"storage/assets", "storage/assets.zip", "documents/assets", "documents/assets.zip"})
        EXPECT_FALSE(exists(data.path() / left)) << left;

    game.runtime().setStorageFull(false);
    game.tap("btn-try-again");
    game.openLobby();
    EXPECT_EQ(game.trace().count(Download::START), 2U);
}

TEST(StartUp, ALoginFileThatCannotBeReplacedSaysSoAndTriesAgain) {
    const TempFolder data;
    const std::filesystem::path file = data.path() / "storage/loginInfo.txt";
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

TEST(StartUp, DamagedRecordsAreToldInTheWindowAndTheGameGoesOnOnceTheyAreRestored) {
    const TempFolder data;
    const std::filesystem::path records = data.path() / "records.sqlite";
    std::string player;
    {
        Journey game({.data = data.path()});
        game.openLobby();
        player = game.injector().get<core::ISessionModel>().playerId();
    }
    const std::string kept = runtime::readPath(records);
    const std::string damaged(4096, 'x');
    data.write("records.sqlite", damaged);

    Journey game({.data = data.path()});
    for (int attempt = 1; attempt <= 2; ++attempt) {
        game.waitUntilShown("btn-try-again");
        EXPECT_THAT(game.texts(), ElementsAre(AllOf(HasSubstr("\n" + records.string() + ":\nfile is not a database."),
                                                    HasSubstr("Restore the file, or move it aside to start anew"))));
        EXPECT_EQ(game.trace().count(shell::ApplicationEventType::START_UP_FAILED), unsigned(attempt));
        if (attempt == 1)
            game.tap("btn-try-again");
    }
    EXPECT_EQ(runtime::readPath(records), damaged);
    EXPECT_EQ(game.trace().count(shell::ApplicationEventType::INITIALIZE_REQ), 0U);

    data.write("records.sqlite", kept);
    game.tap("btn-try-again");
    game.openLobby();
    EXPECT_EQ(game.injector().get<core::ISessionModel>().playerId(), player);
    EXPECT_EQ(game.state().record.balance, 10'000);
}

[[gnu::noinline]] void throwTooFar() {
    throw std::out_of_range("too far");
}

TEST(StartUp, LogsUncaughtErrorsOfEveryKindAndGoesOn) {
    Journey game;
    const auto logged = [] { return runtime::readFile("app-storage:/KORVANA_ZIRUZ_LOG"); };
    Turn::run(throwTooFar);
    // The trace names where the error was thrown, and the calls that led there.
    EXPECT_THAT(logged(), AllOf(StartsWith("error: std::out_of_range: too far && msg: too far\nstack trace: at "),
                                HasSubstr("throwTooFar"), HasSubstr("korvana::Turn::run")));
    Turn::run([] { throw 7; });
    EXPECT_THAT(logged(), AllOf(StartsWith("error: 7 && msg: "), EndsWith("\nsomething else: int\n\n\n")));
    Turn::run([] { throw std::string("lost"); });
    EXPECT_THAT(logged(), StartsWith("error: lost && msg: "));
    reportUncaughtError("unheard");
    EXPECT_EQ(logged(), "error: unheard && msg: unheard\nerror type is ErrorEvent\n\n\n");
    EXPECT_EQ(game.takeProblems().size(), 4U);
    game.openLobby();
}

} // namespace
} // namespace korvana::test

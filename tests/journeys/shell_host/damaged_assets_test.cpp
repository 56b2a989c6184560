/*
 * Damages downloaded files on disk, restarts the game and expects it to fetch good ones without
 * help. The first test goes through the shell's and the lobby's files, the second damages art that
 * the machines share. Both check the trace for how many downloads ran, the console for the
 * message, and the file itself for new content.
 */
#include "app/main_entry.h"
#include "app/modules.h"
#include "core/events/module_events.h"
#include "platform/runtime/files.h"
#include "shell/events/load_events.h"
#include "tests/support/journey/journey.h"

#include <gmock/gmock.h>

#include <fstream>

namespace korvana::test {
namespace {

using Download = shell::BasicAssetsDownloadEventType;
using namespace testing;

/// Each damage is one that a start used to stop at for good.
TEST(StartUp, SetsDamagedDownloadedAssetsAsideAndDownloadsThemAgain) {
    // Declared before the game, so that the folder is removed only after the game has ended.
    const TempFolder data;
    Journey game({.size = {480, 320}, .data = data.path()});
    game.openLobby();
    const std::filesystem::path assets = runtime::resolve("app-storage:/assets/");

    // isIt finds the file to damage, and bytes replace its whole content.
    struct Damage {
        const char* name;
        std::function<bool(const std::filesystem::path&)> isIt;
        std::string_view bytes;
    };
    // Some texts break off and fail to parse. Others are valid JSON with a value of the wrong
    // kind, such as 7 for the paylines, and so get past the parser.
    const Damage damages[] = {
        {"cut game data", [](const auto& path) { return path.filename() == "generic-data.json"; }, R"({"paylines": [)"},
        {"game data that parses and is wrong", [](const auto& path) { return path.filename() == "generic-data.json"; },
         R"({"paylines": 7})"},
        {"a garbled atlas", atlasIn("/shell/"), garbledPicture},
        // The lobby loads its part of the download only when it opens, after the shell has started.
        {"a garbled lobby atlas", atlasIn("/lobby/"), garbledPicture},
        {"cut lobby data", [](const auto& path) { return path.filename() == "lobby-data.json"; },
         R"({"roomManager": )"},
        {"lobby data that parses and is wrong", [](const auto& path) { return path.filename() == "lobby-data.json"; },
         R"({"roomManager": {"gamesOrder": "all"}})"},
    };
    // All rounds share one game and one folder, so each starts from the files that the round
    // before had downloaded again.
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const std::filesystem::path file = findFile(assets, damage.isIt);
        ASSERT_FALSE(file.empty());
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the restart.
        std::ofstream(file, std::ios::binary) << damage.bytes;

        game.consoleLines.clear();
        game.restart();
        game.openLobby();
        EXPECT_EQ(game.trace().count(Download::START), 1U);
        EXPECT_THAT(game.consoleLines, Contains(HasSubstr("are damaged")));
        game.takeProblems();
        EXPECT_NE(runtime::readPath(file), damage.bytes);

        // A second start must find nothing to repair. Counts of 1 and then 0 also depend on the
        // trace starting anew with each restart.
        game.restart();
        game.openLobby();
        EXPECT_EQ(game.trace().count(Download::START), 0U) << "the new download is sound";
    }
}

/// The machines' shared art comes with the basic assets: it is they that are fetched again, and the machine is kept.
TEST(StartUp, AMachineWhoseSharedArtIsDamagedFetchesTheBasicAssetsAgainAndKeepsItsOwn) {
    const TempFolder data;
    Journey game({.size = {480, 320}, .data = data.path()});
    const int gameId = app::machineModules().begin()->first;
    game.open(gameId);
    const std::filesystem::path file = findFile(runtime::resolve("app-storage:/assets/"), atlasIn("/games/common/"));
    ASSERT_FALSE(file.empty());
    std::ofstream(file, std::ios::binary) << garbledPicture;

    game.restart();
    game.openLobby();
    // The damage shows only when the machine is opened from its tile, not when the lobby loads.
    game.tap(game.reachTile(gameId));
    game.until(Download::COMPLETED);
    game.openLobby();
    EXPECT_EQ(game.trace().count(Download::COMPLETED), 1U);
    EXPECT_THAT(game.consoleLines, Contains(HasSubstr("are damaged")));
    EXPECT_THAT(game.takeProblems(), Contains(HasSubstr(file.stem().string())));
    EXPECT_NE(runtime::readPath(file), garbledPicture);

    // From here a finished download of the machine's own assets would mean that it had been thrown
    // away with the shared art.
    game.trace().clear();
    game.open(gameId);
    game.play(1);
    EXPECT_EQ(game.trace().count(core::ModuleEventType::GAME_ASSETS_DOWNLOAD_COMPLETED), 0U) << "the machine was kept";
    EXPECT_THAT(game.takeProblems(), IsEmpty());
}

} // namespace
} // namespace korvana::test

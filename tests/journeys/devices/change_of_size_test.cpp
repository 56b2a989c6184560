// One player's data folder on windows of several sizes: each size has its own art, so a machine downloaded for one
// is downloaded again for the next, and the coins stay.

#include "core/events/module_events.h"
#include "core/interfaces/game_asset_service.h"
#include "core/model/asset_location_models.h"
#include "lobby/view/lobby_assets.h"
#include "platform/runtime/files.h"
#include "platform/runtime/zip.h"
#include "tests/support/machine/machine_journey.h"

#include <gmock/gmock.h>

namespace korvana::test {
namespace {

using core::AssetsUrlConfigConstants;
using lobby::LobbyAssets;
using testing::ElementsAre;
using testing::IsEmpty;

struct ChangeOfSize : testing::TestWithParam<std::string> {
    /// For each part of the machine's folder that it has: the folder of this class's images, and the classes whose
    /// images lie beside it.
    std::vector<std::pair<std::filesystem::path, std::vector<std::string>>> imageFolders() {
        const auto& folders = game.injector().get<core::GamesLocalURLConfigModel>();
        std::vector<std::pair<std::filesystem::path, std::vector<std::string>>> found;
        for (const char* part :
             {AssetsUrlConfigConstants::MAIN_GAME_ASSETS, AssetsUrlConfigConstants::BONUS_GAME_ASSETS}) {
            std::filesystem::path ofClass = runtime::resolve(folders.getImageDirFor(game.machine.gameId, part));
            if (!ofClass.has_filename())
                ofClass = ofClass.parent_path();
            if (part == AssetsUrlConfigConstants::BONUS_GAME_ASSETS && !std::filesystem::exists(ofClass.parent_path()))
                continue;
            std::vector<std::string> classes;
            for (const auto& entry : std::filesystem::directory_iterator(ofClass.parent_path()))
                classes.push_back(entry.path().filename());
            found.emplace_back(ofClass, classes);
        }
        return found;
    }

    /// The machine's screen, a spin, and the bonus game when it has one.
    void play() {
        game.spin(game.findSpin(game.loses));
        game.finishSpin();
        if (game.machine.rules.bonusGame) {
            const std::size_t visits = game.trace().count(core::ModuleEventType::BONUS_GAME_LOADED);
            game.spin(game.findSpin(game.winsOnlyBonus));
            game.finishSpin();
            if (!game.machine.miniGame.empty()) {
                EXPECT_EQ(game.trace().count(core::ModuleEventType::BONUS_GAME_LOADED), visits + 1);
            }
        }
    }

    const TempFolder data;
    MachineJourney game{GetParam(), {.data = data.path()}};
};

INSTANTIATE_TEST_SUITE_P(, ChangeOfSize, testing::ValuesIn(machineNames()),
                         [](const auto& test) { return test.param; });

TEST_P(ChangeOfSize, DownloadsTheMachineAgainForEachClassAndKeepsTheCoins) {
    play();
    const app::Options devices[] = {
        {.size = {1024, 768}, .platform = runtime::Platform::IOS},
        {.size = {480, 320}},
        {.size = {1280, 720}},
    };
    for (app::Options device : devices) {
        SCOPED_TRACE(testing::Message() << device.size.width << "x" << device.size.height);
        game.openLobby();
        const drive::PlayerState before = game.state();
        device.data = data.path();
        game.options() = device;
        game.restart();
        game.openLobby();
        const drive::PlayerState after = game.state();
        EXPECT_EQ(after.balance, before.balance);
        EXPECT_EQ(after.record.balance, before.record.balance);
        EXPECT_EQ(after.record.xp, before.record.xp);

        // Until its art for this class is in, the machine is offered as one that was never downloaded.
        const Point tile = game.reachTile(game.machine.gameId);
        game.hold(tile, 2.5);
        EXPECT_FALSE(game.isShown(LobbyAssets::REMOVE_GAME_BKG));
        game.tap(tile);
        game.wait(0.6);
        ASSERT_TRUE(game.isShown(LobbyAssets::GAME_DOWNLOAD_BKG));
        game.tap(LobbyAssets::GAME_DOWNLOAD_BTN_UP);
        game.until(core::ModuleEventType::GAME_ASSETS_DOWNLOAD_COMPLETED);
        for (const auto& [ofClass, classes] : imageFolders())
            EXPECT_THAT(classes, ElementsAre(ofClass.filename())) << "the other classes' files go";

        // As an earlier release left the folder, without a list that vouches for its files: it is found whole as it
        // stands, and listed anew.
        const std::string folder =
            game.injector().get<core::GamesLocalURLConfigModel>().getBaseDirUrlFor(game.machine.gameId);
        std::filesystem::remove(runtime::resolve(folder) / runtime::unpackedList);
        EXPECT_EQ(game.injector().get<core::IGameAssetService>().findDamage(game.machine.gameId), std::nullopt);
        EXPECT_TRUE(runtime::exists(folder + std::string(runtime::unpackedList)));

        game.open(game.machine.gameId);
        play();
        EXPECT_THAT(game.takeProblems(), IsEmpty());
    }
    const drive::PlayerState end = game.state();
    EXPECT_EQ(end.balance, end.record.balance);
}

} // namespace
} // namespace korvana::test

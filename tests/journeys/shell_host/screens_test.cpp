/*
 * Drives the shell through a whole running game and checks what stands on the screen and which
 * events the trace holds after taps, waits and events sent by hand. The fixture starts each of its
 * tests in the lobby and sends events by one of two ways, the injector's own dispatcher or the bus
 * that the modules use. A machine is stood in for by an empty container, so the tests see what the
 * shell does and nothing of a game. Weak handles tell whether a screen has been destroyed without
 * keeping it alive. The last test makes a journey of its own, because it needs another screen size
 * and a real download.
 */
#include "app/modules.h"
#include "core/events/module_events.h"
#include "core/interfaces/app_config.h"
#include "core/interfaces/game_asset_service.h"
#include "core/model/asset_location_models.h"
#include "lobby/view/lobby_assets.h"
#include "platform/controls/pop_up_manager.h"
#include "platform/runtime/files.h"
#include "shell/events/account_events.h"
#include "shell/events/load_events.h"
#include "shell/events/session_events.h"
#include "shell/events/settings_events.h"
#include "shell/events/shop_events.h"
#include "shell/view/header_view.h"
#include "shell/view/question_pop_ups.h"
#include "shell/view/settings_views.h"
#include "tests/support/journey/journey.h"

#include <gmock/gmock.h>

namespace korvana::shell {
namespace {

using controls::PopUpManager;
using core::ModuleEventType;
using testing::ElementsAre;

struct ShellScreens : testing::Test {
    ShellScreens() { game.openLobby(); }

    void send(const Event<>& event) { game.injector().events().dispatch(event); }
    void sendFromModule(const Event<>& event) { game.injector().bus().dispatch(event); }

    /// An empty screen is all that the shell needs of a machine.
    void enterMachine() {
        // The container becomes the screen in the lobby's place. The pop-up manager is pointed at
        // it afterwards, since game.screen() gives the new screen only once the event has been
        // handled.
        game.injector().events().dispatch(LoadEventType::GAME_INSTANCE_FETCHED, make<display::Container>);
        PopUpManager::setRoot(game.screen());
    }

    HeaderView* header() {
        // Null stands for no header on the screen, so a test can compare the result with a
        // remembered pointer in one expectation.
        const auto headers = game.shown<HeaderView>();
        return headers.empty() ? nullptr : headers.front();
    }

    // A pop-up's buttons are tapped only after 0.6 seconds, when it has had time to grow to its
    // place.
    void tapWhenGrown(std::string_view name) {
        game.wait(0.6);
        game.tap(name);
    }

    test::Journey game;
};

TEST_F(ShellScreens, TheOneHeaderTravelsBetweenScreensThatHaveLoaded) {
    // The address is what counts: later comparisons with this handle hold that the same header
    // comes back, and not a new one that looks alike.
    const Weak first(*header());
    const Weak lobby(*game.screen());
    EXPECT_FALSE(game.isShown("btn-lobby"));

    game.injector().bus().dispatch(ModuleEventType::LOAD_GAME_REQ, 5);
    EXPECT_TRUE(lobby) << "a game id without a machine does nothing";

    enterMachine();
    EXPECT_FALSE(lobby);
    EXPECT_FALSE(header());
    // The steps build on each other, so their order matters: the loaded machine gets the header,
    // the request for a bonus game takes it away, and the loaded bonus game gets it again.
    const std::pair<Event<>, bool> steps[] = {{ModuleEventType::GAME_LOADED, true},
                                              {ModuleEventType::BONUS_GAME_LOAD_REQ, false},
                                              {ModuleEventType::BONUS_GAME_LOADED, true}};
    for (const auto& [event, showsHeader] : steps) {
        sendFromModule(event);
        EXPECT_EQ(header(), showsHeader ? first.get() : nullptr) << event.name();
    }

    // Taken before the tap, because the tap leads to another screen and this handle must watch the
    // one that is left.
    const Weak machine(*game.screen());
    game.tap("btn-lobby");
    game.until(ModuleEventType::LOBBY_LOADED);
    EXPECT_FALSE(machine);
    EXPECT_EQ(header(), first.get());
    EXPECT_FALSE(game.isShown("btn-lobby"));
}

TEST_F(ShellScreens, TwoNetworkErrorsUnderTheSettingsLeaveAWorkingLobbyAfterOneReconnect) {
    game.tap("btn-settings");
    send(NetworkEventType::ERROR);
    // The second error arrives when the first has already been answered, and must not stack a
    // second view on the first.
    send(NetworkEventType::ERROR);
    EXPECT_EQ(game.shown<NetworkLostView>().size(), 1U);
    EXPECT_EQ(game.screen(), nullptr);

    tapWhenGrown("btn-reconnect");
    // The settings were opened before the errors and still lie under the view that has just gone,
    // so they are closed by their own button.
    game.tap("btn-popup-close");
    game.openLobby();
    EXPECT_TRUE(game.shown<SettingsView>().empty());

    game.tap(game.reachTile(4));
    // Fails if pop-ups were still being put on the lobby that the errors took away.
    EXPECT_TRUE(game.node("bkg-download-game").isWithin(*game.screen()));
    tapWhenGrown("btn-popup-close");
    game.tap("btn-settings");
    EXPECT_EQ(game.shown<SettingsView>().size(), 1U);
}

TEST_F(ShellScreens, PopUpsPauseTheModulesWithoutCountingAndLeaveThemTheirOwnPopUps) {
    enterMachine();
    // Drops what opening the lobby and entering the machine left in the trace, so that the list
    // below starts with the first pop-up.
    game.trace().clear();
    for (const Event<>& event : {SettingsEventType::SHOW_SETTINGS_SCREEN, SettingsEventType::SHOW_DOWNLOAD_INFO_SCREEN,
                                 SettingsEventType::HIDE_DOWNLOAD_INFO_SCREEN, FacebookEventType::SHOW_SIGN_OUT_VIEW})
        send(event);
    EXPECT_FALSE(game.shown<FbSignOutView>().at(0)->isWithin(*game.screen()));
    send(FacebookEventType::HIDE_SIGN_OUT_VIEW);
    // Two pauses are answered by a single resume, which comes although the settings were never
    // hidden: a shell that counted its open pop-ups would hold it back.
    EXPECT_THAT(game.trace().types({"ModuleEventType"}),
                ElementsAre("ModuleEventType.GAME_PAUSE_REQ", "ModuleEventType.GAME_PAUSE_REQ",
                            "ModuleEventType.GAME_RESUME_REQ"));

    // The machine now runs on under the settings, and may win.
    EXPECT_TRUE(PopUpManager::show<display::Container>({}).isWithin(*game.screen()));
}

TEST_F(ShellScreens, ABillingFailureAfterTheShopHasClosedStillOffersToReconnect) {
    const Weak lobby(*game.screen());
    send(IAPEventType::ERROR);
    // The error alone leaves the lobby standing; it goes only with the reconnect, after which a
    // new one is opened.
    EXPECT_TRUE(lobby);
    tapWhenGrown("btn-reconnect");
    game.openLobby();
    EXPECT_FALSE(lobby);
}

TEST_F(ShellScreens, TheRatingPromptCountsOnlyReturnsToTheLobby) {
    // One round leaves the game and returns to it, then waits 0.1 seconds for a prompt to appear.
    // The result tells whether it is shown after the last round.
    const auto comeBack = [this](int times) {
        for (; times > 0; --times) {
            game.runtime().setActive(false);
            game.runtime().setActive(true);
            game.wait(0.1);
        }
        return game.isShown("rate-now");
    };
    EXPECT_FALSE(comeBack(1));
    enterMachine();
    // One return in the lobby and three here would make four, yet the prompt comes at the third
    // return made in a lobby: one before the machine and two after it.
    EXPECT_FALSE(comeBack(3));
    send(LoadEventType::LOBBY);
    game.openLobby();
    EXPECT_FALSE(comeBack(1));
    EXPECT_TRUE(comeBack(1));
}

/// A device that runs out of room during a machine's download is no lost connection: the download goes whole, the
/// lobby says what room the machine needs, and the tile offers it again, as when the room was found wanting before
/// the download.
TEST(LobbyDownloads, ADiskThatFillsDuringAMachinesDownloadDropsItAndOffersItAgain) {
    test::Journey game({.size = {480, 320}});
    const int gameId = app::machineModules().begin()->first;
    const auto& downloads = game.injector().get<core::IGameAssetService>();
    game.openLobby();
    const double balance = game.state().balance;
    // Cuts the list of tiles out of the printed tree, so that two moments can be compared as text.
    // Both names must be in the tree, the cover after the list.
    const auto tiles = [&game] {
        const std::string tree = game.tree();
        const std::size_t list = tree.find("RoomManagerView");
        return tree.substr(list, tree.find("obj-lobby-cover") - list);
    };
    const std::string before = tiles();

    // The room is there when the tile is tapped, and gone when the archive comes; the second time it stays.
    bool filled = false;
    game.injector().events().listen(SessionEventType::REQUEST_BACKGROUND_EXECUTION, game.stage(), [&] {
        // The exchange gives back the old value, so the first request fills the disk and later
        // ones leave it alone.
        if (!std::exchange(filled, true))
            game.runtime().setStorageFull(true);
    });
    game.tap(game.reachTile(gameId));
    game.waitUntilShown(lobby::LobbyAssets::GAME_DOWNLOAD_BTN_UP);
    game.wait(0.6);
    game.tap(lobby::LobbyAssets::GAME_DOWNLOAD_BTN_UP);
    // The end is read from the asset service, because this failure sends no download error event
    // that could be waited for.
    game.waitFor("the download to end", [&] { return !downloads.isGameDownloading(gameId); });
    game.waitUntilShown(lobby::LobbyAssets::GAME_DOWNLOAD_ERROR_BKG);
    const std::string name = game.injector().get<core::IAppConfigModel>().fetchGameNameFor(gameId);
    EXPECT_THAT(game.texts(),
                testing::Contains(testing::MatchesRegex(
                    name + " needs [0-9]+ MB free on this device.\nFree up some room and tap it again.")));
    game.runtime().setStorageFull(false);
    game.tap("btn-ok");
    game.wait(0.6);

    // A count of one shows that the lobby from the beginning is still there, and was not loaded
    // again to recover.
    EXPECT_EQ(game.trace().count(ModuleEventType::LOBBY_LOADED), 1U);
    EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 0U);
    EXPECT_EQ(game.trace().count(ModuleEventType::GAME_ASSETS_DOWNLOAD_ERROR), 0U);
    EXPECT_THAT(game.consoleLines, testing::Contains("[Korvana Rovuv] Disk Space Not available"));
    EXPECT_EQ(tiles(), before);
    EXPECT_FALSE(downloads.isGamePresentLocally(gameId));
    const std::string folder = game.injector().get<core::GamesLocalURLConfigModel>().getBaseDirUrlFor(gameId);
    EXPECT_FALSE(runtime::exists(folder));

    // Opens the same machine by a second download, which now has its room, and finds that the
    // failed one cost no coins.
    game.open(gameId);
    EXPECT_EQ(game.state().balance, balance);
}

} // namespace
} // namespace korvana::shell

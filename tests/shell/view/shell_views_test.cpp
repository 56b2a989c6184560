/*
 * Plays the lobby through a Journey: taps named buttons or dispatches shell events, then checks
 * which views, images and texts are shown and which event payloads were traced. The fixture opens
 * the lobby before the body of each test, and googletest builds a new fixture for each one. Views
 * with a button are reached by tapping it; the setup and level views are added to the screen by
 * hand and driven by events.
 */
#include "core/view/kv_asset_manager.h"
#include "platform/runtime/sound.h"
#include "shell/events/account_events.h"
#include "shell/events/load_events.h"
#include "shell/view/level_views.h"
#include "shell/view/shop_view.h"
#include "shell/view/start_screens.h"
#include "tests/support/journey/journey.h"

#include <gmock/gmock.h>

namespace korvana::shell {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct ShellViews : testing::Test {
    ShellViews() { game.openLobby(); }
    EventDispatcher& events() { return game.injector().events(); }

    /// Taps a button that opens a pop-up, and lets that grow to its size.
    void open(std::string_view button) {
        game.tap(button);
        game.wait(1);
    }

    test::Journey game;
};

TEST_F(ShellViews, TheShopBuysTheChosenRowAndForgetsTheChoiceWhenItCloses) {
    open("btn-buy-coins");
    game.tap("package5");
    open("btn-popup-buy-coins");
    open("sandbox-buy");
    EXPECT_TRUE(game.shown<BusyWheel>().size() <= 1) << "only the pre-loader's wheel is left";
    game.tap("btn-close-coin-package");
    EXPECT_THAT(game.texts("balance"), ElementsAre("85,000"));

    open("btn-buy-coins");
    open("btn-popup-buy-coins");
    // The first purchase carries "5" from the tapped row. The second is made without tapping a row
    // and carries "2", so the earlier choice did not outlive the closed shop.
    EXPECT_THAT(game.trace().payloads(IAPBuyEventType::BEGIN), ElementsAre("5", "2"));
}

TEST_F(ShellViews, AShopWhoseBillingCannotStartCanBeClosed) {
    // The store answers in a later turn, so this failure is the first thing that the shop hears.
    EventDispatcher& shell = events();
    Owner test;
    shell.listen(IAPEventType::SHOW, test, [&] { shell.dispatch(IAPLoadEventType::FAILED); });
    shell.dispatch(IAPEventType::SHOW);

    // Checked before time passes: by the end of the dispatch the shop has to offer closing and no
    // longer buying.
    EXPECT_FALSE(game.isShown("btn-popup-buy-coins"));
    EXPECT_TRUE(game.isShown("btn-close-coin-package"));
    // This pop-up did not come through open(), so the time that it needs to grow is given here,
    // before the tap.
    game.wait(1);
    game.tap("btn-close-coin-package");
    EXPECT_TRUE(game.shown<IAPView>().empty());
}

TEST_F(ShellViews, TheSoundSwitchShowsTheSettingAndTheInformationTurnsItsPages) {
    open("btn-settings");
    // The button names the present setting, not the one it leads to: tapping "soundon" mutes, and
    // tapping "soundoff" brings the volume back to 1.
    game.tap("btn-settings-soundon");
    EXPECT_EQ(runtime::masterVolume(), 0);
    game.tap("btn-settings-soundoff");
    EXPECT_EQ(runtime::masterVolume(), 1);

    game.tap("btn-settings-info");
    game.tap("btn-download-info-next-up");
    game.tap("btn-download-info-next-up");
    EXPECT_TRUE(game.isShown("bkg-remove-info-03"));
    game.tap("btn-popup-close");
    EXPECT_FALSE(game.isShown("bkg-remove-info-03"));
    EXPECT_TRUE(game.isShown("bkg-settings"));
}

TEST_F(ShellViews, TheSetupScreenShowsEitherItsProgressOrAnError) {
    using Download = BasicAssetsDownloadEventType;
    game.screen()->add<InitialSetupView>().name = "setup";

    events().dispatch(Download::DISK_SPACE_NOT_AVAIL);
    EXPECT_THAT(game.texts("setup"), ElementsAre("Storage almost full. Please free up some space and try again... "));
    events().dispatch(Download::START);
    // Just below 1 the screen still counts as preparing; only a progress of 1 turns the text to
    // "Done".
    events().dispatch(Download::PROGRESS, 0.999);
    EXPECT_THAT(game.texts("setup"), ElementsAre("Preparing app for first time usage..."));
    EXPECT_FALSE(game.isShown("btn-try-again"));
    events().dispatch(Download::PROGRESS, 1);
    EXPECT_THAT(game.texts("setup"), ElementsAre("Done"));
    events().dispatch(Download::ERROR);
    EXPECT_THAT(game.texts("setup"), ElementsAre("Internet connection lost. Please try again... "));
}

TEST_F(ShellViews, TheLevelViewsWorkThoughNothingOpensThem) {
    EXPECT_TRUE(game.shown<XPView>().empty());
    const auto& label = game.screen()->add<LevelLabel>(0, 0);
    game.screen()->add<XPView>(0, 0).name = "xp";
    events().dispatch(LevelEventType::CHECK_LEVEL_UP);
    EXPECT_EQ(label.text(), game.trace().payloads(LevelEventType::UPDATE).front());
    // The text groups thousands and is made of xp and nextLevelUpXP: 1500 of 3000 reads
    // "1,500/3,000".
    events().dispatch(XPEventType::UPDATE, {.normalizedXP = 50, .xp = 1500, .nextLevelUpXP = 3000});
    EXPECT_THAT(game.texts("xp"), ElementsAre("1,500/3,000"));

    events().dispatch(LevelEventType::LEVEL_UP, 7);
    EXPECT_THAT(game.texts(), Contains("7"));
    // The unlock check that follows may announce a machine, whose picture comes from that machine's store.
    core::KVAssetManager::instance().addTexture("BKG_GAME_UNLOCK", shellTexture("bkg-main-preloader"));
    game.tap("btn-ok");
    EXPECT_TRUE(game.shown<LevelUpView>().empty());
    EXPECT_EQ(game.trace().count(UnlockEventType::CHECK), 1);

    events().dispatch(UnlockEventType::GAME_UNLOCKED, 0);
    game.shown<NewGameUnlockedView>().front()->moveTo(0, -200);
    game.tap("btn-lobby");
    EXPECT_TRUE(game.shown<NewGameUnlockedView>().empty());
}

} // namespace
} // namespace korvana::shell

/*
 * Plays one machine inside the running application, by taps, drags and direct events, and checks
 * what the player sees, what is drawn, what sounds and what is stored. A test usually fixes the
 * result of a spin first, starts it, runs until a named event and then compares the labels, the
 * trace of events and the recorded balance. The shared fixture supplies the journey and the small
 * steps that many tests repeat, and a frame recorder adds real drawing for tests about pictures.
 * Later tests damage the installed files or end the application in the middle of a spin, then go
 * on with the same data. Order matters throughout: results are queued before the tap that uses
 * them, and traces are cleared just before the part under test.
 */
#include "app/application.h"
#include "app/main_entry.h"
#include "core/events/module_events.h"
#include "games/common/rules/pay_table.h"
#include "games/common/view/balance_pop_ups.h"
#include "games/common/view/win_pop_ups.h"
#include "games/kit/machine_view.h"
#include "games/kit/view/parts.h"
#include "platform/base/work_log.h"
#include "platform/display/engine.h"
#include "platform/display/inspect.h"
#include "platform/display/text_field.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/zip.h"
#include "shell/events/load_events.h"
#include "shell/view/shell_assets.h"
#include "shell/view/shop_view.h"
#include "tests/support/machine/machine_journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>

namespace korvana::test {
namespace {

using namespace games;
using core::ModuleEventType;
using shell::ShellAssets;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// What all machines share is tried on one.
struct Kit : testing::Test {
    // Googletest builds the fixture anew for each test, so no balance, bet or trace passes from
    // one test to the next.
    MachineJourney game{"pirates"};

    // The texts as drawn, in the order lines, bet per line, total bet, win. The third is the
    // product of the first two: 20 lines at 2 make 40.
    std::vector<std::string> footer() {
        return {game.label("LinesLabel"), game.label("BetLabel"), game.label("TotalBetLabel"), game.label("WinLabel")};
    }
    // Counted from the trace, so clearing the trace also sets this count back to zero.
    std::size_t spins() { return game.trace().count(SpinEventType::REQUEST); }

    // Time has to pass before the tap, because the button belongs to a view that the step before
    // has only just asked for.
    void tapOnceOpen(std::string_view button) {
        game.wait(1);
        game.tap(button);
    }

    /// As a release unpacked before its list held digests: a file whose damage keeps it whole as a file, such as data
    /// that reads but cannot be played, is found only as the machine loads.
    static void leaveWithoutList() {
        // Matches by file name at any depth, so callers need not know in which folder the machine
        // was unpacked.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(runtime::resolve("app-storage:/games/")))
            if (entry.path().filename() == runtime::unpackedList)
                std::filesystem::remove(entry.path());
    }

    /// In the lobby, the pop-up that says that the machine's files were damaged, closed by its button.
    void tellsOfTheDamage() {
        // The pop-up has to be closed as well as read, since the callers go on to tap the
        // machine's tile in the lobby.
        EXPECT_TRUE(game.showsText("Pirate's Cove is damaged on this device.\nTap it to download it again."));
        tapOnceOpen("btn-ok");
    }
};

// Both counters wrap. Lines go from 20 up to 1, giving 1 x 2 = 2. Two steps down lead through 20
// to 19, and with the bet down from 2 to 1 the total is 19 x 1 = 19.
TEST_F(Kit, TheFooterFollowsBetAndLinesRoundTheirEnds) {
    EXPECT_THAT(footer(), ElementsAre("20", "2", "40", "0"));
    game.tap("LinesIncrementButton");
    EXPECT_THAT(footer(), ElementsAre("1", "2", "2", "0"));
    game.tap("LinesDecrementButton");
    game.tap("LinesDecrementButton");
    game.tap("BetDecrementButton");
    EXPECT_THAT(footer(), ElementsAre("19", "1", "19", "0"));
    game.tap("BetDecrementButton");
    // One step below a bet of 1 wraps to the highest bet. A comma means a total of at least 1,000,
    // which on 19 lines takes a bet of 53 or more, so the exact top bet is left open.
    EXPECT_THAT(game.label("TotalBetLabel"), testing::HasSubstr(","));

    // Neither the 19 lines nor the wrapped bet may survive the reopening.
    game.open(game.machine.gameId);
    EXPECT_THAT(footer(), ElementsAre("20", "1", "20", "0")) << "a new visit starts afresh";
}

TEST_F(Kit, ASwipeSpinsAndNothingStakesAgainWhileTheReelsTurn) {
    const Point reels = game.stage().center();
    // The losing result is queued before the first swipe, so that no win changes the footer or the
    // balance checked below.
    game.queuePaid(game.findSpin(game.loses));
    // The first drag starts the spin. The second falls while the reels turn and must not make
    // another request.
    for (int swipe = 0; swipe < 2; ++swipe)
        game.drag(reels, reels + Point{0, 60});
    // Each of these would leave a mark if it were obeyed: a second request, a changed bet in the
    // footer, or an open pay table.
    for (const char* button : {"SpinButton", "MaxBetButton", "BetIncrementButton", "PayTableButton"})
        game.tap(button);
    game.finishSpin();

    EXPECT_EQ(spins(), 1U);
    EXPECT_THAT(footer(), ElementsAre("20", "2", "40", "0"));
    EXPECT_THAT(game.choices(), IsEmpty());
    game.expectAccountsAgree();
}

TEST_F(Kit, MaxBetWarnsOnceWithItsFirstAmountAndThenSpins) {
    game.setCoins(2500);
    const std::string warning = "You are about to bet 2,000 Coins.\nClick again to spin.";

    game.tap("MaxBetButton");
    // Tapped between warning and confirmation to show that the warning stays up and keeps the
    // amount it was first given.
    game.tap("BetDecrementButton");
    EXPECT_TRUE(game.showsText(warning));
    EXPECT_EQ(spins(), 0U);

    game.tap("MaxBetButton");
    EXPECT_FALSE(game.showsText(warning));
    // 2,500 less the announced 2,000 leaves 500, so the confirmed spin stakes the amount of the
    // warning, whatever the tap in between asked for.
    EXPECT_EQ(game.state().balance, 500);
}

TEST_F(Kit, TheBalancePopUpsLeadToTheShopOrToALowerBet) {
    // The total bet is 40 here, so both balances are too small for a spin: 0 brings up the view
    // for an empty balance, 30 the one for a low balance.
    for (const double balance : {0.0, 30.0}) {
        game.setCoins(balance);
        game.tap("SpinButton");
        game.wait(1);
        // The comparison turns into 1 or 0, so in each round exactly one of the two views is
        // expected and the other must be absent.
        EXPECT_THAT(game.shown<ZeroBalanceView>(), SizeIs(balance == 0));
        EXPECT_THAT(game.shown<LowBalanceView>(), SizeIs(balance > 0));
        game.tap("btn-popup-buy-coins-up");
        // The shop's close button stands for the shop being open. By then the balance pop-up must
        // have gone, or it would lie in wait beneath the shop.
        game.waitUntilShown(ShellAssets::IAP_BTN_DIALOG_CLOSE_UP);
        EXPECT_THAT(game.shown<BalancePopUp>(), IsEmpty());
        tapOnceOpen(ShellAssets::IAP_BTN_DIALOG_CLOSE_UP);
    }
    EXPECT_EQ(spins(), 0U);

    // The balance is still 30 from the last round. Closing the pop-up, instead of buying, lowers
    // the bet and spins, so the total bet sent must fit into 30.
    game.tap("SpinButton");
    tapOnceOpen("btn-popup-close-up");
    EXPECT_EQ(spins(), 1U);
    EXPECT_LE(game.lastNumber(BetEventType::TOTAL_BET), 30);
}

TEST_F(Kit, ANewSpinTakesTheBigWinAway) {
    // At least three times the stake brings the great win view. Spins with a feature are left out,
    // as they would put other steps before it.
    game.spin(game.findSpin([](const Spin& spin) { return spin.stakes() >= 3 && !spin.hasFeature(); }));
    game.playUntil(BigMegaWinEventType::SHOW);
    ASSERT_THAT(game.shown<GreatWinView>(), SizeIs(1));

    // Queued ahead of the button's event, because that event starts the next spin at once.
    game.queuePaid(game.findSpin(game.loses));
    // The event goes straight to the button rather than through a tap on the screen, so it does
    // not matter what lies over the button at that moment.
    Turn::run([&] { game.node("SpinButton").events().dispatch(display::Button::TRIGGERED, nullptr); });
    EXPECT_THAT(game.shown<GreatWinView>(), IsEmpty());
    game.finishSpin();
    game.expectAccountsAgree();
}

/// Draws every frame, as the game's own loop does, and keeps what the game's thread decodes and uploads.
struct DrawnFrames {
    // The frame callback keeps a reference to the journey, so the journey must be declared before
    // this object and outlive it.
    explicit DrawnFrames(Journey& game) {
        loadsTheGraphicsDriver();
        runtime::everyFrame(drawing,
                            [&game](double) { game.application().main().engine().draw(game.application().window()); });
        game.wait(0.5);
        // Installed only after the first frames have been drawn, so that the work of starting to
        // draw is not recorded.
        WorkLog::setListener([this](std::string_view what, double) {
            if (what.starts_with("decoding") || what.starts_with("uploading "))
                work.emplace_back(what);
        });
    }
    // The listener holds the address of this object. A copy would not be the one that is listened
    // to, yet its destructor would switch the listening off.
    DrawnFrames(const DrawnFrames&) = delete;
    DrawnFrames& operator=(const DrawnFrames&) = delete;
    // Puts an empty listener in place of the one that captured this object, which would otherwise
    // write into a destroyed list.
    ~DrawnFrames() { WorkLog::setListener({}); }

    std::vector<std::string> work;
    Owner drawing;
};

// Tells decoding from uploading in the recorded work. Uploads are expected in these tests, while
// decoding on the game's thread is what they rule out.
const auto decodes = [](std::string_view what) { return what.starts_with("decoding"); };

TEST_F(Kit, TheSharedArtOfAWinIsDecodedWhileTheReelsSpinAndNoFrameOfItsShowingDecodes) {
    DrawnFrames frames(game);
    // The wishes keep the cases apart: 3 to below 7 stakes is a big win, 7 or more a mega win.
    // Five of a kind is excluded from both because it brings a pop-up of its own.
    const struct {
        const char* what;
        MachineJourney::Wish wish;
        const EventType& shows;
        const char* firstPicture;
    } wins[] = {
        {"a big win",
         [](const Spin& spin) {
             return spin.stakes() >= 3 && spin.stakes() < 7 && !spin.hasFeature() && !spin.hasFiveOfAKind();
         },
         WinEventType::BIG_WIN, "bkg-big-win-set-01-frame-001"},
        {"a mega win",
         [](const Spin& spin) { return spin.stakes() >= 7 && !spin.hasFeature() && !spin.hasFiveOfAKind(); },
         WinEventType::MEGA_WIN, "bkg-mega-win-set-01-frame-001"},
        {"five of a kind", [](const Spin& spin) { return spin.hasFiveOfAKind() && !spin.hasFeature(); },
         WinEventType::FIVE_OF_A_KIND, "bkg-popup-5-in-a-row"},
    };
    for (const auto& win : wins) {
        SCOPED_TRACE(win.what);
        // Cleared before the spin, not after it, since the upload looked for may happen while the
        // reels still turn.
        frames.work.clear();
        game.spin(game.findSpin(win.wish));
        game.until(win.shows);
        // Runs on past the event, so that the frames in which the pop-up is showing are covered by
        // the check too.
        game.wait(2);
        EXPECT_THAT(frames.work, testing::Contains(std::string("uploading ") + win.firstPicture)) << "made ready ahead";
        EXPECT_THAT(frames.work, testing::Not(testing::Contains(testing::Truly(decodes))));
        game.finishSpin();
    }
    // The counterpart to the wins: pictures are made ready only when the result calls for them, so
    // a losing spin must record no decoding and no upload.
    frames.work.clear();
    game.spin(game.findSpin(MachineJourney::loses));
    game.finishSpin();
    EXPECT_THAT(frames.work, testing::IsEmpty()) << "a spin that shows no pop-up makes nothing ready";
    game.expectAccountsAgree();
}

TEST_F(Kit, AGreatWinsFirstDrawnFrameCountsFromZero) {
    // This test captures single frames itself instead of using the frame recorder, so it has to
    // load the driver on its own.
    loadsTheGraphicsDriver();
    display::Engine& engine = game.application().main().engine();
    runtime::Window& window = game.application().window();
    const struct {
        MachineJourney::Wish wish;
        const EventType& shows;
        const char* firstPicture;
    } wins[] = {
        {[](const Spin& spin) {
             return spin.stakes() >= 3 && spin.stakes() < 7 && !spin.hasFeature() && !spin.hasFiveOfAKind();
         },
         WinEventType::BIG_WIN, "bkg-big-win-set-01-frame-001"},
        {[](const Spin& spin) { return spin.stakes() >= 7 && !spin.hasFeature() && !spin.hasFiveOfAKind(); },
         WinEventType::MEGA_WIN, "bkg-mega-win-set-01-frame-001"},
    };
    for (const auto& win : wins) {
        SCOPED_TRACE(win.firstPicture);
        game.spin(game.findSpin(win.wish));
        game.until(win.shows);
        // Taken straight after the event, before time moves on, so that it is the first frame with
        // the pop-up in it.
        const display::Bitmap first = engine.capture(window);
        display::DisplayObject* const clip = game.find(win.firstPicture);
        ASSERT_NE(clip, nullptr);
        display::TextField* amount = nullptr;
        // Keeps the first text field among the shown nodes beside the clip. Once one is found, the
        // later nodes are passed over.
        for (display::DisplayObject* const node : display::shownNodes(*clip->parent()))
            amount = amount ? amount : dynamic_cast<display::TextField*>(node);
        ASSERT_NE(amount, nullptr);
        // The same frame, with the count at zero.
        amount->setText("0");
        // No time passes between the two captures, so the text is the one thing that was changed
        // between them. If the count had already begun, say at 12, its digits would differ from
        // those of 0.
        const display::Bitmap zero = engine.capture(window);
        const display::Rect box = amount->localBounds();
        // The field's box is in its own coordinates, while the captures are in frame pixels, so
        // both corners go through the stage to the frame.
        const display::Point from = engine.stageToFrame(amount->localToGlobal({box.x, box.y}));
        const display::Point to = engine.stageToFrame(amount->localToGlobal({box.right(), box.bottom()}));
        int differing = 0;
        // The corners are cut down to whole pixels and kept within the frame, so that no colour is
        // read from outside the picture.
        for (int y = std::max(0, static_cast<int>(from.y)); y < std::min(first.height, static_cast<int>(to.y)); ++y)
            for (int x = std::max(0, static_cast<int>(from.x)); x < std::min(first.width, static_cast<int>(to.x)); ++x)
                differing += first.colorAt(x, y) != zero.colorAt(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "pixels of the amount that are not those of 0";
        game.finishSpin();
    }
}

TEST_F(Kit, AGreatWinThatAMiniGameMakesIsReadyWhenTheMachineComesBack) {
    DrawnFrames frames(game);
    game.spin(game.findSpin(MachineJourney::winsOnlyBonus));
    game.until(ModuleEventType::BONUS_GAME_LOADED);
    // Emptied once the mini-game has loaded, so that the upload found below belongs to the way
    // back to the machine and not to the way out.
    frames.work.clear();
    // The mini-game ends with ten total bets won, which makes the spin's win a mega win.
    Turn::run([&] { game.injector().bus().dispatch(ModuleEventType::BONUS_GAME_COMPLETED, 10 * game.totalBet()); });
    // With 20 lines at 2, the ten total bets are 400 coins. Ten stakes lie above the limit of 7,
    // hence the mega win.
    game.until(WinEventType::MEGA_WIN);
    game.wait(2);
    EXPECT_THAT(frames.work, testing::Contains("uploading bkg-mega-win-set-01-frame-001"));
    EXPECT_THAT(frames.work, testing::Not(testing::Contains(testing::Truly(decodes))));
}

TEST_F(Kit, EveryPageThatTheMachineDrawsInPlayIsOnTheGpuOnceItIsPlayable) {
    DrawnFrames frames(game);
    // This visit's loads have a GPU to fill, as the game's own have.
    game.open(game.machine.gameId);
    // Text rasterises the glyphs that it meets for the first time, a few at a time.
    const auto pictures = [&] {
        // Hands over the list and empties it in one step, so each call reports only what was
        // uploaded since the call before.
        std::vector<std::string> uploaded = std::exchange(frames.work, {});
        std::erase(uploaded, "uploading glyphs");
        return uploaded;
    };
    // Called for its side effect: the uploads of the load itself are expected, and are dropped
    // here.
    pictures();
    // Pays something but stays below the 3 stakes of a big win, so that the lines are shown
    // without any great win's art, which is uploaded only when needed.
    const MachineJourney::Wish smallWin = [](const Spin& spin) {
        return spin.pay > 0 && spin.stakes() < 3 && !spin.hasFeature() && !spin.hasFiveOfAKind();
    };
    // The first entry is converted by hand because all entries of the braced list must have the
    // same type for the loop to deduce it.
    for (const MachineJourney::Wish& wish : {MachineJourney::Wish(MachineJourney::loses), smallWin}) {
        game.spin(game.findSpin(wish));
        game.finishSpin();
    }
    EXPECT_THAT(pictures(), IsEmpty());

    // The machine loads again after its mini-game, and is as ready once it is back.
    game.spin(game.findSpin(MachineJourney::winsOnlyBonus));
    game.playUntil(ModuleEventType::GAME_LOADED);
    // Drops the uploads of the second load, so that the last check sees only those made during
    // play.
    pictures();
    game.finishSpin();
    game.spin(game.findSpin(smallWin));
    game.finishSpin();
    EXPECT_THAT(pictures(), IsEmpty());
}

TEST(Screens, TheLobbyAndAMachinesLoadingScreenShowPicturesDecodedAhead) {
    Journey game;
    DrawnFrames frames(game);
    const int gameId = findMachine("pirates")->gameId;
    // The first visit downloads the machine, whose pop-up shows on a tap, as other pop-ups do.
    game.open(gameId);
    // What the first visit recorded is thrown away. The pictures checked below must come from
    // trips to a machine that is already installed.
    frames.work.clear();
    // Two round trips show both screens when they are reached for a second time as well.
    for (int trip = 0; trip < 2; ++trip) {
        game.openLobby();
        game.open(gameId);
    }
    EXPECT_THAT(frames.work, testing::Contains("uploading bkg-lobby"));
    EXPECT_THAT(frames.work, testing::Contains("uploading bkg-pld-pirates")) << "made ready on each tap";
    EXPECT_THAT(frames.work, testing::Not(testing::Contains(testing::Truly(decodes))));
}

TEST_F(Kit, EachWinSoundCutsOffTheOneBefore) {
    std::vector<std::string> music;
    const Owner listening;
    runtime::events().listen(runtime::RuntimeEventType::SOUND_STARTED, listening, [&](const std::string& name) {
        // Music and voices count as one group, in which each new sound replaces the one before.
        // Button clicks and other sounds may overlap them and are ignored.
        const auto isMusic = [](const std::string& sound) {
            return sound.starts_with("music-") || sound.starts_with("vo-");
        };
        if (!isMusic(name))
            return;
        music.push_back(name);
        // Checked at the very start of each sound, when the one before must already have stopped.
        // A look at the end of the spin would miss a short overlap.
        EXPECT_LE(std::ranges::count_if(runtime::playingSounds(), isMusic), 1) << name;
    });

    // Five of a kind at 7 stakes or more runs through the longest chain: the win, the combo, the
    // mega win and its voice.
    game.spin(game.findSpin(
        [](const Spin& spin) { return spin.hasFiveOfAKind() && spin.stakes() >= 7 && !spin.hasFeature(); }));
    game.finishSpin();
    game.spin(game.findSpin(game.loses));

    // For the voice only the beginning of the name is fixed. The last entry comes from the losing
    // spin, which adds its spin music and nothing after it.
    EXPECT_THAT(music, ElementsAre("music-spin", "music-win", "music-5x-combo", "music-mega-win",
                                   testing::StartsWith("vo-mwin-"), "music-spin"));
    EXPECT_THAT(runtime::playingSounds(), testing::Not(testing::Contains("music-spin")));
}

TEST_F(Kit, ButtonsSoundByWhatTheyChangeAndOnlyTheStartAndBackOfThePopUps) {
    std::vector<std::string> clicks;
    const Owner listening;
    runtime::events().listen(runtime::RuntimeEventType::SOUND_STARTED, listening, [&](const std::string& name) {
        if (name.starts_with("btn-"))
            clicks.push_back(name);
    });

    // Start plays its own sound; the summary's OK plays none. The free spins lose, so that no bonus game sounds.
    const Spin trigger = game.findSpin(game.winsOnlyFreeSpins);
    game.spin(trigger);
    // The same losing result is queued once for each free spin that the trigger grants. With
    // fewer, the remaining free spins would not be fixed.
    game.queueFree(game.findFreeSpin(game.loses), trigger.freeSpins);
    game.finishSpin();
    EXPECT_THAT(clicks, ElementsAre("btn-scatter-start"));
    clicks.clear();

    // A wrap is told by the value that results: lines up from the most is a decrease.
    game.tap("BetIncrementButton");
    game.tap("BetDecrementButton");
    game.tap("LinesIncrementButton");
    game.tap("PayTableButton");
    game.tap("btn-paytable-next-up");
    game.tap("btn-paytable-next-up");
    game.tap("btn-paytable-back");
    game.tap("MaxBetButton");
    // The third click is the wrap of the lines from 20 to 1. Two taps on the next page give a
    // single navigation sound, and the maximum bet has a sound of its own, distinct from that of
    // the bet button.
    EXPECT_THAT(clicks, ElementsAre("btn-incr", "btn-decr", "btn-decr", "btn-paytable", "btn-paytable-navigate",
                                    "btn-paytable-back", "btn-increment"));
}

TEST_F(Kit, APopUpThatOpensWhileTheShellHoldsThePopUpRootCanBeClosed) {
    game.tap(ShellAssets::SETTINGS_BTN_UP);
    // Called directly, since the open settings cover the machine's own button. The cast to a
    // reference throws if the current screen is not a machine, which fails the test at once.
    Turn::run([&] { dynamic_cast<kit::MachineView&>(*game.screen()).showPayTable(); });
    tapOnceOpen(ShellAssets::SETTINGS_CLOSE_UP);

    // The pay table was opened beneath the settings and has to answer to its own button once they
    // are gone.
    game.tap("btn-paytable-back");
    EXPECT_FALSE(game.isShown("btn-paytable-back"));
}

TEST_F(Kit, TheSettingsHoldASpinsResultBackUntilTheyClose) {
    game.queuePaid(game.findSpin([](const Spin& spin) { return spin.pay > 0 && !spin.hasFeature(); }));
    game.tap("SpinButton");
    game.tap(ShellAssets::SETTINGS_BTN_UP);
    // Long enough for a spin to end if nothing held it, so a missing stop event shows the hold and
    // not merely a slow reel.
    game.wait(10);
    EXPECT_EQ(game.trace().count(SpinEventType::STOP), 0U);

    game.tap(ShellAssets::SETTINGS_CLOSE_UP);
    game.finishSpin();
    game.expectAccountsAgree();
}

TEST_F(Kit, AMachineThatWasLeftAnswersNothingOnTheBus) {
    // Leaves in the middle of a spin, when the machine has the most still to come: turning reels,
    // playing music and an outstanding result.
    game.tap("SpinButton");
    game.openLobby();
    // Cleared after the lobby has opened, so that whatever is traced from here on is an answer
    // from a machine that should be gone.
    game.trace().clear();
    Turn::run([&] {
        game.injector().bus().dispatch(ModuleEventType::GAME_PAUSE_REQ);
        game.injector().bus().dispatch(ModuleEventType::BONUS_GAME_COMPLETED, 5);
    });
    game.wait(10);

    EXPECT_THAT(game.trace().types({"Spin", "Game", "Asset", "Bonus", "Win"}), IsEmpty());
    EXPECT_THAT(runtime::playingSounds(), testing::Not(testing::Contains("music-spin")));
}

TEST_F(Kit, ANetworkErrorDuringTheLoadLeavesTheStoreEmpty) {
    game.openLobby();
    game.trace().clear();
    // The network goes in the turn in which the machine's screen comes and starts its load.
    const Owner losing;
    game.injector().events().listen(shell::LoadEventType::GAME_INSTANCE_FETCHED, losing,
                                    [&](const shell::ScreenFactory&) {
                                        // Makes sure that the load is already under way when the
                                        // network goes. Otherwise the test would show only a load
                                        // that never began.
                                        ASSERT_EQ(game.trace().count(AssetsEventType::LOAD_REQ), 1U);
                                        game.loseNetwork();
                                    });
    Turn::run([&] { game.injector().bus().dispatch(ModuleEventType::LOAD_GAME_REQ, game.machine.gameId); });
    game.wait(2);
    // Asserted again because a failed assertion inside the listener leaves just the listener, not
    // the test. It also shows that the load was not requested a second time.
    ASSERT_EQ(game.trace().count(AssetsEventType::LOAD_REQ), 1U);

    EXPECT_EQ(game.trace().count(AssetsEventType::LOAD_COMPLETED), 0U);
    // One texture of the machine stands for the store: nothing of a load that was broken off may
    // stay behind in it.
    EXPECT_FALSE(kit::assets().hasTexture("bkg-board"));
}

TEST_F(Kit, GameDataThatCannotBePlayedIsLoggedAndTheMachineOfferedAgain) {
    // Takes the data by value and adds a payout for zero symbols to the bonus symbol's entry. The
    // result still parses as JSON, so only a check of its meaning can refuse it.
    const auto paysForNoSymbol = [](nlohmann::json data) {
        for (nlohmann::json& entry : data["payTable"])
            if (entry["id"] == DataConstants::BONUS_ID)
                entry["payout"]["0"] = 1;
        return data.dump();
    };
    const struct {
        std::function<std::string(nlohmann::json)> spoil;
        const char* reason;
    } cases[] = {{[](const nlohmann::json&) { return R"({"reelsCount": 5})"; }, R"("rowsCount" is missing)"},
                 {paysForNoSymbol, R"("payTable" pays for 0 of symbol 2, and a count is at least 1)"}};

    game.openLobby();
    const std::string logFile = "app-storage:/KORVANA_ZIRUZ_LOG";
    for (const auto& [spoil, reason] : cases) {
        // Looked up afresh in each round, since the round before ended with the machine removed
        // and downloaded again.
        const std::filesystem::path file = findFile(runtime::resolve("app-storage:/games/"), [](const auto& path) {
            return path.filename() == "gamedata.json";
        });
        ASSERT_FALSE(file.empty());
        // The file is read and parsed before it is written over, because the arguments are
        // evaluated before the call. The list goes next: with it, the tap would find the damage
        // and the data would never reach the loader.
        spoilKeepingSize(file, spoil(nlohmann::json::parse(std::ifstream(file))));
        leaveWithoutList();

        game.trace().clear();
        game.tap(game.reachTile(game.machine.gameId));
        // Two waits in this order: the machine first refuses its data, and then the lobby comes
        // back, where the pop-up and the tile can be tapped.
        game.until(GameEventType::DATA_REJECTED);
        game.until(ModuleEventType::LOBBY_LOADED);
        EXPECT_THAT(runtime::readFile(logFile), testing::HasSubstr(reason));
        EXPECT_EQ(spins(), 0U);
        EXPECT_TRUE(game.isShown(ShellAssets::SETTINGS_BTN_UP));
        tellsOfTheDamage();

        // The first tap on the tile after the damage only brings up the offer to download. Playing
        // takes the download and then another opening.
        game.tap(game.reachTile(game.machine.gameId));
        ASSERT_TRUE(game.isShown("btn-download")) << reason;
        game.tap("btn-download");
        game.until(ModuleEventType::GAME_ASSETS_DOWNLOAD_COMPLETED);
    }
    game.open(game.machine.gameId);
    game.run("play 1");
    EXPECT_EQ(spins(), 1U);
}

TEST_F(Kit, AMachineWithADamagedPictureIsForgottenAndCanBeDownloadedAgain) {
    game.openLobby();
    const std::filesystem::path garbled = findFile(runtime::resolve("app-storage:/games/"), atlasIn("/main-game/"));
    // Stops here if no atlas was found, as the steps below would otherwise work on an empty path.
    ASSERT_FALSE(garbled.empty());
    spoilKeepingSize(garbled, garbledPicture);
    leaveWithoutList();

    const Point tile = game.reachTile(game.machine.gameId);
    game.tap(tile);
    game.until(GameEventType::DATA_REJECTED);
    game.until(ModuleEventType::LOBBY_LOADED);
    // The reported problem has to name the damaged picture, and there must be exactly one.
    EXPECT_THAT(game.takeProblems(), ElementsAre(testing::HasSubstr(garbled.stem().string())));
    EXPECT_FALSE(std::filesystem::exists(garbled));
    tellsOfTheDamage();

    game.tap(game.reachTile(game.machine.gameId));
    ASSERT_TRUE(game.isShown("btn-download")) << "the tile asks to download the machine again";
    game.tap("btn-download");
    game.until(ModuleEventType::GAME_ASSETS_DOWNLOAD_COMPLETED);
    game.open(game.machine.gameId);
    game.run("play 1");
    EXPECT_EQ(spins(), 1U);
    // The trace was never cleared in this test, so a count of 1 covers both visits: the damaged
    // one was refused and the downloaded one was not.
    EXPECT_EQ(game.trace().count(GameEventType::DATA_REJECTED), 1U);
}

/// The list that the unpacking kept finds the loss before the machine opens, its bonus game's files too, so that no
/// stake is paid on a screen that cannot play; so does the check of a folder that an earlier release left without one.
TEST_F(Kit, AMachineThatLostAFileOrHasOneCutShortIsOfferedAgainAndTheTapSaysSo) {
    // Builds a matcher for a file of this name below a bonus folder. The generic form of the path
    // has forward slashes on every platform, so the search for the folder works alike everywhere.
    const auto bonusFile = [](const char* name) {
        return [name](const std::filesystem::path& path) {
            return path.filename() == name && path.generic_string().find("/bonus/") != std::string::npos;
        };
    };
    const auto remove = [](const std::filesystem::path& file) { std::filesystem::remove(file); };
    const struct {
        const char* damage;
        std::function<bool(const std::filesystem::path&)> isIt;
        std::function<void(const std::filesystem::path&)> spoil;
    } cases[] = {
        {"the machine's atlas removed", atlasIn("/main-game/"), remove},
        {"the bonus game's atlas removed", atlasIn("/bonus/"), remove},
        {"the bonus game's rules cut short", bonusFile("gameplay.json"),
         [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }},
        {"the bonus game's rules written over at their size", bonusFile("gameplay.json"),
         [](const auto& file) {
             // As long as the file it replaces, so the size gives nothing away and only the
             // content can.
             const std::string same(std::filesystem::file_size(file), 'x');
             std::ofstream(file) << same;
         }},
        {"without its list, the machine's atlas removed", atlasIn("/main-game/"),
         [&](const auto& file) {
             // With the list gone first, the loss has to be found by looking at the folder itself.
             // The picture and the description of the same name are both taken away.
             leaveWithoutList();
             remove(file);
             remove(std::filesystem::path(file).replace_extension(".xml"));
         }},
    };
    // Each round ends with the machine downloaded and open, so the next one starts from whole
    // files.
    for (const auto& [damage, isIt, spoil] : cases) {
        SCOPED_TRACE(damage);
        const std::filesystem::path file = findFile(runtime::resolve("app-storage:/games/"), isIt);
        ASSERT_FALSE(file.empty());
        spoil(file);
        game.openLobby();
        const double balance = game.state().balance;
        game.trace().clear();

        game.tap(game.reachTile(game.machine.gameId));
        game.wait(2);
        // Neither refused by the loader nor loaded: the tap itself found the damage, before the
        // machine was started.
        EXPECT_EQ(game.trace().count(GameEventType::DATA_REJECTED), 0U);
        EXPECT_EQ(game.trace().count(ModuleEventType::GAME_LOADED), 0U);
        // Both parts must stand in the same console line, so the message of removal has to name
        // the very file that was damaged.
        EXPECT_THAT(game.consoleLines,
                    testing::Contains(testing::AllOf(testing::HasSubstr("is removed, to be downloaded again"),
                                                     testing::HasSubstr(file.filename().string()))));
        tellsOfTheDamage();
        game.tap(game.reachTile(game.machine.gameId));
        ASSERT_TRUE(game.isShown("btn-download")) << "the tile asks to download the machine again";
        game.tap("btn-download");
        game.until(ModuleEventType::GAME_ASSETS_DOWNLOAD_COMPLETED);
        EXPECT_EQ(game.state().balance, balance) << "no stake was paid";

        game.open(game.machine.gameId);
        // A spin into the bonus game proves that its files came back too. Opening the machine
        // alone would not touch all that the cases damaged.
        game.spin(game.findSpin(game.winsOnlyBonus));
        game.finishSpin();
        EXPECT_GT(game.lastNumber(ModuleEventType::BONUS_GAME_COMPLETED), 0) << "the bonus game played";
        EXPECT_EQ(game.state().balance, game.state().record.balance);
    }
    EXPECT_THAT(game.takeProblems(), IsEmpty());
}

/// Every file of the installed machine, damaged each way in turn, is found at the tap, before the machine opens and
/// before any stake; only the list itself may be lost or cut, and then the machine opens whole, listed anew.
TEST_F(Kit, EveryFileOfTheMachineDamagedAnyWayIsFoundAtTheTap) {
    namespace fs = std::filesystem;
    game.openLobby();
    const fs::path games = runtime::resolve("app-storage:/games/");
    // Climbs four levels from the atlas to the machine's own folder. The assertion that follows
    // checks that the list lies there, and so that the climb ended at the right level.
    const fs::path folder =
        findFile(games, atlasIn("/main-game/")).parent_path().parent_path().parent_path().parent_path();
    ASSERT_TRUE(fs::exists(folder / runtime::unpackedList));
    // Kept outside the machine's folder, because that folder is deleted and copied back for every
    // round.
    const fs::path whole = folder.parent_path().parent_path() / "whole-machine";
    fs::copy(folder, whole, fs::copy_options::recursive);
    std::vector<fs::path> files;
    // Paths are kept relative to the copy, so that each can be joined to the installed folder when
    // the damage is done there.
    for (const auto& entry : fs::recursive_directory_iterator(whole))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(whole));

    const struct {
        const char* damage;
        void (*cause)(const fs::path&);
    } damages[] = {
        {"written over at its size",
         [](const fs::path& file) {
             const std::string same(fs::file_size(file), 'x');
             std::ofstream(file, std::ios::binary) << same;
         }},
        {"cut by a byte", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1); }},
        {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"removed", [](const fs::path& file) { fs::remove(file); }},
    };
    int told = 0;
    for (const fs::path& file : files) {
        for (const auto& [damage, cause] : damages) {
            SCOPED_TRACE(file.generic_string() + " " + damage);
            // Every round starts from the whole copy. Deleting first also clears away whatever the
            // round before left in the folder.
            fs::remove_all(folder);
            fs::copy(whole, folder, fs::copy_options::recursive);
            cause(folder / file);
            const double balance = game.state().balance;
            game.trace().clear();

            game.tap(game.reachTile(game.machine.gameId));
            game.wait(2);
            // Holds for both outcomes below, whether the machine opened or was refused: a tap on
            // the tile costs nothing.
            EXPECT_EQ(game.state().balance, balance);
            // A list that is cut, emptied or removed is made anew from a whole folder. One filled
            // with other text at its old size is still told of as damage, like any other file. The
            // string view makes this a comparison of text, not of pointers.
            if (file == runtime::unpackedList && damage != std::string_view("written over at its size")) {
                EXPECT_EQ(game.trace().count(ModuleEventType::GAME_LOADED), 1U) << "the folder is whole";
                EXPECT_TRUE(game.isShown("SpinButton"));
                game.openLobby();
                continue;
            }
            EXPECT_EQ(game.trace().count(ModuleEventType::GAME_LOADED), 0U);
            tellsOfTheDamage();
            ++told;
        }
    }
    // Every file is told of for each of the four damages, except the list, which is told of for
    // one and excused for three. With 40 files that makes 4 x 40 - 3 = 157.
    EXPECT_EQ(told, static_cast<int>(files.size() * std::size(damages)) - 3);
    // A lower bound on the files found, so that the loop cannot pass by having walked over next to
    // nothing.
    EXPECT_GE(files.size(), 40U);
    EXPECT_THAT(game.takeProblems(), IsEmpty());
}

TEST_F(Kit, PlayMakesSoManyPaidSpinsAndLeavesTheMachineAtRest) {
    // Fixes two of the three spins in advance, one with free spins and one with a bonus game. The
    // count of 3 below shows that free spins are not counted as paid ones.
    game.stops(game.findSpin(game.winsOnlyFreeSpins).stops);
    game.stops(game.findSpin(game.winsOnlyBonus).stops);
    game.run("play 3");

    EXPECT_EQ(spins(), 3U);
    // At least one, not exactly one, because the third spin is left to chance and may bring a
    // bonus game too.
    EXPECT_GE(game.trace().count(BonusGameEventType::COMPLETED), 1U);
    EXPECT_THAT(game.choices(), IsEmpty());
    EXPECT_EQ(game.state().balance, game.state().record.balance);

    game.spin(game.findSpin([](const Spin& spin) { return spin.pay > 0 && !spin.hasFeature(); }));
    // The spin has no feature, so the awaited event cannot come. The wait must give up with an
    // error instead of going on for as long as the win blinks.
    EXPECT_THROW(game.playUntil(ScatterEventType::START), drive::DriveError) << "blinking lines are no progress";
}

TEST_F(Kit, TheWayBackToTheLobbyIsRefusedWhileAPopUpWaitsForThePlayer) {
    game.spin(game.findSpin(game.winsOnlyFreeSpins));
    game.until(ScatterEventType::SHOW_REQUEST);
    // Real time, not the game's: the point is how long the caller waits for the refusal.
    const double asked = runtime::realTime();
    EXPECT_THAT([&] { game.openLobby(); },
                testing::ThrowsMessage<drive::DriveError>(testing::HasSubstr("covered by ScatterStartRequestView")));
    EXPECT_LT(runtime::realTime() - asked, 10) << "a clear answer, soon";

    // Plays through what was waiting, after which the same request is granted.
    game.finishSpin();
    EXPECT_NO_THROW(game.openLobby());
}

// Opens the machine again at the end, so that callers can spin straight away under the account.
void signIn(MachineJourney& game) {
    game.tapInTurn({"btn-settings", "btn-fb", "sandbox-account-1", "btn-ok"});
    game.open(game.machine.gameId);
}

// Does not open the machine again, so what follows a call finds the application as the sign-out
// left it.
void signOut(MachineJourney& game) {
    game.tapInTurn({"btn-settings", "btn-settings-signout", "btn-signout-up"});
}

/// Every way in which a winning spin can be cut short before its win sequence has begun on screen spends its stake and
/// forfeits its win, and the next start finds the record so. Closing the window, at any size, is the normal quit with
/// which each journey here ends.
TEST(CutShortDeathTest, ASpinThatIsCutShortHasCostItsStakeAndForfeitsItsWin) {
    const struct {
        const char* way;
        /// Runs while the reels turn.
        std::function<void(MachineJourney&)> cut;
        bool signedIn = false;
        bool fullscreen = false;
    } cases[] = {
        {"leaving for the lobby", [](MachineJourney& game) { game.tap("btn-lobby"); }},
        {"being killed", [](MachineJourney&) { std::raise(SIGKILL); }},
        {"closing the window", [](MachineJourney&) {}},
        {"closing the window at full screen", [](MachineJourney&) {}, false, true},
        {"closing the window with the reels stopped behind the shop",
         [](MachineJourney& game) {
             game.tap("btn-buy-coins");
             game.wait(5);
         }},
        {"signing out while the reels turn", signOut, true},
        {"signing out with the reels stopped behind the settings",
         [](MachineJourney& game) {
             game.tap("btn-settings");
             game.wait(5);
             signOut(game);
         },
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.way);
        // Outlives both journeys of a round, so that the second one starts from the files that the
        // first left behind.
        const TempFolder data;
        const app::Options options{.fullscreen = each.fullscreen, .data = data.path()};
        double shownMidSpin = 0;
        // The journey lives inside this function, so returning from it closes the window.
        // Everything up to that point happens in one run of the application.
        const auto playUntilCut = [&] {
            MachineJourney game("pirates", options);
            if (each.signedIn)
                signIn(game);
            game.queuePaid(game.findSpin([](const Spin& spin) { return spin.pay > 0 && !spin.hasFeature(); }));
            game.tap("SpinButton");
            game.wait(0.5);
            // Read once the stake has been taken and before any win is shown, which makes it the
            // balance that the next start has to find.
            shownMidSpin = game.state().balance;
            each.cut(game);
            // Guards the premise of the test: had the win sequence begun, the win would rightly be
            // the player's.
            EXPECT_EQ(game.trace().count(WinEventType::WIN), 0U);
        };
        if (std::string_view(each.way) == "being killed") {
            // The death test runs in a child process, whose assignments do not reach this one, so
            // the expected balance is worked out here: 10,000 - 40 = 9,960.
            EXPECT_EXIT(playUntilCut(), testing::KilledBySignal(SIGKILL), "");
            // A new player's coins, less the stake of 2 on each of 20 lines.
            shownMidSpin = 10'000 - 2 * 20;
        } else {
            playUntilCut();
        }
        Journey game(options);
        game.openLobby();
        game.waitUntilShown("btn-settings");
        // The stored record and the balance in play are checked separately, since either could
        // carry the forfeited win without the other.
        EXPECT_EQ(game.state().record.balance, shownMidSpin);
        EXPECT_EQ(game.state().balance, shownMidSpin);
    }
}

/// A win that has been credited is the player's, however its celebration ends: a sign-out in the middle of it ends the
/// machine, and with it every pop-up that was still to come.
TEST(SignOut, InTheMiddleOfAWinSequenceKeepsTheWinAndShowsNoMoreOfIt) {
    const TempFolder data;
    MachineJourney game("pirates", {.data = data.path()});
    signIn(game);
    // Chosen to bring two pop-ups in a row: five of a kind first, and then, at 3 to below 7
    // stakes, a big win that the sign-out can prevent.
    const Spin win = game.findSpin([](const Spin& spin) {
        return spin.hasFiveOfAKind() && spin.stakes() >= 3 && spin.stakes() < 7 && !spin.hasFeature();
    });
    game.queuePaid(win);
    game.tap("SpinButton");
    // The five of a kind has been seen, and the big win is still to come.
    game.until(WinEventType::FIVE_OF_A_KIND);
    game.tapInTurn({"btn-ok-up"});
    game.until(WinEventType::LINE_WINS);
    // Read when the line wins are shown, with the win already in the record. This is the amount
    // that must outlast the sign-out.
    const double credited = game.state().record.balance;
    // Behind the settings, the celebration comes to its next step.
    game.tap("btn-settings");
    game.wait(5);
    game.tapInTurn({"btn-settings-signout", "btn-signout-up"});
    // Gives a leftover step of the celebration time to show itself before its absence is checked.
    game.wait(10);

    EXPECT_EQ(game.trace().count(WinEventType::BIG_WIN), 0U) << "the rest of the celebration went with the machine";
    game.waitUntilShown("btn-settings");
    EXPECT_EQ(game.state().record.balance, credited);
    EXPECT_EQ(game.state().balance, credited);
}

} // namespace
} // namespace korvana::test

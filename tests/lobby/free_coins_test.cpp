/*
 * Plays the lobby's free coins: a strip that pays when the time since the last collection has run
 * out, and a wheel at every fifth collection. The fixture opens the lobby, and each test adds the
 * strip itself, after it has set the player's past, since the strip goes by the past it finds when
 * it is made. Time comes either from the time service or from a value set by hand, and the tests
 * count the fetches to tell the two apart. The wheel's arithmetic is checked on its own, without a
 * game.
 */
#include "core/interfaces/player.h"
#include "core/interfaces/session.h"
#include "core/services/url_loader_service.h"
#include "core/vos/config_vo.h"
#include "lobby/events/free_coins_events.h"
#include "lobby/model/free_coins_models.h"
#include "lobby/view/free_coins_views.h"
#include "lobby/view/lobby.h"
#include "tests/support/journey/journey.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace korvana::lobby {
namespace {

using namespace testing;

constexpr auto collectCoins = "btn-free-coin-up";
constexpr auto spin = "btn-mega-bonus-spin-up";
constexpr auto collectPrize = "btn-mega-bonus-collect-up";

/// The lobby's screen has no free-coins strip, so these tests add one.
class FreeCoins : public Test {
protected:
    FreeCoins() { game.openLobby(); }

    // The cast to a reference throws if the screen is not the lobby, so a wrong screen stops the
    // test at once.
    void addStrip() { dynamic_cast<Lobby&>(*game.screen()).createHourlyBonusView(); }

    void collect() {
        game.waitUntilShown(collectCoins);
        game.tap(collectCoins);
    }

    // The restart brings a new lobby, which again has no strip until one is added.
    void comeBack() {
        game.restart();
        game.openLobby();
        addStrip();
    }

    // The bars are numbered from zero without gaps, so the first number that is not shown is also
    // the count: bars 0, 1 and 2 give 3.
    int litBars() {
        int lit = 0;
        while (game.isShown("progressBar" + std::to_string(lit)))
            ++lit;
        return lit;
    }

    /// Gives the player a past of so many collections, the last of them so many seconds ago.
    void setPast(int collections, double secondsAgo) {
        // With the time set here, the strip has no need to fetch it. A negative secondsAgo puts
        // the last collection in the future and so makes the wait longer than the interval.
        constexpr double utcTime = 1'700'000'000;
        game.injector().get<core::ISessionModel>().setUtcTime(utcTime);
        player().initBonusCollectionCount(collections);
        player().initBonusLastCollectionTimeStamp(utcTime + std::floor(runtime::realTime()) - secondsAgo);
    }

    double amountAtTheTop() {
        std::vector<display::TextField*> amounts;
        for (const auto& child : game.shown<MegaBonusWheel>().at(0)->children())
            if (auto* amount = dynamic_cast<display::TextField*>(child.get()))
                amounts.push_back(amount);
        // Heights grow downwards on the stage, so the smallest one belongs to the amount at the
        // top.
        const auto height = [](const display::TextField* amount) { return amount->stageBounds().center().y; };
        return std::stod(std::ranges::min(amounts, {}, height)->text());
    }

    core::IPlayerCacheModel& player() { return game.injector().get<core::IPlayerCacheModel>(); }

    test::Journey game;
};

TEST_F(FreeCoins, FourCollectionsPayAndTheFifthSpinsAWheelThatARestartCannotRedraw) {
    const double before = game.state().record.balance;
    addStrip();
    for (int collection = 1; collection <= 4; ++collection) {
        collect();
        EXPECT_EQ(litBars(), collection);
        EXPECT_FALSE(game.isShown(collectCoins));
        EXPECT_EQ(game.state().record.balance, before + 100 * collection);
    }
    // The time is fetched once and serves all four collections.
    EXPECT_EQ(game.trace().count(UTCEventType::FETCHED), 1);

    collect();
    const auto drawn = std::pair(player().megaBonusAmountsStartIndex(), player().megaBonusWheelRotationMagnitude());
    EXPECT_THAT(drawn, Pair(AllOf(Ge(0), Le(13)), AllOf(Ge(105), Le(299))));
    comeBack();
    collect();
    // The draw is kept as soon as the wheel appears, so leaving before the spin does not buy
    // another chance.
    EXPECT_EQ(std::pair(player().megaBonusAmountsStartIndex(), player().megaBonusWheelRotationMagnitude()), drawn);

    game.tap(spin);
    // The spin's length follows from the draw: a magnitude of 150 turns for 24 seconds. The looks
    // fall 0.1 seconds before and after its end.
    game.wait(drawn.second * 24 / 150 - 0.1);
    EXPECT_FALSE(game.isShown(collectPrize));
    game.wait(0.2);
    const double prize = amountAtTheTop();
    game.tap(collectPrize);
    EXPECT_EQ(game.state().record.balance, before + 400 + prize);
    EXPECT_THAT(game.shown<MegaBonusView>(), IsEmpty());
    EXPECT_EQ(litBars(), 0);

    comeBack();
    EXPECT_EQ(player().bonusCollectionCount(), 5);
    // Paying the prize clears the draw, so that the next wheel gets a new one.
    EXPECT_EQ(player().megaBonusAmountsStartIndex(), MegaBonusModel::NOT_DRAWN);
}

TEST_F(FreeCoins, TheBonusIsDueAfterExactlyTheInterval) {
    // The interval is 10 seconds, so nothing is left to wait. The two collections made and the one
    // now due light three bars.
    setPast(2, 10);
    addStrip();
    EXPECT_TRUE(game.isShown(collectCoins));
    EXPECT_EQ(litBars(), 3);
    EXPECT_EQ(game.trace().count(UTCEventType::FETCHED), 0);
}

TEST_F(FreeCoins, ABonusThatIsNotDueCountsDown) {
    // Every fifth collection starts the bars anew, so seven leave two lit. Eight of the ten
    // seconds have passed, and two ticks remain.
    setPast(7, 8);
    addStrip();
    EXPECT_EQ(litBars(), 2);
    game.wait(1.5);
    EXPECT_THAT(game.texts(), Contains("00:00:01"));
    EXPECT_FALSE(game.isShown(collectCoins));

    game.wait(0.6);
    EXPECT_THAT(game.trace().payloads(TimerEventType::TICK), ElementsAre("00:00:01", "00:00:00"));
    // The last tick is sent but never drawn, as the button takes the place of the countdown.
    EXPECT_THAT(game.texts(), Not(Contains("00:00:00")));
    EXPECT_TRUE(game.isShown(collectCoins));
    EXPECT_EQ(litBars(), 3);
}

TEST_F(FreeCoins, ACountdownShowsHoursAndEndsWithItsLobby) {
    // The last collection lies 3716 seconds ahead, which with the interval leaves 3726 seconds, or
    // 01:02:06. The one tick before the lobby goes shows a second less.
    setPast(1, 10 - 3726);
    addStrip();
    game.wait(1.5);
    game.screen()->dispose();
    game.wait(3);
    EXPECT_THAT(game.trace().payloads(TimerEventType::TICK), ElementsAre("01:02:05"));
}

TEST(BonusWheel, PaysTheAmountThatStopsAtTheTop) {
    const MegaBonusModel wheel;
    // The first two lines take the lowest and the highest values that a draw can have.
    EXPECT_EQ(wheel.calculateWinAmount(105, 0), 10);
    EXPECT_EQ(wheel.calculateWinAmount(299, 13), 150);
    EXPECT_EQ(wheel.calculateWinAmount(106, 5), 50);
    EXPECT_EQ(wheel.calculateWinAmount(120, 7), 80);
}

TEST_F(FreeCoins, AReplyWithoutATimeLeavesTheStripWaiting) {
    // The loader is made with the lobby's injector, which lets the test answer in the service's place.
    std::string reply;
    game.injector().mapFactory<core::URLLoaderService>([&](mvc::Injector& lobby) {
        // Answers after the loader has been handed over, with whatever the reply holds by then, so
        // the loop below can change it between rounds.
        runtime::later(*game.screen(), [&] { lobby.events().dispatch(UTCEventType::FETCHED, reply); });
        return lobby.instantiate<core::URLLoaderService>();
    });
    game.injector().mapValue<core::ConfigVO>(
        std::make_shared<core::ConfigVO>(core::DeploymentSettings{.timeServiceUrl = "http://127.0.0.1:1"}));

    // The first reply breaks off in the middle, and the second is well formed but has no time in
    // it.
    for (const char* bad : {"<result><timestamp>17", "<result><status>FAILED</status></result>"}) {
        reply = bad;
        addStrip();
        game.wait(1);
        EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("time service"))) << bad;
        EXPECT_FALSE(game.isShown(collectCoins));
    }
}

} // namespace
} // namespace korvana::lobby

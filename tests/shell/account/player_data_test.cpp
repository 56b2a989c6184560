/*
 * Follows changes of balance, experience and bonus data from the game's cache to the service's
 * record, through a proxy that delays, refuses, holds or loses requests and answers. A test sets a
 * fault, makes changes through `data()`, lets answers come, and compares the cache, the database
 * row and often the count of `/save` requests. The sums start from a new guest's balance of 10000
 * and no experience. Some tests end one `Device` and start another on the same folder to see what
 * survives. The last test checks the level functions without a device.
 */
#include "platform/backend/outbox.h"
#include "platform/runtime/files.h"
#include "shell/account/levels.h"
#include "tests/shell/account/device.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace korvana::shell {
namespace {

using testing::ElementsAre;

/// The seconds of the game's clock until the device's next try of a save.
double untilTheNextTry(AccountTest& test, Device& device) {
    constexpr double step = 0.05;
    const int tries = test.network.requestCount("/save");
    double waited = 0;
    // The limit of 120 seconds ends the loop when no try comes, and the caller's upper bound then
    // fails. The result is in whole steps: a try due at 0.72 is reported as about 0.75.
    while (test.network.requestCount("/save") == tries && waited < 120) {
        device.runtime.advance(step);
        device.settle();
        waited += step;
    }
    return waited;
}

// The device belongs to the derived fixture, so it is built after the base's folders, service and
// proxy and destroyed before them. Its destructor still needs them to finish the writes.
struct PlayerData : AccountTest {
    PlayerData() { guest = device.playAsGuest().player(); }

    // One bet makes two saves, one for the balance and one for the experience, which matters
    // wherever requests are counted.
    void bet(double stake) {
        device.data().deductFromBalance(stake);
        device.data().addToExperience(stake);
    }

    Device device{*this, phone};
    std::string guest;
};

TEST_F(PlayerData, AStakeIsInTheRecordFromTheMomentItIsBet) {
    bet(50);
    device.settle();
    EXPECT_EQ(device.balance(), 9950);
    EXPECT_EQ(stored(guest), 9950);
    EXPECT_EQ(stored(guest, "xp"), 50);
    // Even an addition of nothing must not bring back the balance from before the stake.
    device.data().addToBalance(0);
    device.settle();
    EXPECT_EQ(stored(guest), 9950);
    EXPECT_EQ(device.balance(), 9950);
}

TEST_F(PlayerData, OverlappingWritesLoseNothingAndNoRefreshTakesAWinBack) {
    network.inject(Fault::Delay, "/save");
    const auto& shown = device.hear(BalanceEventType::UPDATE);
    bet(50);
    device.data().addToBalance(120);
    bet(50);
    device.data().addToBalance(500);
    bet(10);
    device.settle();
    // One update for each change: 10000 - 50, + 120, - 50, + 500, - 10. A late answer that put an
    // older balance back would show up as an extra value.
    EXPECT_THAT(shown, ElementsAre(9950, 10'070, 10'020, 10'520, 10'510));
    EXPECT_EQ(stored(guest), 10'510);
    EXPECT_EQ(stored(guest, "xp"), 110);
    EXPECT_EQ(device.cache().experience(), 110);
}

TEST_F(PlayerData, WhatAnotherDeviceWroteComesWithTheNextRefresh) {
    query("UPDATE PlayerObjects SET balance = 5000, xp = 2000 WHERE key = $1", {guest});
    bet(50);
    device.settle();
    // The bet's own answer does not refresh the cache, which still counts from 10000.
    EXPECT_EQ(device.balance(), 9950);

    bool synced = false;
    device.data().syncPlayerState(device, [&] { synced = true; });
    device.settle();
    EXPECT_TRUE(synced);
    // Saves carry differences, not totals, so the stake came off the other device's 5000.
    EXPECT_EQ(device.balance(), 4950);
    EXPECT_EQ(device.cache().experience(), 2050);
    // The level stays at 0 although 2050 is past the 1000 for level 1: the sync brings the
    // experience without raising the level.
    EXPECT_EQ(device.cache().level(), 0);

    query("UPDATE PlayerObjects SET balance = balance + 7 WHERE key = $1", {guest});
    device.data().addToBalance(100);
    device.settle();
    // An addition does bring the record's balance along: 4950 + 7 + 100.
    EXPECT_EQ(device.balance(), 5057);
}

TEST_F(PlayerData, ASaveThatTheTransportRepeatsCountsOnce) {
    network.inject(Fault::DropAnswer, "/save", 1);
    device.data().addToBalance(100);
    device.settle();
    // The service has already counted the first request when its answer is lost; the second must
    // not add another 100.
    EXPECT_EQ(network.requestCount("/save"), 2);
    EXPECT_EQ(stored(guest), 10'100);
    EXPECT_EQ(device.screen, Screen::Lobby);
}

TEST_F(PlayerData, ASaveThatDoesNotGetThroughIsSentAgainOnATimerLaterEachTimeOrWhenTheAnswerSays) {
    // After a second, two and four, each less a random part of up to half.
    network.inject(Fault::Refuse, "/save", 3);
    // The three refusals hit this first try and the next two, so the save gets through on the
    // third wait.
    device.data().addToBalance(300);
    device.settle();
    EXPECT_EQ(device.screen, Screen::NetworkLost);
    for (const double backoff : {1, 2, 4}) {
        SCOPED_TRACE(backoff);
        const double waited = untilTheNextTry(*this, device);
        // The margins allow for the steps of the clock. For a backoff of 4 the wait has to lie
        // between 1.95 and 4.1 seconds.
        EXPECT_GE(waited, backoff / 2 - 0.05);
        EXPECT_LE(waited, backoff + 0.1);
    }
    EXPECT_EQ(stored(guest), 10'300);

    // A limit of rate on the way is waited out as its answer asks, and the player sees nothing of it.
    device.reconnect();
    device.playAsGuest();
    network.inject(Fault::RateLimit, "/save", 1);
    device.data().addToBalance(20);
    device.settle();
    const double waited = untilTheNextTry(*this, device);
    // Here the spread only lengthens the wait: never less than the second asked for, and at most a
    // quarter more.
    EXPECT_GE(waited, 1 - 0.05);
    EXPECT_LE(waited, 1.25 + 0.1);
    EXPECT_EQ(stored(guest), 10'320);
    EXPECT_EQ(device.screen, Screen::Lobby);
}

TEST_F(AccountTest, ASaveThatIsSentAgainWaitsAsLongInEveryRunOnTheVirtualClock) {
    // The tools repeat a run from its seed alone, so the spread of the waits is drawn alike in each run.
    const auto waits = [&](const test::TempFolder& folder) {
        // Lives only within the call, so the first run's device is gone before the second is made.
        Device device(*this, folder);
        device.playAsGuest();
        network.inject(Fault::Refuse, "/save", 3);
        device.data().addToBalance(300);
        device.settle();
        std::vector<double> waited;
        for (int tries = 0; tries < 3; ++tries)
            waited.push_back(untilTheNextTry(*this, device));
        return waited;
    };
    EXPECT_EQ(waits(phone), waits(tablet));
}

TEST_F(PlayerData, WritesThatDidNotGetThroughAreSentAgainInOrderWithTheReconnect) {
    bet(50);
    device.settle();
    network.inject(Fault::Refuse, "/save", 1);
    device.data().addToBalance(120);
    bet(30);
    device.data().saveMegaBonusAmountsStartIndex(4);
    device.data().saveMegaBonusAmountsStartIndex(7);
    device.settle();
    EXPECT_EQ(device.screen, Screen::NetworkLost);
    EXPECT_EQ(stored(guest), 9950);
    // Only the first was sent: the others wait, so that the record takes them in the order they were made.
    EXPECT_EQ(network.requestCount("/save"), 3);

    device.reconnect();
    // 9950 + 120 - 30, already complete when the login ends.
    EXPECT_EQ(device.playAsGuest().balance(), 10'040);
    EXPECT_EQ(stored(guest), 10'040);
    EXPECT_EQ(stored(guest, "xp"), 80);
    EXPECT_EQ(device.cache().megaBonusAmountsStartIndex(), 7);
    // The five waiting saves are the win, the two halves of the bet and the two start indices,
    // each sent once.
    EXPECT_EQ(network.requestCount("/save"), 3 + 5);
}

TEST_F(AccountTest, AGameThatDiesBeforeItsSavesAreAnsweredDeliversThemBeforeTheNextStartLoadsTheRecord) {
    std::string guest;
    {
        Device device(*this, phone);
        guest = device.playAsGuest().player();
        network.inject(Fault::Hold, "/save");
        device.data().deductFromBalance(40);
        device.data().addToBalance(500);
        // `settle` would wait for the held answer, so only the ready ones are given until the
        // request is at the proxy.
        ASSERT_TRUE(network.awaitHeld([&] { device.answerReady(); }));
        device.killed = true;
    }
    // The fault is lifted first, so that the saves of the next start are not held as well.
    network.heal();
    // Whether or not the held request now reaches the service, its id lets it count once.
    network.release();

    Device device(*this, phone);
    EXPECT_EQ(device.playAsGuest().balance(), 10'460);
    EXPECT_EQ(stored(guest), 10'460);
    EXPECT_EQ(device.screen, Screen::Lobby);
}

TEST_F(AccountTest, KeptSavesThatTheServiceRefusesForGoodAreDroppedAndTheRestStillArrive) {
    std::string guest;
    {
        Device device(*this, phone);
        guest = device.playAsGuest().player();
    }
    // `add` is pasted in as raw JSON, which lets a save carry a value of the wrong type. Doubled
    // braces are fmt's escape for single ones.
    const auto save = [&](const char* writeId, const char* add) {
        return fmt::format(R"({{"player": "{}", "writeId": "{}", "set": {{}}, "add": {}}})", guest, writeId, add);
    };
    // Written between two runs, so that the next start finds the file. The middle save has text
    // for a number and is refused, while those around it give 10025 and 300.
    phone.write("storage/keptSaves.json",
                fmt::format(R"({{"saves": [{}, {}, {}]}})", save("00000000000000a1", R"({"balance": 25})"),
                            save("00000000000000a2", R"({"balance": "lots"})"),
                            save("00000000000000a3", R"({"xp": 300})")));
    Device device(*this, phone);
    EXPECT_EQ(device.playAsGuest().balance(), 10'025);
    EXPECT_EQ(device.cache().experience(), 300);
    EXPECT_THAT(device.consoleLines,
                testing::Contains("[Korvana Rovuv] The service refused a save for good, and it is not sent again: "
                                  "MalformedRequest"));
    EXPECT_EQ(device.screen, Screen::Lobby);
    // Neither store may keep a save, or the next start would send it again.
    EXPECT_EQ(backend::Outbox::countIn(phone.path() / "storage/outbox.sqlite"), 0U);
    EXPECT_FALSE(runtime::exists("app-storage:/keptSaves.json"));
}

TEST_F(PlayerData, WritesAndStakesStayWithThePlayerTheyWereMadeFor) {
    device.signIn(Alice).answerMerge(false);
    const std::string alice = device.player();
    network.inject(Fault::Hold, "/save", 1);
    device.data().addToBalance(700);
    device.data().addToBalance(80);
    bet(50);
    ASSERT_TRUE(network.awaitHeld([&] { device.answerReady(); }));

    // The whole next session is asked for while her first write has not even arrived.
    device.send(FacebookEventType::FB_DISCONNECT_REQ);
    device.send(PlayerLoginEventType::LOGIN_AS_GUEST);
    network.release();
    device.settle();
    EXPECT_EQ(device.player(), guest);
    EXPECT_EQ(device.balance(), 10'000);
    EXPECT_EQ(device.cache().experience(), 0);

    device.data().addToBalance(1);
    device.settle();
    EXPECT_EQ(stored(guest), 10'001);
    // 10000 + 700 + 80 - 50: the writes still waiting at the sign-out went to her record, not to
    // the guest's.
    EXPECT_EQ(stored(alice), 10'730);
    EXPECT_EQ(stored(alice, "xp"), 50);
}

TEST_F(AccountTest, AQuitFinishesTheWritesAndTheNextStartReadsThemAll) {
    network.inject(Fault::Delay, "/save");
    {
        Device device(*this, phone);
        auto& data = device.playAsGuest().data();
        data.addToBalance(100);
        data.addToExperience(9999);
        data.incrementBonusCollectionCount(1);
        data.incrementBonusCollectionCount(2);
        data.saveBonusCollectionTimeStamp(1'798'306'875);
        data.saveMegaBonusAmountsStartIndex(4);
        data.saveMegaBonusWheelRotationMagnitude(150);
        // A time stamp of zero is rejected with an exception, and the one saved before it stays.
        EXPECT_THROW(data.saveBonusCollectionTimeStamp(0), std::invalid_argument);
    }
    // The delayed saves were still on their way when the block ended; the destructor of the first
    // device saw them through.
    Device device(*this, phone);
    const auto& cache = device.playAsGuest().cache();
    EXPECT_EQ(cache.balance(), 10'100);
    EXPECT_EQ(cache.level(), 2);
    EXPECT_EQ(cache.bonusCollectionCount(), 3);
    EXPECT_EQ(cache.bonusCollectionTimeStamp(), 1'798'306'875);
    EXPECT_EQ(cache.megaBonusAmountsStartIndex(), 4);
    EXPECT_EQ(cache.megaBonusWheelRotationMagnitude(), 150);

    device.data().resetMegaBonusData();
    device.data().addToBalance(0);
    device.settle();
    // -1 stands for no value, and it has to last after a further write is answered.
    EXPECT_EQ(cache.megaBonusAmountsStartIndex(), -1);
    EXPECT_EQ(cache.megaBonusWheelRotationMagnitude(), -1);
}

TEST_F(PlayerData, TheHeaderHearsOfProgressAndALevelUnlocksItsFirstMachine) {
    const auto& progress = device.hear(XPEventType::UPDATE);
    bet(250);
    device.send(HeaderEventType::INIT_XP);
    // The first entry comes from the bet, the second from INIT_XP, which repeats the current
    // state: 250 of 1000 is 25 percent.
    EXPECT_THAT(progress, ElementsAre(testing::FieldsAre(25, 250, 1000), testing::FieldsAre(25, 250, 1000)));

    const auto& unlocked = device.hear(UnlockEventType::GAME_UNLOCKED);
    // The third step goes past level 2, the last in the table, and must not announce anything
    // more.
    for (int level = 1; level <= 3; ++level) {
        device.data().levelUp();
        device.send(UnlockEventType::CHECK);
    }
    EXPECT_THAT(unlocked, ElementsAre(1));
}

TEST(Levels, FollowTheTableToBothEnds) {
    using testing::FieldsAre;
    constexpr double xpNeeded[] = {100, 1000, 3000};
    // The level is the last index whose need is reached, or -1 below the first: 2999 is still
    // level 1, 3000 is level 2.
    for (const auto& [xp, level] : {std::pair(99, -1), {100, 0}, {2999, 1}, {3000, 2}, {1'000'000, 2}})
        EXPECT_EQ(levelFor(xp, xpNeeded), level) << xp;
    EXPECT_THAT(progressFor(50, -1, xpNeeded), FieldsAre(50, 50, 100));
    // The percentage runs from the level's own need to the next: (2000 - 1000) / (3000 - 1000) is
    // 50.
    EXPECT_THAT(progressFor(2000, 1, xpNeeded), FieldsAre(50, 2000, 3000));
    // Experience beyond the next need is capped at it, and the last level uses its own need as the
    // goal.
    EXPECT_THAT(progressFor(3500, 1, xpNeeded), FieldsAre(100, 3000, 3000));
    EXPECT_THAT(progressFor(9000, 2, xpNeeded), FieldsAre(100, 3000, 3000));
}

} // namespace
} // namespace korvana::shell

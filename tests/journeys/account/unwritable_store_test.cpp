// A store of unanswered saves that cannot be written for a while, in each way that a device meets: the spin whose stake
// it cannot keep does not start and costs nothing, the player is told why in words of their own over the machine, and
// TRY AGAIN asks again for as long as the store cannot be written; once it can, TRY AGAIN plays that spin in the same
// run, with the coins that the screen showed in the record.
#include "tests/journeys/account/shared_service.h"
#include "tests/support/store/unwritable_store.h"

#include <gmock/gmock.h>

namespace korvana::test {
namespace {

/// Each way, as a test of its own.
struct EachWay : testing::TestWithParam<UnwritableStore> {};

TEST_P(EachWay, ASpinWhoseStakeCannotBeKeptCostsNothingAndTryAgainPlaysItOnceTheStoreCanBeWritten) {
    const UnwritableStore& way = GetParam();
    const TempFolder data;
    const std::filesystem::path store = data.path() / "storage/outbox.sqlite";
    Journey game({.data = data.path()});
    game.open(pirates);
    game.play(1);
    const double before = game.state().balance;
    ASSERT_EQ(game.state().record.balance, before);

    if (way.beforeOpen)
        game.quit();
    if (!way.block(store)) {
        way.unblock(store);
        GTEST_SKIP() << "This machine does not allow a store that is " << way.name;
    }
    if (way.beforeOpen) {
        game.restart();
        game.open(pirates);
    }
    const std::size_t spins = paidSpins(game);
    const std::string words = std::string(way.advice) + " Then tap TRY AGAIN.";
    game.tap("SpinButton");
    game.waitUntilShown("btn-try-again");
    EXPECT_THAT(game.texts(), testing::Contains(words));
    // The machine stays behind the window, its reels never turned, and its stake was neither taken nor sent.
    EXPECT_TRUE(game.isShown("SpinButton"));
    EXPECT_EQ(paidSpins(game), spins);
    game.tap("btn-try-again");
    game.waitUntilShown("btn-try-again");
    EXPECT_THAT(game.texts(), testing::Contains(words));
    EXPECT_EQ(game.state().balance, before);
    EXPECT_EQ(game.state().record.balance, before);

    way.unblock(store);
    game.tap("btn-try-again");
    game.playUntil("the machine at rest", [&] { return game.rests(); });
    EXPECT_FALSE(game.isShown("btn-try-again"));
    EXPECT_EQ(paidSpins(game), spins + 1);
    game.openLobby();
    const double played = game.state().balance;
    expectLobbyWith(game, played);
    const double experience = game.state().record.xp;
    // Play goes on, and every save of it reaches the record.
    game.open(pirates);
    game.play(2);
    game.openLobby();
    const drive::PlayerState after = game.state();
    EXPECT_EQ(after.record.balance, after.balance);
    EXPECT_GT(after.record.xp, experience);
}

INSTANTIATE_TEST_SUITE_P(UnwritableStore, EachWay, testing::ValuesIn(unwritableStores()),
                         [](const testing::TestParamInfo<UnwritableStore>& info) { return testNameOf(info.param); });

} // namespace
} // namespace korvana::test

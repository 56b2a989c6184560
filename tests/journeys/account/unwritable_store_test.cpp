// A store of unanswered saves that cannot be written for a while, in each way that a device meets: the player is told
// why in words of their own, and once the store can be written again TRY AGAIN goes on in the same run, with the coins
// that the screen showed in the record.
#include "tests/journeys/account/shared_service.h"
#include "tests/support/store/unwritable_store.h"

#include <gmock/gmock.h>

namespace korvana::test {
namespace {

/// Each way, as a test of its own.
struct EachWay : testing::TestWithParam<UnwritableStore> {};

TEST_P(EachWay, OnceTheStoreCanBeWrittenAgainTryAgainGoesOnAndTheRecordHasWhatTheScreenShowed) {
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
    game.tap("SpinButton");
    game.waitUntilShown("btn-try-again");
    EXPECT_THAT(game.texts(), testing::ElementsAre(std::string(way.advice) + " Then tap TRY AGAIN."));

    way.unblock(store);
    game.tap("btn-try-again");
    game.openLobby();
    expectLobbyWith(game, before - 20);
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

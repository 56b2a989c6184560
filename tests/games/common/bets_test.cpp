#include "tests/games/common/farm_test.h"

namespace korvana::games {
namespace {

class Bets : public FarmTest {
protected:
    std::pair<double, int> bet() {
        return {get<core::IBetPerLineModel>().currentBetAmount(), get<PaylineModel>().activePayLines()};
    }
    test::EventLog::Lines pressSpin() {
        events.take();
        send(GameEventType::CHECK_LOW_BALANCE);
        return events.take({"ADJUST", "SpinEvent.REQUEST"});
    }
};

TEST_F(Bets, WrappingAnnouncesTheOppositeDirection) {
    send(BetEventType::DECREASE_REQUEST);
    send(BetEventType::INCREASE_REQUEST);
    send(BetEventType::INCREASE_REQUEST);
    EXPECT_THAT(events.take({"CREASED"}),
                ElementsAre("BetEvent.INCREASED 2000", "BetEvent.DECREASED 1", "BetEvent.INCREASED 2"));

    send(LinesEventType::INCREASE_REQUEST);
    send(LinesEventType::DECREASE_REQUEST);
    send(LinesEventType::DECREASE_REQUEST);
    EXPECT_THAT(events.take({"CREASED", "UPDATE", "TOTAL_BET"}),
                ElementsAre("LinesEvent.DECREASED 1", "BetEvent.TOTAL_BET 2", "LinesEvent.INCREASED 20",
                            "BetEvent.TOTAL_BET 40", "LinesEvent.DECREASED 19", "BetEvent.TOTAL_BET 38"));
}

TEST_F(Bets, LargestAffordablePairPrefersTheHigherBet) {
    const std::pair<double, std::optional<BetVO>> cases[] = {
        {100, BetVO{100, 1, 100}},     {99, BetVO{95, 19, 5}}, {7, BetVO{7, 7, 1}},
        {1e9, BetVO{40000, 20, 2000}}, {0.5, std::nullopt},
    };
    for (const auto& [coins, expected] : cases) {
        setBalance(coins);
        EXPECT_EQ(get<GameModel>().findMaximumPossibleBetObject(), expected) << coins;
    }
}

TEST_F(Bets, ShortBalanceAsksOnceUntilTheBetIsCoveredAgain) {
    setBalance(7);
    EXPECT_THAT(pressSpin(), ElementsAre("BetEvent.ADJUST_REQUEST"));
    EXPECT_THAT(ledger, IsEmpty());
    send(BetEventType::ADJUST_APPROVE);
    EXPECT_EQ(bet(), std::pair(1.0, 7));

    setBalance(5);
    EXPECT_THAT(pressSpin(), ElementsAre("BetEvent.ADJUST_APPROVED", "SpinEvent.REQUEST"));
    EXPECT_THAT(pressSpin(), ElementsAre("BetEvent.ADJUST_REJECT"));

    setBalance(5);
    EXPECT_THAT(pressSpin(), ElementsAre("SpinEvent.REQUEST"));
    setBalance(4);
    EXPECT_THAT(pressSpin(), ElementsAre("BetEvent.ADJUST_REQUEST"));
    EXPECT_THAT(ledger, ElementsAre("deduct 7", "deduct 5", "deduct 5"));
}

TEST_F(Bets, CoinsThatArriveDuringTheQuestionDoNotRaiseTheBet) {
    setBalance(7);
    pressSpin();
    setBalance(50007);
    send(BetEventType::ADJUST_APPROVE);
    EXPECT_EQ(bet(), std::pair(1.0, 20));
    EXPECT_THAT(ledger, ElementsAre("deduct 20"));
}

TEST_F(Bets, MaxBetWarnsFirstAndPrefersAllLines) {
    setBalance(150);
    send(SpinEventType::MAX_BET_REQUEST);
    EXPECT_EQ(bet(), std::pair(5.0, 20));
    EXPECT_THAT(events.take({"WARNING", "SpinEvent.REQUEST"}), ElementsAre("GameEventType.MAX_BET_WARNING 100"));

    setBalance(15);
    send(SpinEventType::MAX_BET_REQUEST);
    EXPECT_EQ(bet(), std::pair(15.0, 1));
    send(SpinEventType::MAX_BET_REQUEST);
    EXPECT_THAT(events.take({"WARNING", "SpinEvent.REQUEST", "ADJUST"}),
                ElementsAre("SpinEvent.REQUEST", "BetEvent.ADJUST_REJECT"));
    EXPECT_THAT(ledger, ElementsAre("deduct 15"));
}

TEST_F(Bets, ControlsAreCountedAndNeverBelowZero) {
    auto& game = get<GameModel>();
    game.enableGameControls();
    game.disableGameControls();
    game.disableGameControls();
    game.enableGameControls();
    EXPECT_THAT(events.take(), ElementsAre("GameEventType.DISABLE_CONTROLS"));
    game.enableGameControls();
    game.enableGameControls();
    EXPECT_THAT(events.take(), ElementsAre("GameEventType.ENABLE_CONTROLS"));
}

} // namespace
} // namespace korvana::games

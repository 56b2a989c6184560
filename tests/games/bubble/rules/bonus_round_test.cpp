#include "games/bubble/rules/bonus_round.h"
#include "tests/support/engine/test_engine.h"

#include <gmock/gmock.h>

namespace korvana::games::bubble {
namespace {

using testing::ElementsAre;

class BonusRound : public testing::Test, public test::TestEngine {
protected:
    static constexpr int B = DataConstants::BONUS_ID;

    BonusRound() : TestEngine({.bonusGame = true}, test::readContent("games/bubble/gamedata.json")) {
        mapBonusRound(machine);
        setBet(10, 1);
    }

    /// Plays a spin up to the start of its round. `shuffle` holds the draws for the deal.
    test::EventLog::Lines winRound(const std::vector<int>& line, std::deque<int> shuffle = {}) {
        spin(middleRow(line));
        draws = std::move(shuffle);
        events.take();
        runtime.advance(4.1);
        return events.take({"GAME_INITIALIZED", "COLLECTION_COMPLETE"});
    }

    test::EventLog events;
};

TEST_F(BonusRound, PaysThePickOnceAndScalesAFreshCopyEachRound) {
    dataFiles["gameplay"] = {{"winnings", {5, 10, 20, 0.25}}};
    EXPECT_THAT(winRound({B, B, B, BLANK, B}, {3, 2, 1}),
                ElementsAre("BgEventType.GAME_INITIALIZED 10,20,40,0.5 at 1,4,7,13"));

    send(BgEventType::ITEM_SELECTED, 1);
    send(BgEventType::INIT_SCORE_REQUEST);
    send(BgEventType::BONUS_COLLECT_REQUEST);
    EXPECT_THAT(events.take({"GAME_OVER", "SCORE_INITIALIZED", "COMPLETE"}),
                ElementsAre("BgEventType.GAME_OVER", "BgEventType.SCORE_INITIALIZED 20 x 10 = 200",
                            "BgEventType.BONUS_COLLECTION_COMPLETE 200"));
    send(BonusGameEventType::COMPLETED);

    // Three cells take three of the shuffled prizes, and nothing of the last round is left.
    EXPECT_THAT(winRound({B, B, B, BLANK, BLANK}, {0, 2, 1}),
                ElementsAre("BgEventType.GAME_INITIALIZED 0.25,10,20 at 1,4,7"));
    send(BgEventType::ITEM_SELECTED, 0);
    send(BgEventType::BONUS_COLLECT_REQUEST);
    EXPECT_THAT(ledger, ElementsAre("deduct 10", "credit 0", "credit 200", "deduct 10", "credit 0", "credit 2.5"));
}

TEST_F(BonusRound, CellsBeyondThePrizesHideZero) {
    dataFiles["gameplay"] = {{"winnings", {7}}};
    EXPECT_THAT(winRound({B, B, B, BLANK, BLANK}), ElementsAre("BgEventType.GAME_INITIALIZED 7,0,0 at 1,4,7"));
}

/// A round that cannot be played pays nothing: the stake goes back, and the machine is given up.
TEST_F(BonusRound, WithoutPrizesItIsLoggedTheStakeGivenBackAndTheMachineGivenUp) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, R"("gameplay" is missing)"},
        {"{}", R"("winnings" is missing)"},
        {R"({"winnings": []})", "holds no prize"},
        {R"({"winnings": [1, "two"]})", R"("winnings[1]" must be a number)"},
    };
    for (const auto& [gameplay, reason] : cases) {
        if (gameplay)
            dataFiles["gameplay"] = nlohmann::json::parse(gameplay);
        ledger.clear();
        spin(middleRow({B, B, B, BLANK, BLANK}));
        events.take();
        runtime.advance(4.1);
        EXPECT_THAT(
            events.take({"COLLECTION_COMPLETE", "UNPLAYABLE", "DATA_REJECTED"}),
            ElementsAre("BonusGameEvent.UNPLAYABLE", "GameEventType.DATA_REJECTED the bonus game cannot be played"));
        EXPECT_THAT(logFile, testing::HasSubstr(reason));
        EXPECT_THAT(ledger, ElementsAre("deduct 10", "credit 0", "credit 10"));
    }
}

} // namespace
} // namespace korvana::games::bubble

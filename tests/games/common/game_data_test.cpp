/*
 * Follows a machine's JSON from parsing to a loaded game. The parser and the config model are
 * tried on a small document with duplicates and odd values, then the check is given the farm's
 * data with one thing broken at a time. The Load tests run the whole chain on a TestEngine: files
 * first, then the models, then the answers to the views, and a rejected file must stop the chain
 * with one logged reason.
 */
#include "games/common/rules/game_data_check.h"
#include "games/common/rules/game_data_parser.h"
#include "tests/games/common/farm_test.h"

namespace korvana::games {
namespace {

using nlohmann::json;

// The document repeats symbol 100 and condition "a", and the first of each must win.
TEST(GameData, FirstEntryHoldsAndPaysAreWhole) {
    GameDataParser parser;
    parser.initializeDataObject(json::parse(R"({
        "payTable": [{"id": 100, "payout": {"3": 2.9, "2": 0, "04": 9}}, {"id": 3, "payout": {"multFactor": 1.5}},
                     {"id": 100, "payout": {"5": 7}}, {"id": 200}],
        "hitConfig": {"hitRules": [{"hitCond": "a", "hitAction": "x"}, {"hitCond": "b", "hitAction": "y"},
                                   {"hitCond": "a", "hitAction": "z"}],
                      "hitArbitrator": {"alias": {"2": "b", "0": "a"}}}})"));

    const SymbolDictionary table = parser.fetchPayTable();
    EXPECT_THAT(table.symbolIds(), ElementsAre(100, 3, 200));
    // 2.9 is cut to 2, the later entry's pay for five is dropped with that entry, and "04" is not
    // accepted as a count.
    EXPECT_EQ(table.getSymbolFor(100)->pays(), (std::map<int, int>{{2, 0}, {3, 2}}));
    // A listed pay of 0 is still payable. That differs from symbol 200, which has no payout, and
    // from 7, which is not in the table.
    EXPECT_TRUE(table.isPayableMatch(100, 2));
    EXPECT_FALSE(table.isPayableMatch(200, 3));
    EXPECT_FALSE(table.isPayableMatch(7, 3));
    // Factors keep their fraction, unlike pays.
    EXPECT_EQ(table.getPropertyFor(3, "multFactor"), 1.5);

    HitConfigModel config;
    config.initHitRules(parser.fetchHitRules());
    config.initArbitAliases(parser.fetchArbitAliases());
    EXPECT_THAT(config.hitRules().rulesId(), ElementsAre("a", "b"));
    EXPECT_EQ(config.fetchRuleActionFor("a"), "x");
    EXPECT_EQ(config.fetchtHitCondForAlias(2), "b");
    // Aliases may have gaps: 1 lies between two known ones and 3 beyond them, and both give an
    // empty result.
    EXPECT_EQ(config.fetchtHitCondForAlias(1), std::nullopt);
    EXPECT_EQ(config.fetchtHitCondForAlias(3), std::nullopt);
}

TEST(GameData, CheckNamesTheKeyAndTheReason) {
    struct Case {
        // A JSON pointer into the farm's data, where a number steps into an array.
        std::string path;
        /// Null takes the key away.
        json value;
        std::string message;
    };
    const std::string rule = "/hitConfig/hitRules/";
    const std::string target = "/hitConfig/hitArbitrator/rules/linesMatch/Max/targets/0";
    // Each case breaks one thing and expects a piece of the message, which gives the key or the
    // symbol as well as the reason. A speed of 3 moves reel 0 too little, by 5 symbols; a speed of
    // 81 is reported for reel 4, which turns longer than reel 0 and would move by 211.
    const Case cases[] = {
        {"/spinConfig/spinTime", nullptr, R"("spinConfig.spinTime" is missing)"},
        {"/hitConfig/hitArbitrator/rules", nullptr, R"("hitConfig.hitArbitrator.rules" is missing)"},
        {"/symbolDistribution/1/2", "cow", R"("symbolDistribution[1][2]" must be a number)"},
        {"/symbolDistribution/4", nullptr, "has 4 strips for 5 reels"},
        {"/symbolDistribution/3", json::array(), R"("symbolDistribution[3]" is empty)"},
        {"/symbolDistribution/0/0", 204, "holds symbol 204, which the pay table lacks"},
        {"/rowsCount", 4, R"("rowsCount" must be 3)"},
        {"/maxLines", 0, R"("maxLines" must be at least 1)"},
        {"/maxLines", 21, "there are only 20 pay lines"},
        {"/spinConfig/spinSpeed", 3, "moves reel 0 by 5 symbols"},
        {"/spinConfig/spinSpeed", 81, "moves reel 4 by 211 symbols"},
        {"/spinConfig/reelsStartTimeDelay", -0.1, "must not be negative"},
        {"/payTable/10/payout/3", -5, "pays -5 for 3 of symbol 1"},
        {"/payTable/11/payout/0", 1, "pays for 0 of symbol 2, and a count is at least 1"},
        {"/payTable/12", {{"id", 3}}, "symbol 3, for which the machine has no picture"},
        {rule + "0/hitCond", "Normal", R"("Normal", which is no condition)"},
        {rule + "0/hitAction", "HitActionEventType.FiveOfAKind", "which is no action"},
        {rule + "0/hitAction", "HitActionEventType.FreeSpins", "one reads the lines, the other all the reels"},
        {rule + "1/hitCond", "HitCondEventType.RevWild", R"(RevWild", which the machine lacks)"},
        {rule + "4/hitAction", "HitActionEventType.ScatterMultiplier", R"(Multiplier", which the machine lacks)"},
        {rule + "1", nullptr, R"(Wild", which has no hit rule)"},
        {target, 9, "holds 9, which is no alias"},
        {target, 4, R"(Scatter", which does not read the lines)"},
        {"/hitConfig/hitArbitrator/alias/2000000000", "x", "must be a whole number from 0 to 999"},
    };
    // What the data is measured against: 20 pay lines, a machine with a bonus game but neither
    // reversed conditions nor scatter multipliers, and pictures for all symbols but X.
    const GameDataBounds bounds{.payLines = std::vector<core::PayLineVO>(20, {.reelCode = {0, 1, 2, 1, 0}}),
                                .rules = MachineRules{.bonusGame = true},
                                .knowsSymbol = [](int id) { return id != X; }};
    const json farm = farmData();
    // The untouched data must pass, or a failure below would prove nothing about the change made
    // there.
    EXPECT_NO_THROW(checkGameData(farm, bounds));

    for (const auto& [path, value, message] : cases) {
        json data = farm;
        // Assigning null would leave the key in place with a null value, so a removal goes through
        // a patch. The assignment in the other branch creates what is missing, such as entry 12 of
        // the pay table or a new alias.
        if (value.is_null())
            data = farm.patch(json::array({{{"op", "remove"}, {"path", path}}}));
        else
            data[json::json_pointer(path)] = value;
        EXPECT_THAT([&] { checkGameData(data, bounds); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)))
            << path;
    }
}

TEST(Load, RunsTheChainOnceAndAnswersTheViews) {
    TestEngine engine({.bonusGame = true});
    engine.dataFiles["gamedata"] = farmData();
    test::EventLog events;

    engine.load();
    // The full log without a filter: an event sent twice or out of turn fails here too.
    EXPECT_THAT(events.take(),
                ElementsAre("AssetEventType.LOAD_REQ", "AssetEventType.LOAD_STATUS 0.5", "AssetEventType.LOAD_STATUS 1",
                            "AssetEventType.LOAD_COMPLETED", "GameEventType.DATA_INITIALIZED",
                            "GameEventType.HIT_CONFIG_INITIALISED", "GameEventType.PAY_TABLE_INITIALIZED"));

    ReelsViewDataVO reels;
    LinesViewDataVO lines;
    // The listeners must be in place before the frame data is sent and the screen is built, as the
    // answers are sent once and not kept for latecomers.
    engine.machine.events().listen(OrderTableEventType::INIT_COMPLETED, engine.machine,
                                   [&](const ReelsViewDataVO& data) { reels = data; });
    engine.machine.events().listen(GameEventType::PAYLINES_INITIALIZED, engine.machine,
                                   [&](const LinesViewDataVO& data) { lines = data; });
    // The first stops are drawn as well, so the numbers have to be set before the screen is built.
    engine.draws = {36, 0, 5, 6, 7};
    engine.send(GameEventType::INIT_FRAME_DATA, FrameData{{1, 2}});
    engine.buildScreen();

    EXPECT_THAT(reels.reelsStop, ElementsAre(36, 0, 5, 6, 7));
    EXPECT_THAT(reels.uniqueSymbols, ElementsAre(0, 100, 101, 102, 103, 104, 200, 201, 202, 203, 1, 2));
    EXPECT_EQ(reels.spinConfig.reelsStartTimeDelay, 0.08);
    // Reel 0 stops at 36, the end of its strip, so the two lower rows continue from the strip's
    // start.
    EXPECT_THAT(engine.get<ReelModel>().getVisibleSymbols()[0], ElementsAre(200, 1, 203));
    EXPECT_EQ(lines.payLinesConfig.size(), 20u);
    EXPECT_THAT(lines.frameData, ElementsAre(Point{1, 2}));
    // 1 coin on each of 20 lines.
    EXPECT_EQ(events.take({"BetEvent.TOTAL_BET"}).back(), "BetEvent.TOTAL_BET 20");
}

TEST(Load, DataThatCannotBePlayedIsLoggedAndEndsTheChain) {
    struct Case {
        bool isPresent;
        std::vector<std::string> damagedFiles;
        const char* reason;
    };
    // The machine has no bonus game, so the farm's rules name something it lacks. The third case
    // has that fault too, but the unreadable picture is met first and gives the reason.
    for (const auto& [isPresent, damagedFiles, reason] :
         {Case{false, {}, R"("gamedata" is missing or is no JSON)"}, Case{true, {}, R"("hitConfig.hitRules" names)"},
          Case{true, {"images/ipad/symbols.png"}, R"("images/ipad/symbols.png" cannot be read)"}}) {
        TestEngine withoutBonusGame({});
        if (isPresent)
            withoutBonusGame.dataFiles["gamedata"] = farmData();
        withoutBonusGame.damagedFiles = damagedFiles;
        test::EventLog events;
        withoutBonusGame.load();
        // A single game event: after the rejection no model may report that it is initialized.
        EXPECT_THAT(events.take({"GameEventType"}),
                    ElementsAre(testing::StartsWith(std::string("GameEventType.DATA_REJECTED ") + reason)));
        EXPECT_THAT(withoutBonusGame.logFile, testing::HasSubstr(reason));
    }
}

TEST(Load, EndsWithTheMachine) {
    TestEngine engine({});
    engine.send(AssetsEventType::LOAD_REQ);
    test::EventLog events;
    // The load is still under way here, and the second that follows would finish it.
    engine.machine.dispose();
    engine.runtime.advance(1);
    EXPECT_THAT(events.take(), IsEmpty());
}

} // namespace
} // namespace korvana::games

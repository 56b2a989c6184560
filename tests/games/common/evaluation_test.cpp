/*
 * Checks how a stopped screen turns into money, from the inside out. The first tests hand made-up
 * lines and matches straight to the matching and arbitration functions; the later ones drive a
 * TestEngine through whole spins and read its balance, ledger and event log. A spin evaluates its
 * hit rules, lets arbitration keep one match for a line and then runs the actions in rule order,
 * which is why several expectations are ordered lists. The last table plays lines on the data
 * files of three machines.
 */
#include "tests/games/common/farm_test.h"

namespace korvana::games {
namespace {

using Cond = HitCondEventType;
using Evaluation = FarmTest;

TEST(Conditions, ReadALine) {
    constexpr int A = 100;
    // 299 is still read as a plain symbol and 300 is not: three of 300 match no cell below,
    // although the table pays 3 for them.
    constexpr int C = 299;
    struct Case {
        Event<> condition;
        std::vector<int> line;
        std::vector<int> cells;
        /// 0 for a result that is not payable.
        double pay = 0;
        // Empty when the match does not pay, and also for a bonus match, which pays 7 below
        // without naming a symbol.
        std::optional<int> winner;
    };
    // Cells come in reading order, so the reversed conditions start at 4. A run is reported even
    // if it does not pay: A, A, A, C, W gives three cells for NORMAL_WITH_WILD, but with no wild
    // inside the run it is not payable there. A bonus match may have gaps, and a wild does not
    // fill them.
    const Case cases[] = {
        {Cond::NORMAL, {A, A, A, C, A}, {0, 1, 2}, 30, A},
        {Cond::NORMAL, {A, C, A, A, A}, {0}},
        {Cond::NORMAL, {W, A, A, A, A}, {}},
        {Cond::NORMAL, {300, 300, 300, A, A}, {}},
        {Cond::REV_NORMAL, {A, A, C, C, C}, {4, 3, 2}, 3, C},
        {Cond::WILD, {W, W, W, A, W}, {0, 1, 2}, 300, W},
        {Cond::REV_WILD, {W, W, A, W, W}, {4, 3}, 200, W},
        {Cond::NORMAL_WITH_WILD, {W, W, W, A, A}, {0, 1, 2, 3, 4}, 50, A},
        {Cond::NORMAL_WITH_WILD, {W, W, W, W, W}, {}},
        {Cond::NORMAL_WITH_WILD, {A, A, A, C, W}, {0, 1, 2}},
        {Cond::NORMAL_WITH_WILD, {S, A, A, W, A}, {}},
        {Cond::NORMAL_WITH_WILD, {W, W, S, A, A}, {0, 1}, 20, A},
        {Cond::NORMAL_WITH_WILD, {A, W, X, A, A}, {0, 1}, 20, A},
        {Cond::REV_NORMAL_WITH_WILD, {C, C, W, A, A}, {4, 3, 2}, 30, A},
        {Cond::XWILD, {X, X, X, A, C}, {0, 1, 2}, 3000, X},
        {Cond::NORMAL_WITH_XWILD, {X, A, W, A, A}, {0, 1}, 30, A},
        {Cond::NORMAL_WITH_XWILD, {C, X, C, A, A}, {0, 1, 2}, 4.5, C},
        {Cond::SUBS_WILD_WITH_XWILD, {W, X, A, A, C}, {0, 1, 2, 3}, 60, A},
        {Cond::SUBS_WILD_WITH_XWILD, {W, A, A, A, C}, {0, 1, 2, 3}},
        {Cond::SUBS_WILD_WITH_XWILD, {X, A, A, C, W}, {0, 1, 2}},
        {Cond::PAY_WILD_WITH_XWILD, {X, X, A, W, W}, {0, 1}, 300, W},
        {Cond::PAY_WILD_WITH_XWILD, {X, X, X, A, C}, {}},
        {Cond::PAY_WILD_WITH_XWILD, {W, W, A, X, C}, {0, 1}},
        {Cond::BONUS, {B, A, B, B, C}, {0, 2, 3}, 7, std::nullopt},
        {Cond::BONUS, {B, W, B, A, C}, {0, 2}},
    };
    // Payout keys are counts, except multFactor, which scales the pay of a run that an X joins. W,
    // X, A, A is four of A, so 40 times 1.5 makes 60. X, X with a W further on pays two wilds, 200
    // times 1.5, which is 300: two X apply the factor once.
    SymbolDictionary table;
    table.add(A, {A, {{"2", 20}, {"3", 30}, {"4", 40}, {"5", 50}}});
    table.add(C, {C, {{"3", 3}}});
    table.add(300, {300, {{"3", 3}}});
    table.add(W, {W, {{"2", 200}, {"3", 300}}});
    table.add(X, {X, {{"3", 3000}, {"multFactor", 1.5}}});
    table.add(B, {B, {{"3", 7}}});
    PaytableModel payTable;
    payTable.setPayTable(table);

    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.condition.name()) + " on " + korvana::describe(each.line));
        const LineMatchVO match = matchLine(*findHitCondition(each.condition), each.line, payTable);
        EXPECT_EQ(match.matchedSymbols, each.cells);
        // The one number stands for both results, so a payable match with a pay of 0 cannot be
        // written as a case here. The arbitration test below has one.
        EXPECT_EQ(match.isPayableMatch, each.pay > 0);
        EXPECT_EQ(match.multiplier, each.pay);
        EXPECT_EQ(match.winningSymbolId, each.winner);
    }
}

TEST(Arbitration, TieGoesToTheEarlierTargetAndAPayOfZeroBeatsNone) {
    // Returns the lineIndex of the one match that is still payable, or -1 if none or several are.
    // keepBestMatch strikes out the losers through the pointers held by the rivals, so the vector
    // must keep its size until that call has returned.
    const auto survivor = [](LineMatches matches) {
        std::vector<Rival> rivals;
        for (LineMatchVO& match : matches)
            rivals.push_back({match.lineIndex, &match});
        keepBestMatch(rivals);
        std::erase_if(matches, [](const LineMatchVO& match) { return !match.isPayableMatch; });
        return matches.size() == 1 ? matches[0].lineIndex : -1;
    };
    // 100 beats 5, and of the two matches with 100 the earlier one stays.
    EXPECT_EQ(survivor({{0, true, {}, 5}, {1, true, {}, 100}, {2, true, {}, 100}}), 1);
    // The 9 is not payable, so it loses to a payable 0: the amount alone does not decide.
    EXPECT_EQ(survivor({{0, false, {}, 9}, {1, true, {}, 0}}), 1);
}

TEST(Arbitration, GoesByAliasSoThatASecondAliasOfTheBestConditionTakesItsPayAway) {
    struct Case {
        std::vector<int> targets;
        double win;
    };
    // Alias 5 is a second name of the Normal condition, which alone pays this line.
    const Case cases[] = {{{0, 1, 2}, 50}, {{0, 0, 1, 2}, 50}, {{0, 1, 2, 5}, 0}, {{5, 1, 2, 0}, 0}};
    // Naming alias 0 twice changes nothing. Aliases 0 and 5, however, are two rivals with the same
    // match behind them, so striking out the loser also strikes out the winner, whichever of them
    // is listed first.
    for (const auto& [targets, win] : cases) {
        SCOPED_TRACE(korvana::describe(targets));
        nlohmann::json data = farmData();
        auto& arbitrator = data["hitConfig"]["hitArbitrator"];
        arbitrator["alias"]["5"] = Cond::NORMAL.name();
        arbitrator["rules"]["linesMatch"]["Max"]["targets"] = targets;
        TestEngine engine({.bonusGame = true}, data);
        engine.setBet(1, 1);
        engine.spin(TestEngine::middleRow({101, 101, 101, 200, 200}));
        // 1,000 coins less the stake of 1 leave 999 before the win.
        EXPECT_EQ(engine.balance(), 999 + win);
    }
}

TEST_F(Evaluation, PaysTheBestConditionOfEachLineInRuleOrder) {
    setBet(2, 5);
    send(GameEventType::CHECK_LOW_BALANCE);
    events.take();
    stopOn({{101, W, W}, {101, W, W}, {101, 102, W}, {203, W, 203}, {101, 200, 203}});

    // The total grows line by line at 2 coins a line. Normal adds 50 times 2 for 100, Wild adds 75
    // times 2 for 250, and NormalWithWild adds 100, 700 and 125, each times 2, for 450, 1850 and
    // 2100. The controls come back before the win is shown.
    EXPECT_THAT(events.take({"Hit", "HIT", "TOTAL_WIN", "CONTROLS", "WIN_FLOW", "WinEvent."}),
                ElementsAre("HitCondEventType.Normal", "HitCondEventType.Wild", "HitCondEventType.NormalWithWild",
                            "HitCondEventType.Bonus", "HitCondEventType.Scatter", "GameEventType.ARBITRATE_HIT_RULES",
                            "HitActionEventType.AddMultiplier HitCondEventType.Normal", "TOTAL_WIN_AMOUNT_UPDATED 100",
                            "HitActionEventType.AddMultiplier HitCondEventType.Wild", "TOTAL_WIN_AMOUNT_UPDATED 250",
                            "HitActionEventType.AddMultiplier HitCondEventType.NormalWithWild",
                            "TOTAL_WIN_AMOUNT_UPDATED 450", "TOTAL_WIN_AMOUNT_UPDATED 1850",
                            "TOTAL_WIN_AMOUNT_UPDATED 2100", "HitActionEventType.LaunchMiniGame HitCondEventType.Bonus",
                            "HitActionEventType.FreeSpins HitCondEventType.Scatter", "GameEventType.ENABLE_CONTROLS",
                            "GameEventType.WIN_FLOW_EXEC_REQ", "WinEvent.WIN 2100", "WinEvent.FIVE_IN_A_ROW 101"));
    EXPECT_EQ(korvana::describe(get<LineWinsModel>().finalLineWinnings()),
              "line 1 pays 50 for 3,line 2 pays 75 for 3,line 0 pays 100 for 4,line 3 pays 700 for 5,"
              "line 4 pays 125 for 4");
    EXPECT_THAT(get<HitResultsModel>().fiveOfAKindWins(), ElementsAre(101));
    // One result for each of the five lines in play, whether it matched or not.
    EXPECT_EQ(get<HitResultsModel>().getLinesMatchResultsFor("HitCondEventType.Wild")->size(), 5u);
    EXPECT_THAT(ledger, ElementsAre("deduct 10", "credit 2100"));
}

TEST_F(Evaluation, FiveOfAKindsComeInRuleOrderAndNotInLineOrder) {
    setBet(1, 2);
    spin({{200, 101, _}, {200, W, _}, {200, 101, _}, {200, 101, _}, {200, 101, _}});
    EXPECT_THAT(get<HitResultsModel>().fiveOfAKindWins(), ElementsAre(200, 101));
    // The model holds both symbols, but just the first is announced.
    EXPECT_THAT(events.take({"FIVE_IN_A_ROW"}), ElementsAre("WinEvent.FIVE_IN_A_ROW 200"));
}

TEST(Actions, KeepTheFractionOfAFactorAndArmNoBonusGameThatPaysNothing) {
    nlohmann::json data = farmData();
    // The last entry is the bonus symbol. Its three on the top row still match, but with a pay of
    // 0 they must neither start a game nor keep the controls locked.
    data["payTable"].back()["payout"]["3"] = 0;
    data["payTable"].push_back({{"id", X}, {"payout", {{"multFactor", 1.5}}}});
    data["hitConfig"]["hitRules"].push_back(
        {{"hitCond", Cond::NORMAL_WITH_XWILD.name()}, {"hitAction", HitActionEventType::ADD_MULTIPLIER.name()}});
    TestEngine engine({.bonusGame = true, .xWild = true}, data);
    engine.setBet(2, 2);
    engine.spin({{B, 203, _}, {_, X, _}, {B, 203, _}, {_, 203, _}, {B, _, _}});
    // The middle row is four of 203 with an X among them: 5 times 1.5 is 7.5, and at 2 coins a
    // line that makes 15. Cutting the line's pay to a whole number would credit 14.
    EXPECT_THAT(engine.ledger, ElementsAre("deduct 4", "credit 15"));
    EXPECT_FALSE(engine.get<BonusModel>().canStartGame);
    EXPECT_TRUE(engine.get<GameModel>().areControlsEnabled());
}

TEST(Conditions, EachThatTheTableHoldsHasACommand) {
    TestEngine engine({.bonusGame = true, .bothDirections = true, .xWild = true, .scatterMultiplier = true},
                      farmData());
    HitResultsModel& results = engine.get<HitResultsModel>();
    for (const HitCondition& condition : hitConditions()) {
        // No spin is needed: the event alone must leave a result under the condition's name, even
        // if nothing matched. Which of the two stores to look in depends on what the condition
        // reads.
        engine.send(condition.event);
        const std::string_view key = condition.event.name();
        if (condition.reads == HitCondition::Reads::Reels)
            EXPECT_TRUE(results.getReelsMatchResultFor(key)) << key;
        else
            EXPECT_TRUE(results.getLinesMatchResultsFor(key)) << key;
    }
}

TEST(ShippedRules, PayALineOnce) {
    struct Case {
        std::string machine;
        std::vector<int> line;
        double win;
        std::vector<int> fiveOfAKind;
    };
    // One line can satisfy several rules and is still paid once, by the best of them. On the farm,
    // W, W, W, 203, 203 gives 75 for the wilds and not 20 for five of 203, and the beaten five of
    // a kind is not reported. Five of 204 reads the same from both sides and pays a single 40. A
    // product such as 3 * 20 is the X factor times the plain pay, while five X pay 5000 with no
    // factor.
    const Case cases[] = {
        {"farm", {W, W, 100, 100, 100}, 1000, {100}},   {"farm", {W, W, W, 203, 203}, 75},
        {"farm", {W, W, W, W, W}, 2000, {W}},           {"farm", {203, 203, 203, W, 203}, 20, {203}},
        {"farm", {104, 104, 200, 200, 200}, 0},         {"monster_squad", {204, 204, 204, 204, 204}, 40, {204}},
        {"monster_squad", {200, 201, 101, W, 101}, 30}, {"monster_squad", {204, 204, W, 101, 101}, 30},
        {"marine", {102, X, 102, 200, 200}, 3 * 20},    {"marine", {102, X, W, 102, 200}, 3 * 60},
        {"marine", {X, X, X, X, W}, 3 * 1000, {W}},     {"marine", {X, X, X, X, X}, 5000, {X}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.machine + " on " + korvana::describe(each.line));
        // Both directions are on for all three machines, yet 104, 104, 200, 200, 200 pays nothing
        // on the farm: the rules in the data file decide what is read.
        TestEngine engine({.bonusGame = true, .bothDirections = true, .xWild = true},
                          readContent("games/" + each.machine + "/gamedata.json"));
        engine.setBet(1, 1);
        engine.spin(TestEngine::middleRow(each.line));
        EXPECT_EQ(engine.balance(), 999 + each.win);
        EXPECT_EQ(engine.get<HitResultsModel>().fiveOfAKindWins(), each.fiveOfAKind);
    }
}

} // namespace
} // namespace korvana::games

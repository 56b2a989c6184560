/*
 * Plays whole spins on a test clock and checks what follows a win: which step is shown, when, and
 * what reaches the player's ledger. Evaluation credits the line wins at once; the steps then come
 * one by one, some after a delay and some after an answer from a pop-up, which the tests send
 * themselves. Pauses, new spins, free spins, the bonus game and disposal all cut into that chain.
 * Filtered reads of the event log also drop what they do not return, so each check sees just what
 * is new since the last one.
 */
#include "core/services/file_system_service.h"
#include "shell/host/game_state.h"
#include "tests/games/common/farm_test.h"

namespace korvana::games {
namespace {

const Grid nothing = TestEngine::middleRow({_, _, _, _, _});
/// These pay 3, 7, 20 and 60 bets per line.
const Grid pays3 = TestEngine::middleRow({203, 203, 203, _, _});
const Grid pays7 = TestEngine::middleRow({201, 201, 201, _, _});
const Grid fiveOfAKind = TestEngine::middleRow({203, 203, 203, 203, 203});
const Grid pays60 = TestEngine::middleRow({100, 100, 100, _, _});

/// The same grid with three scatters, which win five free spins, in cells 2, 6 and 14.
Grid withScatters(Grid grid) {
    grid[0][2] = grid[2][0] = grid[4][2] = S;
    return grid;
}

/// What a player would see or hear of the events.
test::EventLog::Lines shown(test::EventLog& events) {
    // The blank after BONUS_WIN keeps out events whose names merely contain those words and go on.
    return events.take(
        {"WinEvent.", "BONUS_WIN ", "PLAY_CONGRAT", "SHOW_REQUEST", "FREESPIN", "ScatterEvent.COMPLETE", "SHOW_WINS"});
}

class WinSequence : public FarmTest {
protected:
    WinSequence() { setBet(1, 1); }

    test::EventLog::Lines shown() { return games::shown(events); }

    /// What is shown when a delay of so many seconds is over; nothing may be shown before.
    test::EventLog::Lines shownAfter(double seconds) {
        // The step must fall within 0.05 of the given time: nothing up to just before it, and the
        // result just after. What was logged before the call is dropped first.
        events.take();
        runtime.advance(seconds - 0.05);
        EXPECT_THAT(shown(), IsEmpty());
        runtime.advance(0.1);
        return shown();
    }
};

TEST_F(WinSequence, ASpinWithoutAWinStillSettlesItsStake) {
    // One draw for each reel. They come back unchanged in RANDOM_NUMBERS_DONE below.
    draws = {1, 2, 3, 4, 36};
    events.take();
    send(GameEventType::CHECK_LOW_BALANCE);
    // The old total is set to 0 and the controls are locked before the numbers are drawn, so
    // nothing of the last spin is left when the reels start.
    EXPECT_THAT(events.take({"Spin", "GameEventType", "TOTAL_WIN"}),
                ElementsAre("GameEventType.CHECK_LOW_BALANCE", "SpinEvent.REQUEST",
                            "GameEventType.CLEAR_SPIN_RESULTS_REQ", "TOTAL_WIN_AMOUNT_UPDATED 0",
                            "GameEventType.STOP_SYMBOL_ANIMATIONS", "GameEventType.DISABLE_CONTROLS",
                            "SpinEvent.RANDOM_NUMBER_REQUEST", "SpinEvent.RANDOM_NUMBERS_DONE 1,2,3,4,36",
                            "GameEventType.ARBITRATE_HIT_RULES"));
    stopOn(nothing);
    EXPECT_THAT(events.take({"WinEvent.", "ScatterEvent.NO"}),
                ElementsAre("WinEvent.NO_WIN", testing::StartsWith("ScatterEvent.NO_SCATTER")));
    // The credit of 0 is deliberate in the expectation: each stake is followed by a credit, win or
    // no win.
    EXPECT_THAT(ledger, ElementsAre("deduct 1", "credit 0"));
    EXPECT_EQ(logFile, "");
}

TEST_F(WinSequence, ShowsEveryStepInItsOrderAndTime) {
    spin(withScatters(fiveOfAKind));
    EXPECT_THAT(shown(), ElementsAre("WinEvent.WIN 20", "WinEvent.FIVE_IN_A_ROW 203"));
    // The five of a kind pop-up holds the chain with no time limit, until the request below lets
    // it go on.
    EXPECT_THAT(shownAfter(10), IsEmpty());

    send(GameEventType::WIN_FLOW_EXEC_REQ);
    EXPECT_THAT(shown(), ElementsAre("WinEvent.LINE_WINS line 0 pays 20 for 5"));
    // The log names the winning line with its cells, then the stops and the strips of the reels.
    EXPECT_THAT(logFile,
                testing::StartsWith("line: 0 symbols: 0,1,2,3,4\ncurrent stops: 0,0,0,0,0\nreel0: 1,203,102,1,"));
    EXPECT_THAT(logFile, testing::EndsWith(",0,203,201,103,101\n"));
    EXPECT_THAT(shownAfter(2.9), ElementsAre("WinEvent.MEGA_WIN 20"));

    send(BigMegaWinEventType::HIDE);
    EXPECT_THAT(shown(), ElementsAre("BigMegaWinEventType.PLAY_CONGRATULATORY_SFX 0"));
    EXPECT_THAT(shownAfter(1.5), ElementsAre("WinEvent.REELS_WIN 0:2,2:0,4:2"));
    runtime.advance(1.85);
    EXPECT_THAT(shown(), IsEmpty());
    runtime.advance(0.2);
    EXPECT_THAT(shown(), ElementsAre("ScatterEvent.SHOW_REQUEST 5"));
    // Free spins are still to come, so the controls stay locked although the win has been paid.
    EXPECT_FALSE(controlsEnabled());
    EXPECT_THAT(ledger, ElementsAre("deduct 1", "credit 20"));
}

TEST_F(WinSequence, BigAndMegaAreJudgedByTheBetOfTheSpin) {
    // The win is measured against the whole stake. 3 for 1 is big and 7 for 1 is mega, but 7 for 2
    // is 3.5 times and just big, and 7 for 3 is about 2.3 times and shows nothing.
    const std::tuple<int, Grid, test::EventLog::Lines> cases[] = {
        {1, pays3, {"WinEvent.BIG_WIN 3"}},
        {1, pays7, {"WinEvent.MEGA_WIN 7"}},
        {2, pays7, {"WinEvent.BIG_WIN 7"}},
        {3, pays7, {}},
    };
    for (const auto& [lines, grid, expected] : cases) {
        setBet(1, lines);
        spin(grid);
        // The bet is changed while the step is waiting. Measured against the new stake of 1,000,
        // none of these wins would show.
        setBet(50, 20);
        EXPECT_EQ(shownAfter(2.9), expected) << lines;
    }
}

TEST_F(WinSequence, ADelayBelongsToItsOwnSpin) {
    spin(pays3);
    runtime.advance(2);
    // The first spin's step was due 0.9 seconds from here. shownAfter fails if it turns up during
    // the second spin's wait.
    spin(pays7);
    EXPECT_THAT(shownAfter(2.9), ElementsAre("WinEvent.MEGA_WIN 7"));
}

TEST_F(WinSequence, ADelayEndsWithTheMachine) {
    spin(withScatters(pays3));
    machine.dispose();
    events.take();
    runtime.advance(20);
    EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(WinSequence, APauseHoldsTheEvaluationAndTheSteps) {
    send(GameEventType::CHECK_LOW_BALANCE);
    send(GameEventType::REQ_GAME_PAUSE);
    // Pauses do not add up: two of them are ended by one resume.
    send(GameEventType::REQ_GAME_PAUSE);
    // The reels may stop during a pause, but the evaluation waits, so the win is credited at the
    // resume.
    stopOn(pays3);
    EXPECT_THAT(ledger, ElementsAre("deduct 1"));
    send(GameEventType::REQ_GAME_RESUME);
    EXPECT_THAT(ledger, ElementsAre("deduct 1", "credit 3"));

    send(GameEventType::REQ_GAME_PAUSE);
    // The delay runs out during the pause. The step is kept and shown as soon as the game resumes.
    EXPECT_THAT(shownAfter(10), IsEmpty());
    send(GameEventType::REQ_GAME_RESUME);
    EXPECT_THAT(shown(), ElementsAre("WinEvent.BIG_WIN 3"));

    // A resume with nothing held shows no step a second time; the log has the request itself and
    // nothing more.
    send(GameEventType::REQ_GAME_RESUME);
    EXPECT_THAT(events.take(), ElementsAre("GameEvenType.REQ_GAME_RESUME"));
}

TEST_F(WinSequence, ARequestWhileTheReelsTurnDoesNotSpendTheCredit) {
    send(GameEventType::CHECK_LOW_BALANCE);
    // The request normally moves a finished spin on. Here there is no result yet, and taking it
    // for the end of the spin would lose the 60 that is still to come.
    send(GameEventType::WIN_FLOW_EXEC_REQ);
    stopOn(pays60);
    EXPECT_THAT(ledger, ElementsAre("deduct 1", "credit 60"));
}

TEST_F(WinSequence, AStepThatAPauseHoldsDoesNotOutliveItsSpin) {
    spin(pays3);
    send(GameEventType::REQ_GAME_PAUSE);
    // The big win step of the first spin falls due and is held. The next spin must drop it, while
    // the 3 coins it belonged to stay credited.
    runtime.advance(3);
    spin(fiveOfAKind);
    events.take();
    send(GameEventType::REQ_GAME_RESUME);
    EXPECT_THAT(shown(), ElementsAre("WinEvent.WIN 20", "WinEvent.FIVE_IN_A_ROW 203"));
    EXPECT_THAT(ledger, ElementsAre("deduct 1", "credit 3", "deduct 1", "credit 20"));
}

TEST_F(WinSequence, APauseAtEveryWaitOfASpinThatWinsAllChangesNothingButTheTime) {
    // Pauses, lets something happen, waits far longer than any step's delay and returns what the
    // resume brings out. It fails if anything is shown while the pause lasts.
    const auto whilePaused = [&](const std::function<void()>& happens) {
        send(GameEventType::REQ_GAME_PAUSE);
        happens();
        EXPECT_THAT(shownAfter(10), IsEmpty());
        send(GameEventType::REQ_GAME_RESUME);
        return shown();
    };
    const auto timePasses = [] {};

    // The middle row wins 2 for two of 103 and has three bonus symbols, and the scatters are added
    // on top. The order is lines, bonus game, great win, free spins.
    EXPECT_THAT(whilePaused([&] {
                    spin(withScatters(middleRow({103, 103, B, B, B})));
                }),
                ElementsAre("WinEvent.WIN 2", "WinEvent.LINE_WINS line 0 pays 2 for 2"));
    EXPECT_THAT(whilePaused(timePasses), ElementsAre("WinEventType.BONUS_WIN 2:1,3:1,4:1"));
    EXPECT_THAT(whilePaused(timePasses), ElementsAre("BonusGameEvent.SHOW_REQUEST 1"));
    send(BonusGameEventType::UPDATE_WINNINGS_REQ, 4);
    // The great win counts both parts, 2 from the line and 4 from the bonus game. The ledger below
    // has just the 2.
    EXPECT_THAT(whilePaused([&] { send(BonusGameEventType::COMPLETED); }), ElementsAre("WinEvent.BIG_WIN 6"));
    EXPECT_THAT(whilePaused([&] { send(BigMegaWinEventType::HIDE); }),
                ElementsAre("BigMegaWinEventType.PLAY_CONGRATULATORY_SFX 0"));
    EXPECT_THAT(whilePaused(timePasses), ElementsAre("WinEvent.REELS_WIN 0:2,2:0,4:2"));
    EXPECT_THAT(whilePaused(timePasses), ElementsAre("ScatterEvent.SHOW_REQUEST 5"));
    EXPECT_FALSE(controlsEnabled());
    EXPECT_THAT(ledger, ElementsAre("deduct 1", "credit 2"));
}

TEST_F(WinSequence, ASeriesCountsItsOwnSpinsAndWinsAndNotThoseOfTheSpinThatWonIt) {
    // Each row is one spin: the free spins it wins, its pay, and the state expected after it as
    // spins left, spins played and coins won.
    const struct {
        unsigned awarded;
        double win;
        core::ScatterVO after;
    } spins[] = {
        {3, 50, {3, 0, 0}},  {0, 10, {2, 1, 10}}, {2, 0, {3, 2, 10}},
        {0, 20, {2, 3, 30}}, {0, 5, {1, 4, 35}},  {0, 15, {0, 5, 50}},
    };
    ScatterModel& series = get<ScatterModel>();
    for (const auto& [awarded, win, after] : spins) {
        // New spins are added before the finished one is taken off. The third row starts with 2
        // left, wins 2 and uses 1, which leaves 3. In the other order, a last spin that wins more
        // would end the series first. The first row's win of 50 is left out, as that spin was paid
        // for and is not part of the series.
        series.addToPendingSpins(awarded);
        series.updatePostSpin(win);
        EXPECT_EQ(series.currentState(), after);
        EXPECT_EQ(series.areFreeSpinsCompleted(), after.pendingSpins == 0);
    }
}

TEST_F(WinSequence, ASeriesWithARetriggerMakesOneDeductionAndOneCreditASpin) {
    std::vector<int> pending;
    core::ScatterVO summary;
    machine.events().listen(SpinEventType::FREESPIN_REQUEST, machine, [&](int spins) { pending.push_back(spins); });
    machine.events().listen(ScatterEventType::COMPLETE, machine,
                            [&](const core::ScatterVO& series) { summary = series; });
    // Three lines at 1 coin, a stake of 3.
    setBet(1, 3);
    spin(withScatters(pays3));
    runtime.advance(6);
    events.take();

    send(ScatterEventType::START);
    for (const Grid& grid :
         {pays60, nothing, nothing, nothing, withScatters(pays3), nothing, nothing, nothing, nothing}) {
        stopOn(grid);
        runtime.advance(3);
        EXPECT_FALSE(controlsEnabled());
    }
    // The fifth free spin starts with 1 left and wins 5 more, so the count goes back to 5. That
    // makes ten free spins.
    EXPECT_THAT(pending, ElementsAre(5, 4, 3, 2, 1, 5, 4, 3, 2, 1));
    // The first free spin wins 20 times the stake, yet no great win is shown while the series goes
    // on.
    EXPECT_THAT(events.take({"MEGA_WIN", "SHOW_REQUEST"}), IsEmpty());

    // The mega win of the last spin waits for the summary.
    stopOn(pays60);
    EXPECT_THAT(shownAfter(2.9), ElementsAre(testing::StartsWith("ScatterEvent.COMPLETE")));
    // None left, ten played, and 60 + 3 + 60 = 123 won. The 3 coins of the spin that won the
    // series are not in it.
    EXPECT_EQ(summary, (core::ScatterVO{0, 10, 123}));
    EXPECT_TRUE(controlsEnabled());
    send(GameEventType::WIN_FLOW_EXEC_REQ);
    EXPECT_THAT(shown(), ElementsAre("WinEvent.MEGA_WIN 60"));
    send(BigMegaWinEventType::HIDE);
    EXPECT_THAT(shownAfter(10), IsEmpty());

    // One stake for the whole series, then a credit for the paid spin and each of the ten free
    // ones.
    EXPECT_THAT(ledger, ElementsAre("deduct 3", "credit 3", "credit 60", "credit 0", "credit 0", "credit 0", "credit 3",
                                    "credit 0", "credit 0", "credit 0", "credit 0", "credit 60"));
    // Experience grows by the stake of 3 for each of the 11 spins, the free ones included.
    EXPECT_EQ(get<core::IPlayerCacheModel>().experience(), 11 * 3);
}

TEST_F(WinSequence, TheMachineComesBackFromItsBonusGameAsItWas) {
    setBet(2, 4);
    // The top line and the V run through the bonus symbols of the first and the last reel, and one more each.
    spin({{B, 203, _}, {B, 203, _}, {_, 203, B}, {_, _, _}, {B, _, _}});
    // Two lines share the bonus symbols of reels 0 and 4, and each cell is listed once. The
    // request below asks for a game worth 2, one for each line.
    EXPECT_THAT(shownAfter(2.9), ElementsAre("WinEventType.BONUS_WIN 0:0,1:0,4:0,2:2"));
    runtime.advance(3.85);
    EXPECT_THAT(shown(), IsEmpty());
    runtime.advance(0.2);
    EXPECT_THAT(shown(), ElementsAre("BonusGameEvent.SHOW_REQUEST 2"));
    send(BonusGameEventType::CHECK_STATUS_REQUEST);
    EXPECT_THAT(shown(), IsEmpty());

    const Grid grid = get<ReelModel>().getVisibleSymbols();
    // The machine is loaded again without its data file, so the second load has to manage with
    // what the models still hold.
    dataFiles.clear();
    send(BonusGameEventType::UPDATE_WINNINGS_REQ, 18);
    load();
    events.take();
    buildScreen();
    // 6 from the line at 2 coins and 18 from the bonus game make the 24, which is 3 times the
    // stake of 8 and so a big win further down.
    EXPECT_THAT(events.take({"LinesEvent", "BetEvent.UPDATE", "TOTAL_WIN"}),
                ElementsAre("LinesEvent.INIT 4", "BetEvent.UPDATE 2", "TOTAL_WIN_AMOUNT_UPDATED 24"));
    EXPECT_EQ(get<ReelModel>().getVisibleSymbols(), grid);
    EXPECT_FALSE(controlsEnabled());

    send(BonusGameEventType::COMPLETED);
    EXPECT_THAT(shown(), ElementsAre("WinEvent.LINE_WINS line 0 pays 3 for 3", "WinEvent.BIG_WIN 24"));
    EXPECT_TRUE(controlsEnabled());
    // The bonus game's 18 shows in the total but not in this ledger, and coming back must not
    // credit the 6 again.
    EXPECT_THAT(ledger, ElementsAre("deduct 8", "credit 6"));
}

TEST_F(WinSequence, ABonusGameInsideASeriesCountsTowardsIt) {
    spin(withScatters(nothing));
    runtime.advance(3);
    send(ScatterEventType::START);
    stopOn(middleRow({B, B, B, B, _}));
    EXPECT_THAT(shownAfter(4), ElementsAre("BonusGameEvent.SHOW_REQUEST 4"));

    send(BonusGameEventType::UPDATE_WINNINGS_REQ, 500);
    send(BonusGameEventType::COMPLETED);
    // The 500 would be a mega win on a paid spin. Here it goes to the series and the next free
    // spin is asked for at once: 4 left, 1 played, 500 won.
    EXPECT_THAT(shown(), ElementsAre("SpinEvent.FREESPIN_REQUEST 4"));
    EXPECT_EQ(get<ScatterModel>().currentState(), (core::ScatterVO{4, 1, 500}));
    EXPECT_FALSE(controlsEnabled());
}

TEST_F(WinSequence, TheForecastAsTheReelsStartNamesThePopUpsThatTheSpinShows) {
    // The forecast in force when the spin's great-win step runs: the latest before the next spin starts.
    WinForecastVO forecast;
    bool nextSpinStarted = false;
    machine.events().listen(ForecastEventType::WIN, machine, [&](const WinForecastVO& latest) {
        if (!nextSpinStarted)
            forecast = latest;
    });
    // A spin's first step, which comes before its draw.
    machine.events().listen(GameEventType::CLEAR_SPIN_RESULTS_REQ, machine, [&] { nextSpinStarted = true; });

    /// Plays the spin that has started, closing every pop-up, and says which of those that a forecast names it showed.
    const auto play = [&](const Grid& grid) {
        // Both are reset before the reels stop, so a forecast sent earlier does not count for this
        // spin.
        nextSpinStarted = false;
        forecast = {};
        events.take();
        stopOn(grid);
        WinForecastVO shown;
        // Up to 18 seconds, in steps of 3. The loop ends early when the next free spin starts,
        // because what is shown from then on is no longer this spin's.
        for (int wait = 0; wait < 6 && !nextSpinStarted; ++wait) {
            runtime.advance(3);
            for (const std::string& line :
                 events.take({"FIVE_IN_A_ROW", "BIG_WIN", "MEGA_WIN", "COMPLETE", "SHOW_REQ"})) {
                if (line.starts_with("WinEvent.FIVE_IN_A_ROW")) {
                    shown.fiveOfAKind = true;
                    send(GameEventType::WIN_FLOW_EXEC_REQ);
                } else if (line.starts_with("WinEvent.BIG_WIN") || line.starts_with("WinEvent.MEGA_WIN")) {
                    shown.greatWin = line.starts_with("WinEvent.BIG") ? GreatWin::Big : GreatWin::Mega;
                    send(BigMegaWinEventType::HIDE);
                } else if (line.starts_with("ScatterEvent.COMPLETE")) {
                    send(GameEventType::WIN_FLOW_EXEC_REQ);
                } else if (line.starts_with("BonusGameEvent.SHOW_REQUEST")) {
                    send(BonusGameEventType::UPDATE_WINNINGS_REQ, 500);
                    send(BonusGameEventType::COMPLETED);
                }
            }
        }
        EXPECT_EQ(describe(forecast), describe(shown));
        return describe(shown);
    };
    const auto paid = [&](const Grid& grid) {
        send(GameEventType::CHECK_LOW_BALANCE);
        return play(grid);
    };

    EXPECT_EQ(paid(pays3), "big win");
    EXPECT_EQ(paid(fiveOfAKind), "five of a kind, mega win");
    EXPECT_EQ(paid(nothing), "");
    EXPECT_EQ(paid(withScatters(pays7)), "mega win");
    send(ScatterEventType::START);
    // In a series only its last spin shows a great win, after the summary; one that wins more free spins is not its
    // last.
    EXPECT_EQ(play(pays60), "");
    EXPECT_EQ(play(middleRow({B, B, B, B, _})), "");
    EXPECT_EQ(play(fiveOfAKind), "five of a kind");
    EXPECT_EQ(play(nothing), "");
    EXPECT_EQ(play(withScatters(pays60)), "");
    // The fifth free spin won five more, so four empty ones leave exactly one, and its mega win is
    // shown.
    for (int spin = 0; spin < 4; ++spin)
        EXPECT_EQ(play(nothing), "");
    EXPECT_EQ(play(pays60), "mega win");
    EXPECT_TRUE(controlsEnabled());
}

TEST_F(WinSequence, TheNoteOfAPendingBonusGameLastsUntilTheHandOff) {
    shell.injector().mapClass<core::FileSystemService>();
    shell.injector().mapSingleton<shell::GameStateFile>();
    shell.injector().mapClass<core::IGameStateManager, shell::LocalGameStateManagerService>();
    // A new manager for each question, so the answers must come from the state that was kept and
    // not from the object that wrote it.
    const auto note = [&] { return machine.injector().create<core::IGameStateManager>(); };
    setBet(5, 1);
    spin(middleRow({B, B, B, B, _}));
    send(BonusGameEventType::UPDATED);
    ASSERT_TRUE(note()->canRestoreBonusGame("0"));
    // The game for four bonus symbols is worth 4, and the note keeps that together with the bet of
    // 5.
    EXPECT_EQ(note()->restoreBonusMultiplier("0"), 4);
    EXPECT_EQ(note()->restoreBonusGameBet("0"), 5);

    // Five seconds cover the wait before the bonus game is asked for. After that hand-off, a
    // further update must not write the note again.
    runtime.advance(5);
    send(BonusGameEventType::UPDATED);
    EXPECT_FALSE(note()->canRestoreBonusGame("0"));
}

TEST(MultiplierSymbols, PayTheTotalBetAndShareTheDelayOfTheLines) {
    TestEngine cowboy({.scatterMultiplier = true}, readContent("games/cowboy/gamedata.json"));
    test::EventLog events;
    cowboy.setBet(2, 5);
    cowboy.spin({{M, 203, _}, {_, 203, _}, {_, 203, M}, {_, _, _}, {M, _, _}});
    EXPECT_THAT(shown(events),
                ElementsAre("WinEvent.WIN 60", "WinEvent.LINE_WINS line 0 pays 5 for 3",
                            "WinEvent.SCATTER_MULTIPLIER_WIN 0:0,2:2,4:0", "ScatterMultiEventType.SHOW_WINS x5"));
    cowboy.runtime.advance(3);
    EXPECT_THAT(shown(events), ElementsAre("WinEvent.BIG_WIN 60"));

    // This machine has no BonusModel.
    cowboy.send(BonusGameEventType::SHOW_BONUS_WIN_SYMBOLS);
    cowboy.send(BonusGameEventType::CHECK_STATUS_REQUEST);
    EXPECT_THAT(shown(events), IsEmpty());
}

TEST(WildReel, LastsForTheSeriesAndLeavesTheLastWinToBeShown) {
    nlohmann::json data = readContent("games/bees/gamedata.json");
    // At stop 0 the first three strips put a scatter in the top row, and the middle row reads 100,
    // 100, 203. With reel 2 wild that becomes three of 100. The last two strips are shorter than
    // the window and wrap around it.
    const OrderTable strips{{S, 100, 200, 201}, {S, 100, 200, 202}, {S, 203, 203, 203}, {203, 201}, {202}};
    data["symbolDistribution"] = strips;
    // Three scatters now win a single free spin, so the series ends with the first one played.
    data["payTable"].back()["payout"]["3"] = 1;
    TestEngine bees({.wildReel = true}, data);
    test::EventLog events;
    const auto reelEvents = [&] { return events.take({"ReelEventType", "CLEAR", "ANIMATIONS", "WinEvent.MEGA"}); };

    bees.setBet(1, 1);
    bees.send(GameEventType::CHECK_LOW_BALANCE);
    bees.send(SpinEventType::REQUEST_STOP);
    bees.runtime.advance(3);
    bees.send(BigMegaWinEventType::HIDE);
    events.take();
    bees.runtime.advance(4);
    // The results are cleared when the reel turns wild, as the first spin has been shown in full
    // by then. The reel is held before its view is updated, so it shows the wild strip without
    // turning.
    EXPECT_THAT(reelEvents(), ElementsAre("ReelEventType.CHANGE_TO_WILD 2", "GameEventType.CLEAR_SPIN_RESULTS_REQ",
                                          "GameEventType.STOP_SYMBOL_ANIMATIONS", "ReelEventType.HOLD_REEL 2",
                                          "ReelEventType.UPDATE_REEL_VIEW 2"));
    EXPECT_THAT(bees.get<ReelModel>().activeOrderTable()[2], ElementsAre(W, W, W, W));

    bees.send(ScatterEventType::START);
    bees.send(SpinEventType::REQUEST_STOP);
    events.take();
    bees.runtime.advance(3);
    bees.send(GameEventType::WIN_FLOW_EXEC_REQ);
    // Changing back does not clear the results, unlike the change to wild: the last spin's 50 is
    // still to be shown, and its mega win comes after the reel has its own strip again.
    EXPECT_THAT(reelEvents(), ElementsAre("ReelEventType.WILD_TO_DEFAULT 2", "GameEventType.STOP_SYMBOL_ANIMATIONS",
                                          "ReelEventType.RELEASE_REEL 2", "ReelEventType.UPDATE_REEL_VIEW 2",
                                          "WinEvent.MEGA_WIN 50"));
    EXPECT_EQ(bees.get<ReelModel>().activeOrderTable(), strips);
    EXPECT_THAT(bees.ledger, ElementsAre("deduct 1", "credit 3", "credit 50"));
}

} // namespace
} // namespace korvana::games

/*
 * Plays the same journeys on each machine that machineNames() lists, and two more on those that
 * have a mini-game. The tests that spin first look for a result of the kind they need, play it,
 * and hold the labels, reels and traced events against that same result. Free spins are queued
 * before the series starts, in the order in which they are to come. What a mini-game pays is added
 * to game.coins when it ends, because the accounts are compared after it.
 */
#include "bg/common/main_view.h"
#include "core/events/module_events.h"
#include "games/common/view/reels_view.h"
#include "games/common/view/win_pop_ups.h"
#include "platform/display/inspect.h"
#include "tests/support/machine/machine_journey.h"

#include <gmock/gmock.h>

#include <sstream>

namespace korvana::test {
namespace {

using namespace games;
using core::ModuleEventType;
using testing::ElementsAre;
using testing::IsEmpty;

struct EveryMachine : testing::TestWithParam<std::string> {
    MachineJourney game{GetParam()};

    // Reads the spin button alone. The cast is to a reference, so a node of another type throws
    // instead of passing for a button that is off.
    bool controlsAreOn() { return dynamic_cast<display::Button&>(game.node("SpinButton")).enabled(); }
};
struct EveryMiniGameMachine : EveryMachine {
    void waitForMiniGame() { game.playUntil(ModuleEventType::BONUS_GAME_LOADED); }

    /// Plays the mini-game that is up until the machine is back, and books what it paid.
    double playMiniGame() {
        // The wait comes first: in the second round of a visit, the number read before it would
        // still be that of the first.
        game.playUntil(ModuleEventType::GAME_LOADED);
        const double total = game.lastNumber(ModuleEventType::BONUS_GAME_COMPLETED);
        game.coins += total;
        return total;
    }
};

// Ends the test's name with the machine's, which GoogleTest accepts only if it is unique and made
// of letters, digits and underscores.
const auto byName = [](const auto& test) { return test.param; };
INSTANTIATE_TEST_SUITE_P(, EveryMachine, testing::ValuesIn(machineNames()), byName);
INSTANTIATE_TEST_SUITE_P(, EveryMiniGameMachine,
                         testing::ValuesIn(machineNames([](const auto& machine) { return !machine.miniGame.empty(); })),
                         byName);

TEST_P(EveryMachine, ShowsEveryPageOfItsPayTable) {
    game.tap("PayTableButton");
    // The next button is tapped on the last page too. With three pages that makes three taps, and
    // the check after the loop sees that the third one leaves page 3 up.
    for (int page = 1; page <= game.machine.payTablePages; ++page) {
        EXPECT_TRUE(game.isShown("bkg-paytable-page-0" + std::to_string(page)));
        game.tap("btn-paytable-next-up");
    }
    EXPECT_TRUE(game.isShown("bkg-paytable-page-0" + std::to_string(game.machine.payTablePages)));

    game.tap("SpinButton");
    EXPECT_EQ(game.trace().count(SpinEventType::REQUEST), 0U) << "the overlay covers the footer";
    game.tap("btn-paytable-back");
    EXPECT_FALSE(game.isShown("btn-paytable-back"));
    // The pay table was left at its last page and has to open at its first again.
    game.tap("PayTableButton");
    EXPECT_TRUE(game.isShown("bkg-paytable-page-01"));
}

TEST_P(EveryMachine, CelebratesEachKindOfWinAndKeepsTheCoinsForTheNextStart) {
    struct Case {
        const char* name;
        // Bounds on spin.stakes(), both included.
        double leastStakes, mostStakes;
        bool five;
        std::vector<std::string> popUps;
    };
    const std::string five(WinEventType::FIVE_OF_A_KIND.name());
    const std::string big(WinEventType::BIG_WIN.name());
    const std::string mega(WinEventType::MEGA_WIN.name());

    // The pop-ups are compared in order, so a win of 7 stakes or more with five of a kind has to
    // show the five first, then the mega win, and no big win.
    for (const Case& win : {Case{"loss", 0, 0, false, {}}, Case{"lines", 0.1, 2.9, false, {}},
                            Case{"big", 3, 6.9, false, {big}}, Case{"mega", 7, 1e6, true, {five, mega}}}) {
        SCOPED_TRACE(win.name);
        const Spin spin = game.findSpin([&](const Spin& spin) {
            return !spin.hasFeature() && spin.stakes() >= win.leastStakes && spin.stakes() <= win.mostStakes &&
                   spin.hasFiveOfAKind() == win.five && (!win.five || spin.count(DataConstants::WILD_ID) <= 2);
        });
        // All four cases run on one machine, so without this the count of completed spins would be
        // 2 in the second case.
        game.trace().clear();
        game.spin(spin);
        EXPECT_EQ(game.label("WinLabel"), game.formatted(game.winOf(spin)));
        game.finishSpin();

        EXPECT_EQ(game.trace().types({five, big, mega}), win.popUps);
        EXPECT_EQ(game.trace().count(ModuleEventType::SPIN_COMPLETED), 1U);
        EXPECT_THAT(game.shown<GreatWinView>(), IsEmpty());
        EXPECT_THAT(game.choices(), IsEmpty());
        game.expectAccountsAgree();
    }

    // game.coins keeps its sum over the restart, so the accounts have to hold the results of all
    // four spins.
    game.restart();
    game.openLobby();
    game.expectAccountsAgree();
}

/// "2:1,3:0" to its cells.
std::vector<SymbolPosVO> cellsOf(const std::string& payload) {
    std::vector<SymbolPosVO> cells;
    std::istringstream in(payload);
    // stoi stops at the colon, so "2:1" gives reel 2, and the rest after the colon gives row 1. An
    // empty payload gives no cells, and text that is no number throws.
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back({std::stoi(cell), std::stoi(cell.substr(cell.find(':') + 1))});
    return cells;
}

TEST_P(EveryMachine, TheCellsOfAFramedLineShrinkAboutTheirCentresOrPlayTheirClipsAndThenRest) {
    // Below 3 stakes and without five of a kind, as in the "lines" case above, which expects no
    // pop-up.
    const Spin spin = game.findSpin([](const Spin& spin) {
        return spin.pay > 0 && !spin.hasFeature() && spin.stakes() < 3 && !spin.hasFiveOfAKind();
    });
    game.spin(spin);
    ReelsView& reels = *game.shown<ReelsView>().at(0);
    // Where the cells stand before a line is framed. Both the shrinking and the return to rest are
    // measured against it.
    std::map<std::pair<int, int>, display::Rect> resting;
    for (int reel = 0; reel < std::ssize(spin.grid); ++reel) {
        for (int row = 0; row < std::ssize(spin.grid[reel]); ++row)
            resting[{reel, row}] = reels.symbolAt(reel, row).stageBounds();
    }

    game.until(GameEventType::ANIMATE_SYMBOL_ON_PAYLINE);
    // Stops part of the way through the movement: a cell 100 wide at rest has to be between 75 and
    // 95 wide now, about the same centre.
    game.wait(0.125);
    // Counted so that the test fails, instead of passing unproved, when all the cells of the line
    // have clips and the size is never checked.
    int plainCells = 0;
    for (const auto [reel, row] : cellsOf(game.trace().payloads(GameEventType::ANIMATE_SYMBOL_ON_PAYLINE).at(0))) {
        SCOPED_TRACE(testing::Message() << "cell " << reel << ":" << row);
        Symbol& cell = reels.symbolAt(reel, row);
        const kit::SymbolArt& art = *game.machine.symbols.find(spin.grid[reel][row]);
        const display::Rect before = resting.at({reel, row});
        // A symbol without a clip shrinks. One with a clip has its still picture replaced by the
        // clip's frames.
        if (art.clipPrefix.empty()) {
            ++plainCells;
            const display::Rect now = cell.stageBounds();
            EXPECT_LT(now.width, before.width * 0.95);
            EXPECT_GT(now.width, before.width * 0.75);
            EXPECT_NEAR(now.center().x, before.center().x, 0.5);
            EXPECT_NEAR(now.center().y, before.center().y, 0.5);
        } else {
            EXPECT_EQ(display::findShown(cell, art.texture), nullptr);
            EXPECT_TRUE(std::ranges::any_of(display::shownNodes(cell), [&](const display::DisplayObject* node) {
                return node->shownTexture().starts_with(art.clipPrefix);
            }));
        }
    }
    EXPECT_GT(plainCells, 0);

    // Once every paid line has had its turn, all of them blink together and no cell moves.
    game.waitFor("every framed line's end", [&] {
        const std::size_t stopped = game.trace().count(GameEventType::STOP_SYMBOL_ANIMATION);
        return stopped > 0 && stopped == game.trace().count(GameEventType::ANIMATE_SYMBOL_ON_PAYLINE);
    });
    // Covers the whole grid, so a cell outside the framed lines may not have moved either.
    for (const auto& [cell, before] : resting)
        EXPECT_EQ(reels.symbolAt(cell.first, cell.second).stageBounds(), before);
}

TEST_P(EveryMachine, PlaysASeriesOfFreeSpinsThatIsWonAgainHalfWay) {
    const Spin trigger = game.findSpin(game.winsOnlyFreeSpins);
    const Spin again = game.findFreeSpin(game.winsOnlyFreeSpins);
    const Spin win = game.findFreeSpin([](const Spin& spin) { return !spin.hasFeature() && spin.stakes() >= 1; });
    // If both wins give 10 spins, 20 are played: the paying one, the one that wins again, and 18
    // that lose.
    const int played = trigger.freeSpins + again.freeSpins;

    game.spin(trigger);
    game.queueFree(win);
    game.queueFree(again);
    game.queueFree(game.findFreeSpin(game.loses), played - 2);
    game.waitUntilShown("btn-scatter-start");
    EXPECT_THAT(game.texts(), testing::Contains(std::to_string(trigger.freeSpins)));
    game.tap("btn-scatter-start");
    EXPECT_THAT(game.texts("MachineHeaderView"), ElementsAre(std::to_string(trigger.freeSpins)));
    EXPECT_FALSE(controlsAreOn());

    game.playUntil("the third free spin", [&] { return game.trace().count(SpinEventType::FREESPIN_REQUEST) == 3; });
    // The spin under way still counts. With 10 and 10, two are over at the third request and the
    // header shows 18.
    EXPECT_THAT(game.texts("MachineHeaderView"), ElementsAre(std::to_string(played - 2)));

    game.playUntil("the summary", [&] { return game.isShown("btn-scatter-back"); });
    EXPECT_THAT(game.texts("MachineHeaderView"), IsEmpty());
    EXPECT_TRUE(game.showsText(std::to_string(played)));
    // One free spin was chosen to pay, so its win is the sum of the whole series.
    EXPECT_TRUE(game.showsText(game.formatted(game.winOf(win))));

    game.finishSpin();
    EXPECT_TRUE(controlsAreOn());
    game.expectAccountsAgree();
}

TEST_P(EveryMiniGameMachine, ComesBackAsItWasFromTwoBonusGamesInOneVisit) {
    // The spin pays on its lines as well, so that the win label has two amounts to add up after
    // the bonus game.
    const Spin spin =
        game.findSpin([](const Spin& spin) { return spin.bonusMultiplier > 0 && spin.pay > 0 && spin.freeSpins == 0; });

    for (std::size_t round = 1; round <= 2; ++round) {
        game.spin(spin);
        waitForMiniGame();
        EXPECT_EQ(game.shown<bg::Main>().at(0)->baseMultiplier(), spin.bonusMultiplier);
        EXPECT_FALSE(game.isShown("SpinButton"));
        const double bonus = playMiniGame();

        // The trace is not cleared between the rounds, so the count grows with them.
        EXPECT_EQ(game.trace().count(BonusGameEventType::COMPLETED), round);
        EXPECT_EQ(game.label("BetLabel"), game.formatted(game.betPerLine));
        EXPECT_EQ(game.label("TotalBetLabel"), game.formatted(game.totalBet()));
        // With 40 from the lines and 500 from the bonus game, the label has to show 540.
        EXPECT_EQ(game.label("WinLabel"), game.formatted(game.winOf(spin) + bonus));
        EXPECT_EQ(game.symbolsOnReels(), spin.grid);
        EXPECT_TRUE(controlsAreOn());
        game.finishSpin();
        game.expectAccountsAgree();
    }
}

TEST_P(EveryMiniGameMachine, CountsABonusGameInsideFreeSpinsAndPlaysOn) {
    const Spin trigger = game.findSpin(game.winsOnlyFreeSpins);
    game.spin(trigger);
    game.queueFree(game.findFreeSpin(game.winsOnlyBonus));
    // The bonus game's spin is one of the series, so a trigger of 10 leaves 9 to lose.
    game.queueFree(game.findFreeSpin(game.loses), trigger.freeSpins - 1);

    waitForMiniGame();
    const double bonus = playMiniGame();
    // The machine is back, but in the middle of a series, so the player may not spin yet.
    EXPECT_FALSE(controlsAreOn());
    game.playUntil("the summary", [&] { return game.isShown("btn-scatter-back"); });
    EXPECT_TRUE(game.showsText(game.formatted(bonus)));

    game.finishSpin();
    // The bonus game neither uses up a free spin nor adds one.
    EXPECT_EQ(game.trace().count(SpinEventType::FREESPIN_REQUEST), static_cast<std::size_t>(trigger.freeSpins));
    game.expectAccountsAgree();
}

} // namespace
} // namespace korvana::test

/*
 * Tests what single machines do in their own way: a reel held wild, a bonus round on the machine's
 * own screen, a multiple shown over its symbols, a wild that triples, and lines that pay from the
 * right. Spins are picked by their result, and the outcome is read from clips, texts, sounds and
 * traced events. Several journeys break off in the middle of something and then expect silence, so
 * that whatever outlives its machine shows up in the trace.
 */
#include "core/events/module_events.h"
#include "games/bubble/rules/bonus_round.h"
#include "games/common/game_common_assets.h"
#include "games/kit/view/parts.h"
#include "platform/runtime/runtime.h"
#include "tests/support/machine/machine_journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <span>

namespace korvana::test {
namespace {

using namespace games;
using bubble::BgEventType;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// How many clips of these frames are on the screen.
std::ptrdiff_t clipsShown(MachineJourney& game, std::string_view prefix) {
    // Goes by the frame that a clip shows now. The match is on the start of the name, so "sym-"
    // takes in the "sym-sp-" clips as well.
    return std::ranges::count_if(game.shown<display::MovieClip>(),
                                 [&](const auto* clip) { return clip->shownTexture().starts_with(prefix); });
}

/// The sounds that start while it lives, but for the reels' stops.
struct SoundsHeard {
    SoundsHeard() {
        runtime::events().listen(runtime::RuntimeEventType::SOUND_STARTED, listening, [this](const std::string& name) {
            if (name != GameCommonAssets::REEL_STOP_SOUND)
                names.push_back(name);
        });
    }

    // Members are destroyed in reverse order, so listening goes before the names that its listener
    // writes to. Keep it last.
    std::vector<std::string> names;
    const Owner listening;
};

/// Nothing of the machine that was left goes on, and no coin moves.
void expectNothingRuns(MachineJourney& game) {
    // Cleared first, so that only what happens during the wait counts. A single traced event of
    // whatever type fails the test.
    game.trace().clear();
    game.wait(20);
    EXPECT_THAT(game.trace().types(), IsEmpty());
    game.expectAccountsAgree();
}

TEST(Bees, TheMiddleReelIsWildAndHeldForTheSeriesOnly) {
    MachineJourney game("bees");
    const Spin trigger = game.findSpin(game.winsOnlyFreeSpins);
    game.spin(trigger);
    game.queueFree(game.findFreeSpin([](const Spin& spin) { return spin.pay > 0 && !spin.hasFeature(); }),
                   trigger.freeSpins);

    game.waitUntilShown("btn-scatter-start");
    EXPECT_THAT(game.symbolsOnReels()[2], Each(DataConstants::WILD_ID));
    EXPECT_EQ(clipsShown(game, "bkg-wild-reel-frame-"), 1);
    EXPECT_EQ(clipsShown(game, "sym-"), 0) << "the scatters stop before the strips are swapped";
    EXPECT_TRUE(game.isShown("bkg-wild-reel"));

    game.finishSpin();
    // The paid spin stops five reels and a free spin four, as the middle one is held: 10 free
    // spins make 45 stops.
    EXPECT_EQ(game.trace().count(SpinEventType::SINGLE_REEL_STOP), 5U + 4U * trigger.freeSpins);
    EXPECT_EQ(clipsShown(game, "bkg-wild-reel-frame-"), 0);
    EXPECT_FALSE(game.isShown("bkg-wild-reel"));

    // An ordinary spin has to show its own grid again, the middle reel included.
    const Spin next = game.findSpin(game.loses);
    game.spin(next);
    EXPECT_EQ(game.symbolsOnReels(), next.grid);
    game.expectAccountsAgree();
}

TEST(Bees, LeavingDuringTheSeriesEndsIt) {
    MachineJourney game("bees");
    game.spin(game.findSpin(game.winsOnlyFreeSpins));
    // One free spin is enough, because the journey leaves when the first is asked for.
    game.queueFree(game.findFreeSpin(game.loses));
    game.playUntil(SpinEventType::FREESPIN_REQUEST);
    game.openLobby();
    expectNothingRuns(game);

    game.open(game.machine.gameId);
    EXPECT_FALSE(game.isShown("bkg-wild-reel"));
}

struct Bubble : testing::Test {
    // The journey comes first, because the search for the spin below uses it.
    MachineJourney game{"bubble"};
    SoundsHeard sounds;
    Spin spin = game.findSpin([](const Spin& spin) {
        return MachineJourney::winsOnlyBonus(spin) && spin.count(DataConstants::BONUS_ID) == 3;
    });

    void pickTheSecond() {
        game.spin(spin);
        game.until(BgEventType::GAME_INITIALIZED);
        game.tap("item1");
    }
    // Call it only while the round is on the screen, since the label found is used without a
    // check.
    display::TextField& prize(int index) {
        return *game.screen()->find<display::TextField>("label" + std::to_string(index));
    }
};

TEST_F(Bubble, RevealsThePickFirstAndPaysItTimesTheBet) {
    pickTheSecond();
    // A second tap after the pick may not change it: item1 stays the one that is revealed first
    // and paid.
    game.tap("item0");
    // The waits add up to 0.85, when the pick stands alone, 1.65, when the first of the others has
    // followed but not the next, 4.25, still without a way back, and 4.55, when the score is up.
    game.wait(0.85);
    EXPECT_EQ(prize(1).alpha, 1);
    EXPECT_LT(prize(0).alpha, 0.5);
    game.wait(0.8);
    EXPECT_EQ(prize(0).alpha, 1);
    EXPECT_LT(prize(2).alpha, 0.5);
    EXPECT_EQ(prize(0).style.color, 0xFF9962U);
    EXPECT_EQ(prize(1).style.color, 0xFFFFFFU);
    game.wait(2.6);
    EXPECT_FALSE(game.isShown("btn-bonus-back"));
    game.wait(0.3);
    // A spin that wins only the round has no win music, and the picks, the reveals and the score are silent.
    EXPECT_THAT(sounds.names, ElementsAre("music-spin", "music-bonus-trigger"));

    std::string digits = prize(1).text();
    // stod would stop at a comma and read "1,500" as 1. Without it, a bet per line of 2 gives
    // 3,000, as in the line of text expected below.
    std::erase(digits, ',');
    const double win = std::stod(digits) * game.betPerLine;
    EXPECT_TRUE(game.showsText(prize(1).text() + " x 2 = " + game.formatted(win)));
    game.tap("btn-bonus-back");
    game.coins += win;

    EXPECT_EQ(game.label("WinLabel"), game.formatted(win));
    EXPECT_EQ(game.symbolsOnReels(), spin.grid);
    game.finishSpin();
    EXPECT_FALSE(game.isShown("item0"));
    // The round belongs to the machine's own screen, so no bonus game may be asked for.
    EXPECT_EQ(game.trace().count(core::ModuleEventType::BONUS_GAME_LOAD_REQ), 0U);
    game.spin(game.findSpin(game.loses));
    game.expectAccountsAgree();
}

TEST_F(Bubble, ARevealEndsWithItsMachineAndCreditsNothing) {
    pickTheSecond();
    // Falls between the reveal of the pick and that of the others, so the round is cut off half
    // way.
    game.wait(1);
    game.loseNetwork();
    game.wait(0.1);
    expectNothingRuns(game);
}

/// As a bonus game that cannot be played: no round paid 0 for the stake.
TEST_F(Bubble, ARoundWithoutPrizesGivesTheStakeBackAndTheLobbySaysTheMachineIsDamaged) {
    // An empty object takes the place of the machine's settings, which leaves the round without
    // prizes.
    kit::assets().addObject("gameplay", nlohmann::json::object());
    // Read before the stake is taken, so an equal balance in the lobby means that the stake came
    // back.
    const double balance = game.state().balance;
    game.spin(spin);
    game.until(core::ModuleEventType::LOBBY_LOADED);
    EXPECT_THAT(game.consoleLines, testing::Contains(testing::HasSubstr("The bonus round cannot be played")));
    EXPECT_EQ(game.state().balance, balance);
    EXPECT_EQ(game.state().record.balance, balance);
    EXPECT_TRUE(game.showsText("Bubble Pop is damaged on this device.\nTap it to download it again."));
}

TEST(Cowboy, TheMultipleStandsOverItsSymbolsUntilTheNextSpin) {
    MachineJourney game("cowboy");
    const Spin spin = game.findSpin(
        [](const Spin& spin) { return spin.multiplierPay > 0 && spin.freeSpins == 0 && !spin.hasFiveOfAKind(); });
    const std::string text = "X" + std::to_string(spin.multiplierPay);
    const int symbols = spin.count(DataConstants::MULTIPLIER_ID);

    SoundsHeard sounds;
    game.spin(spin);
    game.finishSpin();
    // Has to stop the test here, since taking the first three of a shorter list is undefined.
    ASSERT_GE(sounds.names.size(), 3U);
    EXPECT_THAT(std::span(sounds.names).first(3), ElementsAre("music-spin", "music-win", "music-scatter-multiplier"));
    // The text stands once over each symbol: three symbols that pay 5 show "X5" three times.
    EXPECT_EQ(std::ranges::count(game.texts(), text), symbols);
    EXPECT_EQ(clipsShown(game, "sym-sp-scatter-multiplier-frame-"), symbols);
    for (const display::TextField* field : game.shown<display::TextField>()) {
        if (field->text() == text) {
            const SymbolPosVO cell = game.cellAt(field->stageBounds().center());
            EXPECT_EQ(spin.grid[cell.reelId][cell.rowId], DataConstants::MULTIPLIER_ID);
        }
    }

    game.spin(game.findSpin(game.loses));
    EXPECT_FALSE(game.showsText(text));

    // Left without finishing the spin, so that its show is cut short.
    game.spin(spin);
    game.openLobby();
    expectNothingRuns(game);
}

TEST(Marine, TheXWildTriplesTheRunThatItCompletes) {
    MachineJourney game("marine");
    // One line pays, and it is two of a symbol around an x-wild.
    const auto plainPay = [&](const std::vector<int>& line) {
        const bool isRun = isNormalSymbol(line[0]) && line[1] == DataConstants::XWILD_ID && line[2] == line[0];
        // What the run would pay without the x-wild's multiple, or 0 for a line that is no such
        // run.
        return isRun ? game.payTable().getPayoutFor(line[0], 3) : 0;
    };
    // If three of the symbol pay 10, the whole spin has to pay 30. The test for a pay above 0 is
    // needed, as a losing spin would match 3 times 0.
    const Spin spin = game.findSpin([&](const Spin& spin) {
        return !spin.hasFeature() && spin.pay > 0 &&
               std::ranges::any_of(spin.lines, [&](const auto& line) { return spin.pay == 3 * plainPay(line); });
    });

    game.spin(spin);
    game.waitFor("the x-wild's clip", [&] { return clipsShown(game, "sym-sp-3xwild-frame-") > 0; });
    game.openLobby();
    expectNothingRuns(game);
}

TEST(MonsterSquad, ALinePaysFromTheRight) {
    MachineJourney game("monster_squad");
    // Two different symbols at the start, neither of them wild, begin no run. A line of 1, 2, 5,
    // 5, 5 can pay only from its other end.
    const auto cannotPayFromTheLeft = [](const std::vector<int>& line) {
        return line[0] != line[1] && line[0] != DataConstants::WILD_ID && line[1] != DataConstants::WILD_ID;
    };
    game.spin(game.findSpin([&](const Spin& spin) {
        return spin.pay > 0 && !spin.hasFeature() && std::ranges::all_of(spin.lines, cannotPayFromTheLeft);
    }));

    EXPECT_EQ(game.trace().count(WinEventType::LINE_WINS), 1U);
    game.expectAccountsAgree();
}

} // namespace
} // namespace korvana::test

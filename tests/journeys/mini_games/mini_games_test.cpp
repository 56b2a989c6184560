/*
 * Plays the mini-games of five machines through BonusVisit, then breaks off, cancels or damages
 * some of them. Most plays follow one pattern: start the game, expect a screen with its music,
 * pick a tile by what it hides, add up the amounts, and let collect compare the sum with what is
 * credited. Tables hold what differs between screens or machines, so a new case is usually a new
 * row. Delays given to expectScreen count from the last pick, and taps made directly do not move
 * that moment.
 */
#include "tests/journeys/mini_games/bonus_visit.h"

#include "bg/common/events.h"
#include "bg/common/main_view.h"
#include "bg/common/view/screen.h"
#include "core/events/module_events.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace korvana::test {
namespace {

using testing::AnyOfArray;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The string is captured by value, because the parameter is gone by the time pick calls the
// predicate.
BonusVisit::Wanted is(std::string what) {
    return [what](const std::string& tile) { return tile == what; };
}

TEST(FarmMiniGame, PaysAllFourProductsTimesTheTruckAndThenStartsAfreshToAGameOver) {
    BonusVisit farm("farm");
    // A multiplier of at least 4 makes the division by baseMultiplier below a real check; at 1 the
    // tiles would equal the pool values whether or not they were multiplied.
    farm.startMiniGame(4);
    EXPECT_TRUE(isHeard("btn-start"));
    farm.expectScreen("multiplierView", "music-screen-truck");
    EXPECT_THAT(farm.tiles(), UnorderedElementsAre("x1", "x2", "x3"));
    farm.pick(is("x3"));

    // Pools hold amounts before the spin's multiplier. At a base multiplier of 4, a flour tile of
    // 60 gives 60 / 4 = 15, which is in the pool.
    const struct {
        const char* track;
        std::vector<double> pool;
    } products[] = {{"music-screen-flour", {10, 15, 20}},
                    {"music-screen-milk", {15, 20, 25, 30, 35}},
                    {"music-screen-egg", {25, 35, 45, 50, 75}},
                    {"music-screen-strawberry", {75, 125, 175, 225}}};
    double winnings = 0;
    for (int id = 0; id < 4; ++id) {
        farm.expectScreen(bg::numbered("productScreen", id), products[id].track, id == 0 ? 2.4 : 5.0);
        EXPECT_EQ(farm.textOf("winningsLabel"), std::to_string(static_cast<int>(winnings)));
        // The screen's index is also its number of losing tiles: none on the first, three on the
        // fourth.
        EXPECT_EQ(std::ranges::count_if(farm.tiles(), isGameOver), id);
        const double amount = numberIn(farm.pick(isAmount));
        EXPECT_THAT(amount / farm.baseMultiplier, AnyOfArray(products[id].pool));
        winnings += amount;
        farm.tap("item4"); // A screen takes one pick.
    }
    farm.expectScreen("scoreView", "music-screen-end", 5.0);
    EXPECT_TRUE(farm.isShown("productScreen3"));
    // The 3 is the truck picked at the start. It multiplies the sum of all four products, not each
    // tile, so the labels on the way show the sum without it.
    farm.collect(winnings, 3);

    // The second game runs in the same visit, so a sum, truck or screen left over from the first
    // would show here. It ends on the second product screen, the first that has a losing tile, and
    // the one amount won before is still paid, times 2.
    farm.startMiniGame();
    farm.pick(is("x2"));
    winnings = numberIn(farm.pick(isAmount));
    EXPECT_THAT(winnings / farm.baseMultiplier, AnyOfArray(products[0].pool));
    farm.pick(isGameOver);
    EXPECT_TRUE(isHeard("sfx-failure"));
    farm.expectScreen("scoreView", "music-screen-end", 5.0);
    farm.collect(winnings, 2);
}

TEST(PiratesMiniGame, EveryLandLeadsToTheTreasureOnlyByAMapThatWasPicked) {
    // The first play picks no map and must go straight to the score. The other two must pass
    // through the treasure.
    const struct {
        int landId;
        const char* track;
        bool picksMap;
    } plays[] = {{0, "music-screen-island", false}, {1, "music-screen-crystal", true}, {2, "music-screen-aztec", true}};

    BonusVisit pirates("pirates");
    for (const auto& [landId, track, picksMap] : plays) {
        pirates.startMiniGame();
        pirates.expectScreen("masterView", "music-screen-menu");
        pirates.tap(bg::numbered("landSelector", landId));
        pirates.expectScreen(bg::numbered("land", landId), track);
        // The map costs a pick as well. spendPicksOnAmounts reads the label only after this, so it
        // spends just the picks that are left.
        if (picksMap) {
            pirates.pick(is(BonusVisit::MAP));
            EXPECT_TRUE(isHeard("sfx-map-success"));
        }
        double winnings = pirates.spendPicksOnAmounts();

        if (picksMap) {
            // This delay runs from the last pick on the board.
            pirates.expectScreen("treasureView", "music-screen-treasure", 5.5);
            EXPECT_EQ(numberIn(pirates.textOf("winningsLabel")), winnings);
            // The treasure adds to the board's sum and is itself a pick, so it restarts the clock:
            // the score screen follows it by 5.0 s, but follows a board without a map by 5.5 s.
            winnings += numberIn(pirates.pick(isAmount));
        }
        pirates.expectScreen("scoreView", "music-screen-end", picksMap ? 5.0 : 5.5);
        pirates.collect(winnings);
    }
}

TEST(MonsterSquadMiniGame, AnExtraPickLengthensThePlayAndNoTapCountsDuringARevealOrAfterTheLastPick) {
    BonusVisit bar("monster_squad");
    // Taps item0 to item11 whatever their state, with no wait between. Unlike pick, it does not
    // look for a tile that can be touched, which is how it reaches the game while taps must be
    // ignored.
    const auto tapEveryGuest = [&bar] {
        for (int guest = 0; guest < 12; ++guest)
            bar.tap(bg::numbered("item", guest));
    };
    bar.startMiniGame();
    bar.expectScreen("masterView", "music-screen-bar");
    const double initialPicks = numberIn(bar.textOf("currentPicksValue"));

    const double extraPicks = numberIn(bar.pick(isExtraPick));
    tapEveryGuest();
    // With 5 picks at first and a "+2" tile, the label must show 5 - 1 + 2 = 6. A tap that counted
    // during the reveal would make it lower.
    EXPECT_EQ(numberIn(bar.textOf("currentPicksValue")), initialPicks - 1 + extraPicks);

    const double winnings = bar.spendPicksOnAmounts();
    // The score screen is due 5.5 s after the last pick, so these taps land between that pick and
    // the change of screen.
    bar.wait(1.5);
    tapEveryGuest();
    // The labels must be fully opaque after the taps, on picked and unpicked tiles alike.
    for (int guest = 0; guest < 12; ++guest)
        EXPECT_EQ(bar.node(bg::numbered("label", guest)).alpha, 1);
    bar.expectScreen("scoreView", "music-screen-end", 5.5);
    bar.collect(winnings);
}

TEST(MiniGames, APickOnABudgetOfPicksIsHeardWhereItsGameHasIt) {
    const std::string heard = "RuntimeEventType.SOUND_STARTED";
    // The two games tell of the same pick in a different order: the first sounds before it updates
    // the picks and the balance, the second after. A game without a land goes from the intro
    // straight to its board.
    const struct {
        const char* machine;
        std::optional<std::string> land;
        std::vector<std::string> order;
    } games[] = {
        {"pirates",
         "landSelector0",
         {heard, "LandEventType.OBJECT_PICKED", "DataEventType.PICKS_UPDATED", "DataEventType.BALANCE_UPDATED"}},
        {"monster_squad",
         std::nullopt,
         {"GameEventType.OBJECT_SELECTED", "DataEventType.PICKS_UPDATED", "DataEventType.BALANCE_UPDATED", heard}}};
    for (const auto& [machine, land, order] : games) {
        BonusVisit visit(machine);
        visit.startMiniGame();
        if (land)
            visit.tap(*land);
        ASSERT_GT(numberIn(visit.textOf("currentPicksValue")), 1) << machine << ": the pick is not the last";

        // Drops what the spin and the intro left in the trace, so that the list starts with the
        // pick.
        visit.trace().clear();
        visit.pick(isAmount);
        std::vector<std::string> told;
        // Of the sounds only effects count, since music may start at any moment. Every other event
        // is kept, so an additional one fails the comparison as surely as a wrong order.
        for (const drive::TracedEvent& event : visit.trace().events())
            if (event.type != heard || event.payload.starts_with("sfx-"))
                told.push_back(event.type);
        EXPECT_EQ(told, order) << machine;
    }
}

TEST(NorseMiniGame, EndsAfterTheLastWorldOrOnAGameOver) {
    // worldThree has to stay first, because later rounds tap its button to show that a visited
    // world does not open again. The losing tiles do not simply count the visits: the second and
    // third worlds both have one.
    const struct {
        std::string section;
        const char* track;
        const char* effect;
        int gameOvers;
    } route[] = {{"worldThree", "music-screen-musphelheim", "sfx-fire-ball-success", 0},
                 {"worldFive", "music-screen-vanaheim", "sfx-rune-success", 1},
                 {"worldOne", "music-screen-asgard", "sfx-box-success", 1},
                 {"worldFour", "music-screen-nidavellir", "sfx-shield-success", 2},
                 {"worldTwo", "music-screen-jotunheim", "sfx-giant-success", 3}};

    BonusVisit norse("norse_mythology");
    norse.startMiniGame();
    double winnings = 0;
    for (const auto& [section, track, effect, gameOvers] : route) {
        norse.expectScreen("masterView", "music-screen-yggdrasil");
        EXPECT_EQ(numberIn(norse.textOf("winningsLabel")), winnings);
        // Nothing is won before the first world, so the first round skips this tap. If the tap did
        // open the world, the screen expected below would not come.
        if (winnings > 0)
            norse.tap("worldThreeBtn"); // It has been visited.
        norse.tap(section + "Btn");

        norse.expectScreen(section, track);
        EXPECT_EQ(std::ranges::count_if(norse.tiles(), isGameOver), gameOvers);
        winnings += numberIn(norse.pick(isAmount));
        EXPECT_TRUE(isHeard(effect));
    }
    // After the fifth world the score comes in place of the map of worlds.
    norse.expectScreen("scoreView", "music-screen-end", 5.0);
    norse.collect(winnings);

    // Covers the other ending: a loss in the second world, which still pays the amount from the
    // first.
    norse.startMiniGame();
    norse.tap("worldOneBtn");
    winnings = numberIn(norse.pick(isAmount));
    norse.expectScreen("masterView", "music-screen-yggdrasil", 5.0);
    norse.tap("worldTwoBtn");
    norse.pick(isGameOver);
    EXPECT_TRUE(isHeard("sfx-game-over"));
    norse.expectScreen("scoreView", "music-screen-end", 5.0);
    norse.collect(winnings);
}

TEST(WonderlandMiniGame, TheFirstFullBarPaysItsPrizeWhateverTheBaseMultiplier) {
    // Each rival has a bar of 3, so the two dishes it gets first leave it one short, and the named
    // guest's bar is the first to fill.
    const struct {
        std::string name;
        int fillCount;
        double prize;
        std::string rival;
    } guests[] = {{"dormouse", 3, 100, "rabbit"},
                  {"rabbit", 3, 125, "dormouse"},
                  {"cheshire", 4, 200, "rabbit"},
                  {"hatter", 5, 375, "rabbit"}};

    BonusVisit party("wonderland");
    for (const auto& [name, fillCount, prize, rival] : guests) {
        // The spin multiplies by at least 2, yet the table's prize is expected as it stands: 100
        // for the dormouse, not 200.
        party.startMiniGame(2);
        party.expectScreen("partyView", "music-screen-tea-party");
        party.pick(is(rival));
        party.pick(is(rival));
        for (int dish = 0; dish < fillCount; ++dish) {
            // Nothing may be paid before the last dish, so the label is read ahead of every pick
            // for the guest.
            EXPECT_EQ(party.textOf("winAmountValue"), "0");
            party.pick(is(name));
        }

        party.until("GameEventType.MAX_DISH_SERVED");
        EXPECT_EQ(numberIn(party.textOf("winAmountValue")), prize);
        EXPECT_TRUE(isHeard("sfx-win"));
        EXPECT_THAT(screenMusic(), IsEmpty());
        EXPECT_THAT(party.choices(), IsEmpty());
        const auto images = party.shown<display::Image>();
        // Tinted images count the dishes served to both guests: for the dormouse 3 + 2 = 5.
        EXPECT_EQ(std::ranges::count(images, 0xFF9018u, &display::Image::tint), fillCount + 2);

        party.expectScreen("scoreView", "music-screen-end", 6.8);
        party.collect(prize);
    }
}

TEST(MiniGames, LeavingForTheLobbyInThePlayCreditsNothingAndEndsAllOfIt) {
    BonusVisit farm("farm");
    farm.startMiniGame();
    farm.pick(is("x1"));
    farm.pick(isAmount);
    farm.until("ProductsEventType.PRODUCT_PICKED"); // A command is now waiting to show the next screen.

    farm.openLobby();
    // Longer than the 5 s that a product screen takes to follow a pick, so a command that outlived
    // the game would have run by now.
    farm.wait(10);

    EXPECT_EQ(farm.trace().count(Event<>("GameEventType.CONTINUE_PRODUCTS_SELECTION")), 0);
    EXPECT_EQ(farm.trace().count(core::ModuleEventType::BONUS_GAME_COMPLETED), 0);
    EXPECT_EQ(farm.state().record.balance, farm.coins);
    EXPECT_THAT(screenMusic(), IsEmpty());
    EXPECT_FALSE(bg::bonusAssets().hasObject("layout"));
}

TEST(MiniGames, AMachineThatIsTakenAwayWhileItsMiniGameLoadsCancelsTheLoad) {
    BonusVisit pirates("pirates");
    pirates.spinBonus();
    // The load must still be under way here, or there would be nothing to cancel and the last
    // checks would prove nothing.
    ASSERT_EQ(pirates.trace().count(bg::AssetsEventType::LOAD_COMPLETED), 0);

    Turn::run([&] { pirates.screen()->dispose(); });
    // Gives a load that was not cancelled time to finish and show itself in the trace.
    pirates.wait(2);

    EXPECT_EQ(pirates.trace().count(bg::AssetsEventType::LOAD_COMPLETED), 0);
    EXPECT_FALSE(bg::bonusAssets().hasObject("layout"));
}

/// Files changed while the machine was open, found only once the bonus game loads: the spin's stake is given back, and
/// the lobby says that the machine is damaged, where its tile offers the download.
TEST(MiniGames, DamagedRulesLayoutOrPicturesGiveTheStakeBackAndTheLobbySaysTheMachineIsDamaged) {
    // The JSON texts break off in the middle and cannot be parsed.
    const struct {
        std::string file;
        std::string bytes;
    } damages[] = {{"gameplay.json", R"({"screens": [1)"},
                   {"layout.json", R"({"screens": [1)"},
                   {"atlas-bg-farm-main-0.png", std::string(garbledPicture)}};
    for (const auto& [damaged, bytes] : damages) {
        SCOPED_TRACE(damaged);
        BonusVisit farm("farm");
        int found = 0;
        // Runs after the machine has been opened. Only files under a bonus folder are replaced, as
        // the same name may occur elsewhere, and found counts the writes that succeeded.
        for (const auto& file : std::filesystem::recursive_directory_iterator(farm.options().data))
            if (file.path().filename() == damaged && file.path().generic_string().find("/bonus/") != std::string::npos)
                found += static_cast<bool>(std::ofstream(file.path(), std::ios::binary) << bytes);
        ASSERT_GT(found, 0);

        // Read before the spin takes its stake, so the same balance afterwards means that the
        // stake came back.
        const double balance = farm.state().balance;
        farm.spin(farm.findSpin(MachineJourney::winsOnlyBonus));
        farm.until(core::ModuleEventType::LOBBY_LOADED);
        // For layout.json this is "layout". Both the reported problem and the console line must
        // name the damaged file by it.
        const std::string stem = std::filesystem::path(damaged).stem().string();
        EXPECT_THAT(farm.takeProblems(), testing::Contains(testing::HasSubstr(stem)));
        EXPECT_THAT(farm.consoleLines,
                    testing::Contains(testing::AllOf(testing::StartsWith("[Korvana Rovuv] The bonus game cannot"),
                                                     testing::HasSubstr(stem))));
        EXPECT_EQ(farm.trace().count(core::ModuleEventType::BONUS_GAME_COMPLETED), 0U) << "no bonus paid 0";
        EXPECT_EQ(farm.state().balance, balance) << "the stake is given back";
        EXPECT_EQ(farm.state().record.balance, balance);

        EXPECT_TRUE(farm.showsText("Happy Harvest is damaged on this device.\nTap it to download it again."));
        farm.wait(1);
        farm.tap("btn-ok");
        farm.tap(farm.reachTile(farm.machine.gameId));
        EXPECT_TRUE(farm.isShown("btn-download")) << "the tile asks to download the machine again";
    }
}

} // namespace
} // namespace korvana::test

/*
 * Checks the odds calculator from three sides: against fixed figures for one machine, against a
 * full play of short strips through the real engine, and against limits that the shipped machines
 * must keep. shipped() loads a machine from the content folder, while draft() writes altered data
 * to a temporary folder and loads that. playEveryStop() builds the same SpinOdds by brute force,
 * so the two results can be compared field by field.
 */
#include "games/catalog/catalog.h"
#include "tests/support/engine/test_engine.h"
#include "tools/odds/machine_files.h"
#include "tools/odds/report.h"
#include "tools/odds/spin_table.h"

#include <gmock/gmock.h>

#include <set>

namespace korvana::odds {
namespace {

using namespace games;
using nlohmann::json;
using test::readContent;
using testing::HasSubstr;

// The path is relative, so the tests have to run from the folder that holds content.
Machine shipped(std::string_view name) {
    return loadMachine(std::filesystem::path("content/games") / name / "gamedata.json");
}

// Only gamedata.json is written, with no gameplay.json beside it, so a machine loaded this way has
// its bonus game left out of the odds.
Machine draft(const json& data) {
    const test::TempFolder folder;
    return loadMachine(folder.write("games/draft/gamedata.json", data.dump()));
}

TEST(Odds, OfTheFarm) {
    const Odds odds = calculateOdds(shipped("farm"));
    EXPECT_NEAR(odds.paidSpin.lineReturn, 0.606993, 5e-7);
    EXPECT_NEAR(odds.paidSpin.freeSpinsPerSpin, 0.089877, 5e-7);
    EXPECT_NEAR(odds.paidSpin.bonusMultiplierPerLine, 0.001579, 5e-7);
    EXPECT_NEAR(odds.totalReturn, 0.963, 5e-4);
    EXPECT_FALSE(json::parse(jsonReport(odds)).contains("note"));
}

TEST(Odds, SayWhenTheBonusGameIsLeftOut) {
    const Odds odds = calculateOdds(draft(readContent("games/farm/gamedata.json")));
    // Each spin wins 0.089877 free spins on average and those win more in turn, so the line return
    // is multiplied by 1 / (1 - 0.089877), about 1.0988. That gives about 0.667, against 0.963
    // with the bonus game.
    EXPECT_NEAR(odds.totalReturn, 0.606993 / (1 - 0.089877), 1e-5);
    EXPECT_THAT(textReport(odds), HasSubstr("The bonus game is left out"));
    EXPECT_TRUE(json::parse(jsonReport(odds)).contains("note"));
}

TEST(Odds, RefuseWhatCannotBeWorkedOut) {
    // Builds a matcher for a callable, which passes when the call throws a runtime_error whose
    // message contains the text.
    const auto failsWith = [](const std::string& text) {
        return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text));
    };
    const test::TempFolder folder;
    // A folder stands where a file is expected, so reading fails before any parsing.
    EXPECT_THAT([&] { loadMachine(folder.path()); }, failsWith("cannot be read"));
    EXPECT_THAT([&] { loadMachine(folder.write("cut.json", "{\"a\":")); }, failsWith("is no JSON"));

    json data = readContent("games/bubble/gamedata.json");
    json paysForNone = data;
    // A payout for a count of zero has to be refused as the machine is loaded, since draft() alone
    // must throw here.
    for (json& entry : paysForNone["payTable"])
        if (entry["id"] == DataConstants::BONUS_ID)
            entry["payout"]["0"] = 1;
    EXPECT_THAT([&] { draft(paysForNone); }, failsWith("pays for 0 of symbol 2"));

    // The loader also reads a gameplay.json that lies beside gamedata.json, and the message has to
    // name that file and the missing key.
    folder.write("gameplay.json", "{}");
    EXPECT_THAT([&] { loadMachine(folder.write("gamedata.json", data.dump())); },
                failsWith(R"(gameplay.json: "winnings" is missing)"));

    // With a scatter at one stop in three on each strip, free spins win new ones at least as fast
    // as they are used up, so the sum over them has no finite value.
    data["symbolDistribution"] = OrderTable(5, {DataConstants::SCATTER_ID, 100, 101});
    EXPECT_THAT([&] { calculateOdds(draft(data)); }, failsWith("need never end"));
}

/// Plays every combination of stops on the strips in play, through the real commands.
SpinOdds playEveryStop(test::TestEngine& engine) {
    // Stops are equally likely, so each combination weighs one over the product of the strip
    // lengths. Strips of 6, 3, 6, 3 and 6 symbols give 1944 combinations of 1/1944 each.
    std::vector<std::size_t> sizes;
    double share = 1;
    for (const Strip& strip : engine.get<ReelModel>().activeOrderTable()) {
        sizes.push_back(strip.size());
        share /= static_cast<double>(strip.size());
    }
    const double stake = engine.get<GameModel>().totalBet();
    auto& bonus = engine.get<BonusModel>();

    SpinOdds played;
    forEachCombination(sizes, [&](const std::vector<std::size_t>& stops) {
        // The stops take the place of the engine's random draws. Pending free spins and the bonus
        // multiplier are cleared first, or one combination's winnings would be counted again in
        // the next.
        engine.draws.assign(stops.begin(), stops.end());
        engine.get<ScatterModel>().resetState();
        bonus.multiplier = 0;
        engine.send(SpinEventType::REQUEST);
        engine.send(SpinEventType::REQUEST_STOP);

        const unsigned freeSpins = engine.get<ScatterModel>().currentState().pendingSpins;
        played.lineReturn += share * engine.get<HitResultsModel>().totalWinAmount() / stake;
        played.freeSpinsPerSpin += share * freeSpins;
        played.bonusMultiplierPerLine += share * bonus.multiplier / stake;
        // The condition counts as 1 or 0, so a spin that wins both features adds its share once.
        played.featureRate += share * (freeSpins > 0 || bonus.multiplier > 0);
    });
    return played;
}

TEST(Odds, AgreeWithPlayingEveryStop) {
    const std::pair<std::string, Strip> machines[] = {
        {"monster_squad", {0, 100, 2, 204, 1, 100}},
        {"marine", {0, 3, 100, 1, 203, 100}},
        {"cowboy", {4, 0, 101, 1, 200, 101}},
        {"bees", {0, 100, 202, 1, 202, 103}},
    };
    for (const auto& [name, symbols] : machines) {
        SCOPED_TRACE(name);
        json data = readContent("games/" + name + "/gamedata.json");
        // Short strips, two of them cut to three symbols, keep the number of combinations small
        // enough to play them all twice for each machine.
        const Strip shorter(symbols.begin(), symbols.begin() + 3);
        data["symbolDistribution"] = {symbols, shorter, symbols, shorter, symbols};
        // Two scatters now pay 1 and three pay 2, whatever the machine's own table says, so the
        // short strips do reach the free spins.
        for (json& entry : data["payTable"]) {
            if (entry["id"] == DataConstants::SCATTER_ID)
                entry["payout"] = {{"2", 1}, {"3", 2}};
        }
        const Odds odds = calculateOdds(draft(data));

        test::TestEngine engine({true, true, true, true, findMachine(name)->rules.wildReel}, data);
        // The order of this list matters: the first pass plays paid spins, and the request at the
        // end of the loop body moves the engine on to free spins for the second.
        for (const SpinOdds* expected : {&odds.paidSpin, &odds.freeSpin}) {
            const SpinOdds played = playEveryStop(engine);
            // The engine reports one total win, so the two parts that the calculator keeps apart
            // are added before comparing.
            EXPECT_NEAR(played.lineReturn, expected->lineReturn + expected->multiplierReturn, 1e-9);
            EXPECT_NEAR(played.freeSpinsPerSpin, expected->freeSpinsPerSpin, 1e-9);
            EXPECT_NEAR(played.bonusMultiplierPerLine, expected->bonusMultiplierPerLine, 1e-9);
            EXPECT_NEAR(played.featureRate, expected->featureRate, 1e-9);
            engine.send(ScatterEventType::SHOW_REQUEST, 1);
        }
    }
}

TEST(ShippedMachines, ReturnTheirShareAndShowTheirFeatures) {
    std::set<OrderTable> strips;
    for (const kit::MachineDescriptor* descriptor : allMachines()) {
        SCOPED_TRACE(descriptor->name);
        const Machine machine = shipped(descriptor->name);
        const Odds odds = calculateOdds(machine);
        EXPECT_EQ(machine.hasWildReel, descriptor->rules.wildReel);
        EXPECT_EQ(odds.paidSpin.bonusReturn > 0, descriptor->rules.bonusGame);
        EXPECT_GE(odds.totalReturn, 0.94);
        EXPECT_LE(odds.totalReturn, 0.97);
        // A feature has to turn up at least once in 80 paid spins, a rate of 0.0125.
        EXPECT_GE(odds.paidSpin.featureRate, 1.0 / 80);
        // The insertion fails when an earlier machine has exactly the same strips, so each machine
        // must have its own.
        EXPECT_TRUE(strips.insert(machine.data.strips).second);
    }
}

TEST(ShippedMachines, WonderlandReturnsNoMoreOnFewerLines) {
    // Its bonus game pays once, however many lines win it, so lines that shared bonus cells would reward playing only
    // one of them. Its bonus symbols are on the first three reels, where no two lines take the same way.
    Machine machine = shipped("wonderland");
    const double onAllLines = calculateOdds(machine).totalReturn;
    // The return is a share of the stake, so it should stay the same when both the stake and the
    // winning lines shrink to one.
    machine.data.maxLines = 1;
    EXPECT_NEAR(calculateOdds(machine).totalReturn, onAllLines, 1e-9);
}

TEST(ShippedMachines, NeverShowMoreOfASymbolThanPays) {
    // Counts match exactly, so a sixth scatter would pay nothing.
    for (const kit::MachineDescriptor* descriptor : allMachines()) {
        const GameData data = shipped(descriptor->name).data;
        for (const Strip& strip : data.strips) {
            // Every stop is tried, because two symbols that lie close together on a strip share a
            // window at only some of them.
            for (int stop = 0; stop < std::ssize(strip); ++stop) {
                const std::vector<int> window = visibleSymbols(strip, stop, data.rowsCount);
                EXPECT_LE(std::ranges::count(window, DataConstants::SCATTER_ID), 1) << descriptor->name;
                EXPECT_LE(std::ranges::count(window, DataConstants::MULTIPLIER_ID), 1) << descriptor->name;
                // The flag counts as 1 or 0, so a machine without a bonus game may not show its
                // symbol at all.
                EXPECT_LE(std::ranges::count(window, DataConstants::BONUS_ID), descriptor->rules.bonusGame)
                    << descriptor->name;
            }
        }
    }
}

} // namespace
} // namespace korvana::odds

/*
 * Feeds the shipped game data and the level table through the config mapping, and checks the
 * values that come out of the model. The fixture sets up a context, maps the config into it and
 * dispatches the load event, which does the parsing. Tests change the JSON before they call
 * parse() to see how bad input is refused. The shipped pay lines are also checked as geometry,
 * against the cells they should cross.
 */
#include "core/events/data_events.h"
#include "shell/config/app_config.h"
#include "tests/support/engine/test_engine.h"

#include <gmock/gmock.h>

#include <set>

namespace korvana::shell {
namespace {

using nlohmann::json;
using testing::ElementsAre;

class AppConfig : public testing::Test {
protected:
    // Each call replaces the context, so a reference from an earlier call is no longer valid.
    // Errors in the data are thrown out of this function.
    const core::IAppConfigModel& parse(std::string_view table = levelAndBetTable) {
        context.emplace();
        mapAppConfig(
            context->injector(), context->commands(), [this](std::string_view) -> const json& { return data; }, table);
        context->events().dispatch(core::DataEventType::LOAD_GENERIC_DATA_REQ);
        return context->injector().get<core::IAppConfigModel>();
    }

    // Handed to the mapping by reference, so changes made before parse() are seen. It is declared
    // before the context and so outlives it.
    json data = test::readContent("shell/generic-data.json");
    std::optional<mvc::Context> context;
};

/// The height at which a line's path passes the given x.
double heightAt(const core::PayLineVO& line, double x) {
    const std::vector<double>& path = line.coordsData;
    std::size_t end = 2;
    while (path.at(end) < x)
        end += 2;
    // The path holds x and y in turn, and end is the index of the first x that is not left of the
    // given one. For 0, 27.5, 435, 462.5 and x = 260 this gives 27.5 + 435 * 260 / 435 = 287.5.
    return std::lerp(path[end - 1], path[end + 1], (x - path[end - 2]) / (path[end] - path[end - 2]));
}

TEST_F(AppConfig, ReadsTheShippedTables) {
    const auto& config = parse();
    EXPECT_THAT(config.validBetAmounts(),
                ElementsAre(1, 2, 5, 10, 15, 20, 25, 50, 100, 150, 200, 250, 350, 500, 1000, 2000));
    EXPECT_EQ(config.betIndexFromBetAmount(2000), config.maxBetIndex());
    // An amount that is not in the list gives -1, not the nearest index.
    EXPECT_EQ(config.betIndexFromBetAmount(3), -1);

    EXPECT_TRUE(std::ranges::is_sorted(config.xpNeeded()));
    EXPECT_EQ(config.xpNeeded().at(11), 70300);
    EXPECT_EQ(config.maxBetAmounts().at(11), 50);
    EXPECT_EQ(config.getBonusAmount(11), 150);
    EXPECT_EQ(config.levelupRewardAmounts().at(11), 700);
    EXPECT_EQ(config.defaultBetAmountsIndex().at(11), 6);

    EXPECT_EQ(config.totalGames(), 13);
    EXPECT_EQ(config.minLevelsForUnlock().size(), 13u);
    EXPECT_EQ(config.fetchGameNameFor(4), data["games"][4]["name"]);

    const core::PayLineVO& vee = config.payLinesConfig().at(3);
    EXPECT_THAT(vee.coordsData, ElementsAre(0, 27.5, 435, 462.5, 870, 27.5));
    EXPECT_EQ(vee.color, 2806314u);
}

TEST_F(AppConfig, EveryShippedLineIsItsOwnAndRunsThroughItsCells) {
    std::set<std::vector<int>> codes;
    for (const core::PayLineVO& line : parse().payLinesConfig()) {
        SCOPED_TRACE(describe(line.reelCode));
        EXPECT_TRUE(codes.insert(line.reelCode).second);
        // x must grow from point to point, or heightAt() could divide by zero. The tolerance of 65
        // is less than half a cell's height, 80, so a line in row 2, with its centre at 405, must
        // pass between 340 and 470 there.
        for (std::size_t x = 2; x < line.coordsData.size(); x += 2)
            EXPECT_GT(line.coordsData[x], line.coordsData[x - 2]);
        // In these coordinates the cells are 160 high, and their centres 175 apart across.
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_NEAR(heightAt(line, 85 + 175 * reel), 85 + 160 * line.reelCode.at(reel), 65);
    }
    EXPECT_GE(codes.size(), 25u);
}

TEST_F(AppConfig, MalformedDataStopsTheStartWithItsKey) {
    const auto failsWith = [](const std::string& text) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    };
    test::EventLog events;
    EXPECT_THAT([&] { parse("<farm><bets></farm>"); }, failsWith(R"("Generic.xml" is no XML)"));
    data["paylines"][2]["color"] = "0xFF00GG";
    EXPECT_THAT([&] { parse(); }, failsWith(R"("paylines[2].color" must be)"));
    data["paylines"][1]["data"].erase(0);
    EXPECT_THAT([&] { parse(); }, failsWith(R"("paylines[1].data" must hold)"));
    data = nullptr;
    EXPECT_THAT([&] { parse(); }, failsWith("must be an object"));
    // None of the failed attempts may announce the data as parsed.
    EXPECT_THAT(events.take({"PARSED"}), testing::IsEmpty());
}

} // namespace
} // namespace korvana::shell

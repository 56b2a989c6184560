/*
 * Checks the rules of the mini games without any screen: the mean pay they work out, the boards
 * they deal and the data they refuse. Means are tested twice over, once against fixed numbers and
 * once against many plays with a seeded random source. Each play gets its own context with fresh
 * models, while the random source lives in the fixture and runs on from play to play. Tests that
 * need real numbers read the shipped gameplay files; the others write small data of their own, so
 * that the expected result can be worked out by hand.
 */
#include "bg/catalog/catalog.h"
#include "bg/common/rules/models.h"
#include "bg/farm/rules/data_model.h"
#include "bg/norse/rules/data_model.h"
#include "bg/pirates/rules/data_model.h"
#include "bg/wonderland/rules/data_model.h"
#include "core/interfaces/random_number_generator.h"
#include "platform/mvc/context.h"
#include "platform/runtime/runtime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>

namespace korvana::bg {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The source tree's content lies two folders above the test program, as the baked content lies one above it, so
/// that the tests find it from any working folder.
json shippedGameplay(const std::string& game) {
    // Built from the program's own folder and then normalised, so that the message about a missing
    // file shows a plain path without the dots.
    const auto file = (runtime::executableFolder() / "../../content/bg" / game / "gameplay.json").lexically_normal();
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(file.string() + " is not there");
    return json::parse(stream);
}

// Goes through the catalogue by the game's name, so it also covers the reading and checking of the
// data. Bad gameplay comes out of here as a DataError.
double meanPay(const std::string& game, const json& gameplay, double multiplier = 1) {
    return findMiniGameRules(game)->meanPay(gameplay, multiplier);
}

// A random source that gives the same numbers in every run, so a failing mean can be repeated. The
// standard leaves the distributions' method to the library, so another standard library may give
// other numbers from the same seed.
struct SeededRandom : core::IRandomNumberGenerator {
    int getRandomInt(int min, int max, bool maxInclusive) override {
        // The standard distribution includes both ends, so an exclusive maximum is lowered by one:
        // 0 to 3 without the maximum gives 0, 1 or 2. The exclusive form therefore needs max above
        // min.
        return std::uniform_int_distribution(min, maxInclusive ? max : max - 1)(engine);
    }
    double getRandomNumber(double min, double max) override { return std::uniform_real_distribution(min, max)(engine); }

    std::mt19937 engine{7};
};

/// The models of one play.
struct Play {
    // The random source is mapped first, so that it is there for whatever the injector builds
    // afterwards. The context refers to the caller's source, which has to outlive the play.
    explicit Play(SeededRandom& random) {
        context.injector().mapValue<core::IRandomNumberGenerator>(random);
        context.injector().mapValue<GameModel>(context.injector().instantiate<GameModel>("bg-test"));
        context.injector().mapSingleton<BoardModel>();
    }
    GameModel& game() { return context.injector().get<GameModel>(); }
    BoardModel& board() { return context.injector().get<BoardModel>(); }

    template <class Rules>
    void spendAllPicks(const Rules& rules) {
        // Deals a new board and turns over its tiles from 0 upwards until no picks are left. The
        // loop has no limit of its own: it counts on rules whose picks end before the tiles do.
        board().deal(rules);
        for (int tile = 0; !board().areNoPicksLeft(); ++tile)
            board().pick(tile);
    }

    mvc::Context context;
};

struct MiniGameRulesTest : testing::Test {
    /// Plays many times, and expects the mean total that the rules work out without playing.
    void expectMeanOfPlays(double expected, const std::function<void(Play&)>& playOnce) {
        // Enough plays for the average to settle within the 1.5 percent allowed below. For a mean
        // of 170 that is about 2.55 either way.
        constexpr int plays = 40'000;
        double sum = 0;
        for (int count = 0; count < plays; ++count) {
            // New models for each play keep winnings from carrying over, but the random source is
            // shared. A new source here would make every play the same.
            Play play(random);
            playOnce(play);
            sum += play.game().scoreAt(1).finalWin;
        }
        EXPECT_NEAR(sum / plays, expected, expected * 0.015);
    }

    SeededRandom random;
};

TEST_F(MiniGameRulesTest, TheMeanPayGrowsWithTheBonusMultiplierExceptInWonderland) {
    // Pins one game to its exact mean, so that a change in the farm's data or formula shows even
    // when it stays inside the wider band below.
    EXPECT_NEAR(meanPay("farm", shippedGameplay("farm")), 170.48, 1e-9);
    for (const std::string game : {"farm", "monster_squad", "norse", "pirates", "wonderland"}) {
        const json gameplay = shippedGameplay(game);
        EXPECT_NEAR(meanPay(game, gameplay), 170, 5) << game;
        // With a multiplier of 3 the farm's 170.48 must become 511.44, while the wonderland's mean
        // must stay as it was.
        EXPECT_NEAR(meanPay(game, gameplay, 3), meanPay(game, gameplay) * (game == "wonderland" ? 1 : 3), 1e-9) << game;
    }
}

TEST_F(MiniGameRulesTest, FarmPlaysPayTheirMean) {
    const farm::DataModel rules{GameDataParser(shippedGameplay("farm"))};
    expectMeanOfPlays(rules.meanPay(), [&](Play& play) {
        play.spendAllPicks(rules.trucks);
        // The trucks come first, then the products in order. A game over on any board ends the
        // play, so it is asked about before each new deal, and the boards left are skipped.
        for (const SinglePickRules& product : rules.products) {
            if (!play.board().isGameOverPicked())
                play.spendAllPicks(product);
        }
    });
}

TEST_F(MiniGameRulesTest, EveryPirateLandPaysItsMeanAndNoneIsABadChoice) {
    const pirates::DataModel rules{GameDataParser(shippedGameplay("pirates"))};
    for (const PickBudgetRules& land : rules.lands) {
        // No land may differ from the overall mean by more than 1, so the player's choice of land
        // hardly matters.
        EXPECT_NEAR(rules.meanPayOn(land), rules.meanPay(), 1);
        expectMeanOfPlays(rules.meanPayOn(land), [&](Play& play) {
            play.spendAllPicks(land);
            // The treasure board is dealt only in plays that found the map, and its pay adds to
            // the land's.
            if (play.board().isTreasureMapFound())
                play.spendAllPicks(rules.treasure);
        });
    }
}

TEST_F(MiniGameRulesTest, TeaPartiesPayTheirMean) {
    const wonderland::DataModel rules{GameDataParser(shippedGameplay("wonderland"))};
    expectMeanOfPlays(rules.meanPay(), [&](Play& play) {
        std::map<std::string, int> served;
        // Dishes are served in the order dealt. The first character to reach its fillCount pays
        // and the return ends the play, so no second character can pay.
        for (const std::string& name : rules.deal(random)) {
            if (++served[name] == rules.character(name).fillCount)
                return play.game().addToWinnings(rules.character(name).winning);
        }
    });
}

TEST_F(MiniGameRulesTest, ANorseWorldSetsTheObjectsAndTheVisitSetsWhatTheyHide) {
    // The second argument of GameDataParser below is a multiplier of 2, so the amounts 5 and 40
    // appear on the boards as 10 and 80.
    const json gameplay = R"({"gameObjects": [2, 4], "gameOverCounts": [1, 3], "winnings": [[5, 5, 5], [40]]})"_json;
    const norse::DataModel rules{GameDataParser(gameplay, 2)};
    const Tile over{TileType::GameOver};

    // The first index picks the number of tiles, the second the game overs and the winnings. Here
    // that is two tiles with one game over, which leaves room for one amount.
    EXPECT_THAT(rules.boardFor(0, 0).deal(random), testing::UnorderedElementsAre(over, Tile{TileType::Amount, 10}));
    EXPECT_THAT(rules.boardFor(1, 1).deal(random),
                testing::UnorderedElementsAre(over, over, over, Tile{TileType::Amount, 80}));
    // Three game overs are asked for on a board of two tiles. They fill it and leave no room for
    // an amount.
    EXPECT_THAT(rules.boardFor(0, 1).deal(random), ElementsAre(over, over));
    // The small world first gives 1/2 x (10 + 80/4); the large one first gives 3/4 x 10.
    EXPECT_DOUBLE_EQ(rules.meanPay(), (15 + 7.5) / 2);
}

TEST_F(MiniGameRulesTest, AnExtraPickOnTheLastPickGoesOnAndAPickWithoutPicksCountsNothing) {
    Play play(random);
    std::vector<int> counter;
    // Listening starts before the deal, so the exact list expected below also shows that dealing
    // sends no count.
    play.context.events().listen(DataEventType::PICKS_UPDATED, play.context, [&](int n) { counter.push_back(n); });
    const BoardVO board = play.board().deal(
        PickBudgetRules{.tiles = 3, .initialPicks = 1, .extraPickTiles = 1, .picksValues = {1}, .amounts = {7, 7}});
    // The place of the extra pick depends on the shuffle, so it is looked up.
    const auto extra = std::ranges::find(board.tiles, TileType::Pick, &Tile::valueType) - board.tiles.begin();

    // Starts on the extra pick and wraps around: if it lies at 2, the order is 2, 0, 1.
    for (int step = 0; step < 3; ++step)
        play.board().pick(static_cast<int>(extra + step) % 3);

    // The first pick uses up the only one (0) and wins another (1); the second takes a 7 (0). The
    // third has nothing to spend, so it sends no count and adds no second 7.
    EXPECT_THAT(counter, ElementsAre(0, 1, 0));
    EXPECT_EQ(play.game().winnings(), 7);
}

TEST_F(MiniGameRulesTest, RulesThatCannotBePlayedAreRefusedWithTheirReason) {
    const struct {
        const char* game;
        const char* patch;
        const char* reason;
    } cases[] = {
        {"farm", R"({"multiplierChoiceCount": 1})", "the multiplier screen\" needs at least two tiles"},
        {"farm", R"({"productScreensOrder": [0, 4]})", "gameObjects\" has no entry 4"},
        {"farm", R"({"gameObjects": [7, 5, 5, 5]})", "product 0\" has fewer values"},
        {"farm", R"({"winnings": [[-1]]})", "winnings[0][0]\" must be at least 0"},
        {"monster_squad", R"({"initialPicksCount": 4})", "can run out of tiles"},
        {"monster_squad", R"({"initialPicksCount": 0})", "at least one pick"},
        {"monster_squad", R"({"picksValues": []})", "no values for its extra picks"},
        {"monster_squad", R"({"totalObjects": null})", "totalObjects\" is missing"},
        {"pirates", R"({"mapObjectsCount": [1, 1, 12]})", "land 2\" has more extra picks and maps than tiles"},
        {"pirates", R"({"treasureScreenObjects": 7})", "the treasure screen\" has fewer values"},
        {"norse", R"({"gameObjects": [5, 5, 5, 5, 5, 5]})", "one to five worlds"},
        {"norse", R"({"gameObjects": [5, 5, 5, 5, 7]})", "world 4 on visit 0\" has fewer values"},
        {"wonderland", R"({"characters": [{"name": "A", "fillCount": 0, "winning": 1}]})", "no dish"},
    };
    for (const auto& [game, patch, reason] : cases) {
        json gameplay = shippedGameplay(game);
        // A merge patch replaces whole arrays and removes a key whose value is null, so each case
        // breaks one thing in otherwise shipped data. The copy is read anew for each case, or the
        // breaks would pile up.
        gameplay.merge_patch(json::parse(patch));
        const std::string name = game;
        EXPECT_THAT([&] { meanPay(name, gameplay); }, ThrowsMessage<DataError>(HasSubstr(reason))) << patch;
    }
}

TEST_F(MiniGameRulesTest, ALayoutThatLacksATileOrGivesOneAwayIsRefused) {
    const json gameplay = R"({"characters": [{"name": "Cat", "fillCount": 1, "winning": 5}]})"_json;
    const json layout = R"({"designWidth": 1024,
        "introView": {"children": [{"classname": "button", "name": "btnStart"}]},
        "scoreView": {"children": [{"classname": "button", "name": "btnEnd"}, {"classname": "textField", "name": "winText"},
                                   {"classname": "textField", "name": "winFormulaText"}]},
        "partyView": {"children": [
            {"classname": "sprite", "name": "object0", "children": [{"classname": "button", "name": "item0"},
                {"classname": "image", "name": "value0", "alpha": 0, "touchable": false}]},
            {"classname": "sprite", "name": "fillStatusCat", "children": [{"classname": "image", "name": "fill0"}]},
            {"classname": "textField", "name": "winAmountValue"}]}})"_json;
    const auto check = findMiniGameRules("wonderland")->check;
    // The whole layout has to pass first. Otherwise the broken copies below might be refused for
    // something other than their one change.
    EXPECT_NO_THROW(check(gameplay, layout));

    const struct {
        const char* pointer;
        json value;
        const char* reason;
    } cases[] = {
        {"/designWidth", 0, "layout.designWidth\" must be a number above 0"},
        {"/partyView/children/0/name", "object1", "layout.partyView/object0\" is missing"},
        {"/partyView/children/0/children/0/classname", "image", "item0\" must have the classname \"button\""},
        {"/partyView/children/0/children/1/alpha", 1, "value0\" must start with alpha 0"},
        {"/partyView/children/0/children/1/touchable", true, "value0\" must not be touchable"},
    };
    for (const auto& [pointer, value, reason] : cases) {
        json broken = layout;
        // Overwrites a single value in a copy. Renaming object0 to object1, for instance, leaves
        // the party without its object0.
        broken[json::json_pointer(pointer)] = value;
        EXPECT_THAT([&] { check(gameplay, broken); }, ThrowsMessage<DataError>(HasSubstr(reason))) << pointer;
    }
}

} // namespace
} // namespace korvana::bg

#include "core/utilities/helpers.h"
#include "core/utilities/random.h"
#include "core/vos/config_vo.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace korvana::core {
namespace {

using namespace testing;

TEST(Random, IntegersCoverTheirRangeAndNoMore) {
    SystemRNG random;
    std::set<int> exclusive, inclusive;
    std::set<bool> signs;
    for (int draw = 0; draw < 500; ++draw) {
        exclusive.insert(random.getRandomInt(-1, 2));
        inclusive.insert(random.getRandomInt(-1, 2, true));
        signs.insert(random.getRandomInt(SystemRNG::LOWEST, SystemRNG::HIGHEST, true) < 0);
        ASSERT_THAT(random.getRandomNumber(2, 3), AllOf(Ge(2), Lt(3)));
    }
    EXPECT_THAT(exclusive, ElementsAre(-1, 0, 1));
    EXPECT_THAT(inclusive, ElementsAre(-1, 0, 1, 2));
    EXPECT_THAT(signs, SizeIs(2));
    EXPECT_EQ(random.getRandomInt(3, 3), 3);
}

TEST(Random, AShuffleFavoursNoOrder) {
    std::map<std::vector<int>, int> seen;
    for (int shuffle = 0; shuffle < 48000; ++shuffle)
        ++seen[RandomHelper::randomizeArray(std::vector{1, 2, 3, 4})];

    // 2000 of each are expected, and 330 is more than seven standard deviations.
    EXPECT_THAT(seen, AllOf(SizeIs(24), Each(Pair(_, AllOf(Gt(1670), Lt(2330))))));
    EXPECT_THAT(RandomHelper::randomizeArray(std::vector<int>{}), IsEmpty());
}

TEST(Helpers, HalvesRoundUp) {
    EXPECT_EQ(NumberHelper::roundTo(0.125, 2), 0.13);
    EXPECT_EQ(NumberHelper::roundTo(-0.125, 2), -0.12);
    EXPECT_EQ(NumberHelper::roundTo(1.005, 2), 1);
}

TEST(Helpers, AnIdFollowsAsManyCharactersAsThePrefixHas) {
    const std::pair<const char*, int> cases[] = {{"item12", 12}, {"tile3.9", 3}, {"item", 0}, {"it", 0}, {"item7b", 0}};
    for (const auto& [name, id] : cases)
        EXPECT_EQ(StringHelper::extractId(name, "item"), id) << name;
}

TEST(Helpers, ASubstituteIsNotSearchedAgain) {
    EXPECT_EQ(StringHelper::substitute("{0} and {0}, not {1}", "<{0}>"), "<{0}> and <{0}>, not {1}");
}

TEST(Helpers, InnerListsAreMultipliedToo) {
    std::vector<std::vector<double>> lists{{1}, {2, 3}};
    EXPECT_THAT(ArrayHelper::multiplyWith(lists, 2), ElementsAre(ElementsAre(2), ElementsAre(4, 6)));
}

TEST(DeploymentSettings, MakeTheTimeServicesAddress) {
    const ConfigVO config(DeploymentSettings::parse(R"({"timeServiceUrl": "https://t.test/", "timeServiceKey": "K"})"));
    EXPECT_EQ(config.UTC_API_URL, "https://t.test/?lat=53.7833&lng=0&key=K");
    EXPECT_EQ(ConfigVO().UTC_API_URL, "");
}

TEST(DeploymentSettings, AFaultIsNamedWithoutQuotingAValue) {
    const std::pair<const char*, const char*> cases[] = {{R"({"timeServiceKey": "SECRET)", "not a JSON object"},
                                                         {R"({"timeServceKey": "SECRET"})", "timeServceKey"},
                                                         {R"({"facebookAppId": 1})", "must be a text"}};
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { DeploymentSettings::parse(fault.first); },
                    ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr(fault.second), Not(HasSubstr("SECRET")))));
    }
}

} // namespace
} // namespace korvana::core

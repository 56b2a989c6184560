#include "service/turns.h"

#include <gtest/gtest.h>

namespace korvana::service {
namespace {

using namespace std::chrono_literals;

TEST(Turns, AFreePlaceThatIsPreferredGoesFirstAmongTheReadyOnes) {
    // Places 1 to 4 are free, 4 the last given back; 0 stands for a place that is not ready.
    struct Case {
        int preferred;
        int taken;
    } const cases[] = {
        {2, 2}, // before the last given back
        {4, 4},
        {7, 4}, // none is preferred: the last given back, as ever
        {0, 4}, // a preferred place that is not ready is passed over
    };
    for (const auto& [preferred, taken] : cases) {
        Turns<int> turns({1, 0, 2, 3, 4}, [](int place) { return place != 0; });
        const auto prefers = [preferred](int place) { return place == preferred; };
        EXPECT_EQ(turns.takeIfFree(prefers), taken) << "preferring " << preferred;
        turns.giveBack(taken);
        EXPECT_EQ(turns.take(Turns<int>::Clock::now() + 1s, prefers), taken) << "preferring " << preferred;
    }
}

TEST(Turns, OnlyANotReadyPlaceIsLeftToThoseWhoMayWait) {
    Turns<int> turns({0}, [](int place) { return place != 0; });
    EXPECT_EQ(turns.takeIfFree([](int) { return true; }), std::nullopt);
    EXPECT_EQ(turns.take(Turns<int>::Clock::now() + 1s, [](int) { return false; }), 0);
}

} // namespace
} // namespace korvana::service

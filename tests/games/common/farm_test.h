/*
 * Gives the game tests short names for the special symbols and a fixture that joins a farm engine
 * with a log of its events.
 */
#pragma once

#include "tests/support/engine/test_engine.h"

#include <gmock/gmock.h>

namespace korvana::games {

using test::readContent;
using test::TestEngine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int W = DataConstants::WILD_ID;
constexpr int S = DataConstants::SCATTER_ID;
constexpr int B = DataConstants::BONUS_ID;
constexpr int X = DataConstants::XWILD_ID;
constexpr int M = DataConstants::MULTIPLIER_ID;
constexpr int _ = TestEngine::BLANK;

// Returned by value, so a test may damage its copy without touching another's.
inline nlohmann::json farmData() {
    return readContent("games/farm/gamedata.json");
}

/// The farm as a player finds it: 1,000 coins, and 1 on each of 20 lines.
class FarmTest : public testing::Test, public TestEngine {
protected:
    FarmTest() : TestEngine({.bonusGame = true}, farmData()) {}

    bool controlsEnabled() { return get<GameModel>().areControlsEnabled(); }

    // Built after the TestEngine base, so it misses what that constructor sends.
    test::EventLog events;
};

} // namespace korvana::games

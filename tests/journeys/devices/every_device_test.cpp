// Plays every machine from an empty data folder on one resolution class of each design. A journey fails on a texture,
// sound, font or layout key that the game needs and lacks. For all the classes that a device can have:
//   korvana-bake --all && KORVANA_ALL_CLASSES=1 build/release/tests_journeys_devices

#include "core/layout/screen_model.h"
#include "platform/display/text_field.h"
#include "platform/runtime/clock.h"
#include "tests/support/machine/machine_journey.h"

#include <gtest/gtest.h>

namespace korvana::test {
namespace {

using Classes = core::ResolutionTypeConstants;

std::vector<std::string> classNames() {
    if (!std::getenv("KORVANA_ALL_CLASSES"))
        return {"wh-1280x720", "ipad", "iphone", "iphone-5", "iphone-6"};
    std::vector<std::string> names;
    for (const core::ResolutionVO& resolution : Classes::ALL) {
        if (resolution.identifier != Classes::WH_1200x800.identifier) // No screen chooses it.
            names.emplace_back(resolution.identifier);
    }
    return names;
}

app::Options deviceOf(const std::string& className) {
    const core::ResolutionVO& resolution = *core::findResolution(className);
    return {.size = {static_cast<int>(resolution.width), static_cast<int>(resolution.height)},
            .platform = className.starts_with("wh-") ? runtime::Platform::Android : runtime::Platform::IOS};
}

struct EveryDevice : testing::TestWithParam<std::tuple<std::string, std::string>> {
    MachineJourney game{std::get<1>(GetParam()), deviceOf(std::get<0>(GetParam()))};

    /// Fonts are looked for only when a text is laid out, which nothing but drawing would do.
    void layOutTexts() {
        for (const display::TextField* field : game.shown<display::TextField>())
            field->textBounds();
    }

    void playToTheEnd(const Spin& spin) {
        game.spin(spin);
        const Activity watching;
        for (int second = 0; second < 60; ++second)
            runtime::delay(watching, second, [this] { layOutTexts(); });
        game.finishSpin();
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryDevice,
                         testing::Combine(testing::ValuesIn(classNames()), testing::ValuesIn(machineNames())),
                         [](const auto& test) {
                             std::string name = std::get<0>(test.param) + "_" + std::get<1>(test.param);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

TEST_P(EveryDevice, HasAllThatTheMachineShowsAndPlays) {
    EXPECT_EQ(core::ResolutionManager::instance().resolutionIdentifier(), std::get<0>(GetParam()));
    game.tap("PayTableButton");
    game.tap("btn-paytable-back");

    playToTheEnd(game.findSpin(
        [](const Spin& spin) { return spin.stakes() >= 7 && spin.hasFiveOfAKind() && !spin.hasFeature(); }));
    if (game.machine.rules.bonusGame)
        playToTheEnd(game.findSpin(game.winsOnlyBonus));

    const Spin trigger = game.findSpin(game.winsOnlyFreeSpins);
    game.spin(trigger);
    game.queueFree(game.findFreeSpin(game.loses), trigger.freeSpins);
    game.waitUntilShown("btn-scatter-start");
    layOutTexts();
    game.finishSpin();

    game.tap("MaxBetButton");
    layOutTexts();
    game.openLobby();
    const drive::PlayerState state = game.state();
    EXPECT_EQ(state.balance, state.record.balance);
}

} // namespace
} // namespace korvana::test

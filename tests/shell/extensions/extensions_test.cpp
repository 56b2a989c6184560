#include "platform/display/inspect.h"
#include "platform/display/stage.h"
#include "platform/runtime/files.h"
#include "shell/extensions/extensions_manager.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace korvana::shell {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Extensions : testing::Test {
    Extensions() { restart(); }

    void restart() {
        runtime.settle();
        manager.reset();
        manager.emplace(sandboxExtensions(stage, config), config);
    }

    /// Moves the past back, since days of frames would take too long.
    void restartAfter(double hours) {
        constexpr auto file = "app-storage:/ratePrompt.json";
        restart();
        auto counts = nlohmann::json::parse(runtime::readFile(file));
        counts["postponed"] = counts.at("postponed").get<double>() - hours * 60 * 60;
        runtime::writeFile(file, counts.dump());
    }

    /// Whether the prompt is shown after one more launch.
    bool launch() {
        EXPECT_TRUE(ExtensionsManager::initializeRatePrompt());
        ExtensionsManager::ratePrompt()->applicationLaunched();
        return display::findShown(stage, "rate-now") != nullptr;
    }

    void tap(const char* name) {
        Turn::run([&] { stage.tap(display::findShown(stage, name)->stageBounds().center()); });
    }

    test::TestRuntime runtime;
    display::Stage stage;
    core::ConfigVO config{{.androidAnalyticsKey = "ANALYTICSKEY"}};
    std::optional<ExtensionsManager> manager;
};

TEST_F(Extensions, TheRatingPromptComesAtTheThirdLaunchAndThenOnlyAsThePlayerAllows) {
    EXPECT_FALSE(launch());
    EXPECT_FALSE(launch());
    restart();
    EXPECT_TRUE(launch());
    launch();
    EXPECT_THAT(display::shownTexts(stage), testing::ElementsAre("Rate Korvana Rovuv", HasSubstr("Love spinning"),
                                                                 "Rate Now", "Ask Me Later", "Don't ask again"));
    tap("rate-later");
    restartAfter(23);
    EXPECT_FALSE(launch());
    restartAfter(2);
    EXPECT_TRUE(launch());
    tap("rate-never");
    restartAfter(48);
    EXPECT_FALSE(launch());
}

TEST_F(Extensions, AnalyticsWritesOneSessionAndItsEventsToALocalFile) {
    ExtensionsManager::analytics()->logEvent("Too early", {});
    EXPECT_TRUE(ExtensionsManager::initializeAnalytics());
    EXPECT_TRUE(ExtensionsManager::initializeAnalytics());
    ExtensionsManager::analytics()->logEvent("Download", {{"deviceID", "Linux"}});

    const std::string file = runtime::readFile("app-storage:/analytics.jsonl");
    EXPECT_EQ(std::ranges::count(file, '\n'), 2);
    EXPECT_THAT(file, HasSubstr(R"("event":"Download","properties":{"deviceID":"Linux"})"));
    EXPECT_THAT(file, Not(HasSubstr("ANALYTICSKEY")));
}

TEST_F(Extensions, ADeviceWithoutThemCarriesOn) {
    manager.reset();
    manager.emplace(extensions::Extensions{}, config);
    std::optional<bool> billing;
    ExtensionsManager::initializeInAppPurchase(runtime, [&](bool ready) { billing = ready; });
    EXPECT_EQ(billing, false);
    EXPECT_FALSE(ExtensionsManager::initializeRatePrompt());
    EXPECT_FALSE(ExtensionsManager::initializeAnalytics());
    EXPECT_FALSE(ExtensionsManager::initializeFacebook());
    EXPECT_EQ(runtime.consoleLines.size(), 4);
}

} // namespace
} // namespace korvana::shell

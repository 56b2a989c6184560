/*
 * Checks the optional device services that the shell reaches through static functions of
 * ExtensionsManager: the rating prompt, local analytics, in-app billing and Facebook. The
 * Extensions fixture builds the manager on sandbox services and rebuilds it to act out a new run
 * of the program, while the stored files stay. BillingStart instead puts a scripted store and a
 * network without Facebook behind the manager, and runs once for Android and once for iOS. Answers
 * that the scripted store gives come in a later turn, so they need runtime.settle() before they
 * can be checked.
 */
#include "platform/display/inspect.h"
#include "platform/display/stage.h"
#include "platform/runtime/clock.h"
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

    // Pending work is settled while the old manager still exists. The reset destroys that manager
    // before the next sandbox services are made; emplace() alone would evaluate its arguments
    // first.
    void restart() {
        runtime.settle();
        manager.reset();
        manager.emplace(sandboxExtensions(stage, config), config);
    }

    /// Moves the past back, since days of frames would take too long.
    void restartAfter(double hours) {
        // The file is changed after the restart and before launch() initializes the prompt again.
        // Times are in seconds, so 23 hours take 82800 off. A postponement has to be on file
        // already, since at() throws without the entry.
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
        // The named object has to be on show, as the tap goes to its centre.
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
    // Two launches come before the restart and the third after it, so the count has to outlive the
    // manager.
    restart();
    EXPECT_TRUE(launch());
    // Launching with the prompt open must not add a second one: the texts below are matched as
    // exactly five.
    launch();
    EXPECT_THAT(display::shownTexts(stage), testing::ElementsAre("Rate Korvana Rovuv", HasSubstr("Love spinning"),
                                                                 "Rate Now", "Ask Me Later", "Don't ask again"));
    tap("rate-later");
    // The moves add up in the file: 23 hours are too few, and 2 more make 25, which is enough.
    restartAfter(23);
    EXPECT_FALSE(launch());
    restartAfter(2);
    EXPECT_TRUE(launch());
    tap("rate-never");
    restartAfter(48);
    EXPECT_FALSE(launch());
}

TEST_F(Extensions, AnalyticsWritesOneSessionAndItsEventsToALocalFile) {
    // Logged before the start, this event must leave no line. The second initialization must not
    // open another session either, which leaves two lines: the session and "Download".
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
    // Nothing is settled before the check, so without a store the answer has to come within the
    // call.
    ExtensionsManager::initializeInAppPurchase(runtime, [&](bool ready) { billing = ready; });
    EXPECT_EQ(billing, false);
    EXPECT_FALSE(ExtensionsManager::initializeRatePrompt());
    EXPECT_FALSE(ExtensionsManager::initializeAnalytics());
    EXPECT_FALSE(ExtensionsManager::initializeFacebook());
    EXPECT_EQ(runtime.consoleLines.size(), 4);
}

/// A store whose billing service starts as the test says, and whose other operations are not asked for.
struct StartingStore : extensions::IStoreBilling {
    bool isAvailable() const override { return available; }
    void start(const Owner& owner, const std::string&, std::function<void(bool)> answer) override {
        ++starts;
        // Each start takes the next scripted answer, and at() throws if there are more starts than
        // answers.
        const bool ready = startAnswers.at(starts - 1);
        runtime::later(owner, [answer, ready] { answer(ready); });
    }
    void loadProductDetails(const Owner&, const std::vector<std::string>&,
                            std::function<void(std::optional<std::vector<extensions::ProductDetails>>)>) override {}
    void purchase(const Owner&, const std::string&, const std::string&,
                  std::function<void(const extensions::PurchaseResult&)>) override {}
    void loadInventory(const Owner&, std::function<void(std::optional<std::vector<extensions::Purchase>>)>) override {}
    void consume(const Owner&, const std::string&, std::function<void(bool)>) override {}

    bool available = false;
    std::vector<bool> startAnswers;
    int starts = 0;
};

/// A social network that has no Facebook.
struct WithoutFacebook : extensions::ISocialNetwork {
    bool isFacebookSupported() const override { return false; }
    // Asking for support has to come first, so reaching this call fails the test.
    void initFacebook(const std::string&) override { ADD_FAILURE(); }
    bool isSignedIn() const override { return false; }
    std::string accessToken() const override { return {}; }
    void signIn(const Owner&, const std::string&, std::function<void(bool)>) override {}
    void requestProfile(const Owner&, std::function<void(const extensions::ProfileResult&)>) override {}
    void signOut() override {}
};

struct BillingStart : testing::TestWithParam<runtime::Platform> {
    BillingStart() {
        auto owned = std::make_unique<StartingStore>();
        // Taken before the move, this pointer owns nothing and is valid as long as the manager
        // keeps the store.
        store = owned.get();
        manager.emplace(
            extensions::Extensions{.billing = std::move(owned), .social = std::make_unique<WithoutFacebook>()},
            core::ConfigVO{});
    }

    /// The answer, once it has come.
    std::optional<bool> start() {
        std::optional<bool> ready;
        ExtensionsManager::initializeInAppPurchase(runtime, [&](bool answer) { ready = answer; });
        // The callback writes to a local variable, so its turn has to run before the return. An
        // empty result means that no answer came.
        runtime.settle();
        return ready;
    }

    test::TestRuntime runtime{GetParam()};
    StartingStore* store = nullptr;
    std::optional<ExtensionsManager> manager;
};

INSTANTIATE_TEST_SUITE_P(, BillingStart, testing::Values(runtime::Platform::Android, runtime::Platform::IOS),
                         [](const auto& info) { return info.param == runtime::Platform::IOS ? "iOS" : "Android"; });

TEST_P(BillingStart, IsTriedAgainUntilItSucceedsAndThenAnswersAtOnce) {
    const bool isIos = GetParam() == runtime::Platform::IOS;
    // Android uses both answers, and calls start() even while the store says it is unavailable. On
    // iOS isAvailable() decides and the answers stay unused.
    store->startAnswers = {false, true};
    EXPECT_EQ(start(), false);
    EXPECT_THAT(runtime.consoleLines,
                testing::ElementsAre(HasSubstr(isIos ? "supported but not available" : "failed to start")));

    store->available = true;
    EXPECT_EQ(start(), true);
    std::optional<bool> ready;
    ExtensionsManager::initializeInAppPurchase(runtime, [&](bool answer) { ready = answer; });
    EXPECT_EQ(ready, true) << "once started, billing answers in the call";
    // Android's two starts are the failed one and the successful one; the third request added
    // none.
    EXPECT_EQ(store->starts, isIos ? 0 : 2);

    EXPECT_FALSE(ExtensionsManager::initializeFacebook());
    EXPECT_FALSE(ExtensionsManager::initializeFacebook());
    EXPECT_EQ(std::ranges::count(runtime.consoleLines, "[Korvana Rovuv] Facebook not supported"), 2);
}

} // namespace
} // namespace korvana::shell

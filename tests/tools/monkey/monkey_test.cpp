#include "games/catalog/catalog.h"
#include "service/service.h"
#include "tests/support/runtime/test_runtime.h"
#include "tools/monkey/monkey.h"

#include <gtest/gtest.h>

namespace korvana::monkey {
namespace {

/// Loads fastest, and downloads its basic assets.
const app::Options smallScreen{.size = {480, 320}};

TEST(Monkey, FindsNothingWrongAnywhereInTheGame) {
    Coverage coverage = runMonkey(smallScreen, 1, 4000);
    for (const auto* machine : games::allMachines())
        EXPECT_GT(coverage[std::string(machine->name) + ": paid spins"], 0) << machine->name;
    for (const char* place : {"shop: purchases", "account: sign-ins", "account: settings", "trouble: network errors"})
        EXPECT_GT(coverage[place], 0) << place;
}

/// Runs that once ended in a fault, each up to just past the moment that it showed.
TEST(Monkey, RepeatsTheRunsThatOnceWentWrong) {
    struct Run {
        unsigned seed;
        unsigned actions;
        app::Options options;
    };
    const Run runs[] = {
        // A restart while a sign-in was loading its record, whose answer came as the game went.
        {111, 1700, smallScreen},
    };
    for (const Run& run : runs)
        EXPECT_NO_THROW(runMonkey(run.options, run.seed, run.actions)) << "seed " << run.seed;
}

TEST(Monkey, KillsLoseNoAnsweredWriteAndNoPayment) {
    runKills(smallScreen, 1, 12);
}

TEST(Monkey, TheGameThatIsKilledKeepsTheDeploymentsSettings) {
    // The deployment's record service, which the game that is killed and its next start both use.
    const test::TempFolder host;
    const service::Service records(host.path() / "records.sqlite",
                                   {.content = app::Options().baked / "host", .log = [](std::string_view) {}});
    app::Options options = smallScreen;
    options.settings = host.write("settings.json", R"({"serviceUrl": ")" + records.address() + "\"}");
    runKills(options, 1, 2);
}

} // namespace
} // namespace korvana::monkey

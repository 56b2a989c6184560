// Measures the speed figures of the game at 1280x720, each against its goal. Each measurement runs in a fresh child
// process, so that one does not warm up or fill the memory of the next. Run it in the project's root.

#include "platform/runtime/temporary_folder.h"
#include "tools/bench/figures/figures.h"
#include "tools/bench/figures/measurements.h"
#include "tools/bench/figures/table.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ranges>

using namespace korvana;
using namespace korvana::figures;

// Plays two roles. Without --measure it is the parent, which starts this program again for each
// measurement and prints the table; with --measure it is such a child, which takes one measurement
// and prints only its figures. An exception in a child ends it with 2 and its message, which the
// parent records as a failure.
int main(int argc, char** argv) try {
    std::string measurement;
    std::vector<std::string> skipped;
    // The measurements below capture this and the trips by reference, so they see the values that
    // parsing sets later.
    std::filesystem::path bakeFolder;
    int trips = 200;
    bool markdown = false;
    // What a child takes, by the name that the parent gives it.
    const std::map<std::string, std::function<void()>> measurements{
        {"frames", measureFrames},
        {"waits", [] { measureWaits(); }},
        {"cold-waits", measureColdWaits},
        {"empty", measureEmptyWindow},
        {"trips", [&] { measureTrips(trips); }},
        {"drive", measureDrive},
        {"bake", [&] { measureBake(bakeFolder); }},
        {"service", measureService},
    };
    const auto keys = measurements | std::views::keys;
    const std::vector<std::string> names(keys.begin(), keys.end());
    CLI::App app("Measures the game's speed figures at 1280x720 and prints each with its goal. Run it in the project's "
                 "root, with the content baked for wh-1280x720.",
                 "korvana-figures");
    // These names differ from those of --measure: "memory" stands for the two measurements "empty"
    // and "trips".
    app.add_option("--skip", skipped, "Leave out measurements: frames, waits, cold-waits, memory, drive, bake, service")
        ->delimiter(',')
        ->check(CLI::IsMember({"frames", "waits", "cold-waits", "memory", "drive", "bake", "service"}));
    app.add_option("--bake-folder", bakeFolder, "Where the bake goes, from nothing (default: a temporary folder)");
    app.add_option("--trips", trips, "Trips between the lobby and the machines")->capture_default_str();
    app.add_flag("--markdown", markdown, "Print the table in Markdown");
    // The empty group hides the option from the help text.
    app.add_option("--measure", measurement, "Take one measurement and report its figures (used by the table)")
        ->check(CLI::IsMember(names))
        ->group("");
    CLI11_PARSE(app, argc, argv);

    if (!measurement.empty()) {
        measurements.at(measurement)();
        return 0;
    }

    const auto skips = [&](std::string_view name) { return std::ranges::find(skipped, name) != skipped.end(); };
    // Built only in the parent and before any child starts, because its construction reads the
    // load average that counts as the one before the measurements.
    Figures figures;
    if (!skips("frames"))
        gather(figures, "frames");
    // Three children report the same names, and the table's lookup by name then takes the middle
    // value, so one disturbed run does not decide a figure.
    if (!skips("waits"))
        for (int run = 0; run < 3; ++run)
            gather(figures, "waits");
    if (!skips("cold-waits"))
        for (int run = 0; run < 3; ++run)
            gather(figures, "cold-waits");
    if (!skips("memory")) {
        gather(figures, "empty");
        gather(figures, "trips", {"--trips", std::to_string(trips)});
    }
    if (!skips("drive"))
        gather(figures, "drive");
    if (!skips("bake")) {
        // Declared outside the condition so that the temporary folder outlives the child that
        // bakes into it. The bake gets a subfolder, since the measurement begins by deleting the
        // folder it is given.
        std::optional<runtime::TemporaryFolder> temporary;
        if (bakeFolder.empty())
            bakeFolder = temporary.emplace().path() / "bake";
        gather(figures, "bake", {"--bake-folder", bakeFolder.string()});
    }
    if (!skips("service"))
        gather(figures, "service");
    // The table is printed even after failures, with the figures that did arrive; the exit code 2
    // then tells that some are lacking.
    fmt::print("{}{}", table(rows(figures), markdown), notes(figures));
    for (const std::string& failure : figures.failures)
        fmt::print(stderr, "\n{}\n", failure);
    return figures.failures.empty() ? 0 : 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "korvana-figures: {}\n", error.what());
    return 2;
}

/*
 * Command line front end: it loads one machine's file, calculates its odds and prints them as text
 * or JSON.
 */
#include "tools/odds/machine_files.h"
#include "tools/odds/report.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace korvana::odds;

    std::string file;
    bool asJson = false;
    CLI::App app("Prints what a machine pays, worked out with the engine's own evaluation, for play on all lines.",
                 "korvana-odds");
    app.add_option("GAMEDATA.json", file, "The machine's game data, such as content/games/farm/gamedata.json")
        ->required();
    app.add_flag("--json", asJson, "Print one JSON object");
    // Returns from `main` by itself on bad arguments and after printing the help.
    CLI11_PARSE(app, argc, argv);

    try {
        // Loading and calculating come before any output, so their failure prints no partial
        // report.
        const Odds odds = calculateOdds(loadMachine(file));
        std::cout << (asJson ? jsonReport(odds) : textReport(odds));
    } catch (const std::exception& error) {
        std::cerr << "korvana-odds: " << file << ": " << error.what() << '\n';
        return 1;
    }
}

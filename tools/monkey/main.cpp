/*
 * Command line front of the monkey: takes the seed and the counts, runs either random play or a
 * series of kills, and prints how often each thing was seen.
 */
#include "tools/monkey/monkey.h"

#include <iostream>
#include <random>

namespace {

/// One line for each place, from names like "shop: visits".
void print(const korvana::monkey::Coverage& coverage) {
    std::string place;
    // Relies on names of one place being neighbours: 3 of "shop: purchases" and 5 of "shop:
    // visits" give "shop: 3 purchases, 5 visits".
    for (const auto& [name, count] : coverage) {
        const std::size_t colon = name.find(':');
        if (name.substr(0, colon) == place)
            std::cout << ", ";
        else
            std::cout << "\n  " << (place = name.substr(0, colon)) << ": ";
        // The rest of the name still has the blank after its colon, which parts it from the count.
        std::cout << count << name.substr(colon + 1);
    }
    std::cout << '\n';
}

} // namespace

int main(int argc, char** argv) {
    using namespace korvana;
    unsigned seed = std::random_device()();
    unsigned actions = 10'000;
    unsigned kills = 0;
    // Captures by reference, so it uses what the numbers hold when it is called, not the defaults
    // above.
    const auto run = [&](const app::Options& options) {
        // First, so that it is there after a crash.
        std::cout << "Seed " << seed << std::endl;
        // With any kills asked for, the number of actions plays no part.
        const auto coverage =
            kills > 0 ? monkey::runKills(options, seed, kills) : monkey::runMonkey(options, seed, actions);
        std::cout << "Nothing went wrong in:";
        print(coverage);
        return 0;
    };
    return app::runProgram(
        {.name = "korvana-monkey",
         .description = "Plays the whole game at random on a failing network, and checks that no screen traps the "
                        "player and that every record equals a tally of its own.",
         .numbers = {{"--seed", seed, "Repeats the run that printed it (default: a new one)"},
                     {"--actions", actions, "How many taps, drags and waits (default 10000)"},
                     {"--kills", kills, "In place of those, kill the game so many times and check each next start"}},
         .run = run},
        argc, argv);
}

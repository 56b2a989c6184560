/*
 * Plays the script on standard input through one driver and leaves the command line to
 * `app::runProgram`.
 */
#include "tools/drive/script.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace korvana;
    bool trace = false;
    // By reference, since `trace` is still false here and is read only when the program runs this.
    const auto run = [&trace](app::Options options) {
        // A run that is killed has then printed all that happened.
        std::cout << std::unitbuf;
        drive::Driver driver(std::move(options), trace ? &std::cout : nullptr);
        drive::runScript(driver, std::cin, std::cout);
        // Quitting comes before the problems are taken, so that those of the shutdown fail the run
        // too.
        driver.quit();
        if (const auto problems = driver.takeProblems(); !problems.empty())
            throw drive::DriveError("the game had " + std::to_string(problems.size()) +
                                    " problem(s), the first: " + problems.front());
        return 0;
    };
    return app::runProgram(
        {.name = "korvana-drive",
         .description = "Plays the whole game without a display, on a virtual clock, from a script on standard input.\n"
                        "Without --data it uses a fresh temporary folder.",
         .footer = drive::describeCommands(),
         .flags = {{"--trace", trace, "Print every event as SECONDS, EVENT and PAYLOAD, parted by tabs"}},
         .run = run},
        argc, argv);
}

/*
 * Plays a fixed script through korvana-drive and reports two times for it: the game time that its
 * trace reached, and the real time that the process took.
 */
#include "tools/bench/figures/measurement.h"
#include "tools/bench/figures/measurements.h"
#include "tools/bench/figures/programs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace korvana::figures {

void measureDrive() {
    const std::string script = fmt::format("seed {}\nopen 4\nplay 40\nopen 0\nplay 40\nopen lobby\n", measuredSeed);
    const Finished drive = runProgram({sibling("korvana-drive").string(), "--trace"}, script);
    // The last event of the trace tells the game's time at the end.
    double played = 0;
    // Only lines that begin with a digit and hold a tab count, so "12.5", a tab and an event give
    // 12.5, while other output is passed over.
    std::istringstream lines(drive.output);
    for (std::string line; std::getline(lines, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos && tab > 0 && std::isdigit(line[0]))
            played = std::max(played, std::stod(line.substr(0, tab)));
    report("drive-played-s", played);
    report("drive-real-s", drive.seconds);
}

} // namespace korvana::figures

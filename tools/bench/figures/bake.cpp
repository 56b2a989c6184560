/*
 * Times the sibling korvana-bake twice with one command: first into a folder just deleted, then
 * over the output and cache that the first run left.
 */
#include "tools/bench/figures/measurement.h"
#include "tools/bench/figures/measurements.h"
#include "tools/bench/figures/programs.h"

namespace korvana::figures {

void measureBake(const std::filesystem::path& folder) {
    // Everything already in the folder is lost, a folder named by --bake-folder included.
    std::filesystem::remove_all(folder);
    const std::vector<std::string> bake{
        sibling("korvana-bake").string(), "--class", "wh-1280x720", "--output", (folder / "baked").string(), "--cache",
        (folder / "cache").string()};
    report("bake-s", runProgram(bake).seconds);
    report("rebake-s", runProgram(bake).seconds);
}

} // namespace korvana::figures

#include "tools/bench/figures/measurement.h"
#include "tools/bench/figures/measurements.h"
#include "tools/bench/figures/programs.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace korvana::figures {
namespace {

/// One run of the bench, whose figures are reported under names that begin with `prefix`.
void runBench(const std::vector<std::string>& options, const std::string& prefix) {
    std::vector<std::string> command{sibling("korvana-bench-service").string()};
    command.insert(command.end(), options.begin(), options.end());
    // It ends with 1 when the ratio is below its goal: the row then says so, with the figure.
    const std::string output = runProgram(command, {}, 1).output;
    // "… saves/s; pgbench: … updates/s; ratio R (goal G)"
    const auto at = output.find("ratio ");
    if (at == std::string::npos)
        throw std::runtime_error("korvana-bench-service said:\n" + output);
    report(prefix + "ratio", std::stod(output.substr(at + 6)));
    const auto saves = output.find("clients: ");
    const auto updates = output.find("pgbench: ");
    if (saves != std::string::npos && updates != std::string::npos) {
        report(prefix + "saves", std::stod(output.substr(saves + 9)));
        report(prefix + "updates", std::stod(output.substr(updates + 9)));
    }
}

} // namespace

void measureService() {
    // As it is deployed by default, and with its loops left to move beside it.
    runBench({}, "service-");
    runBench({"--no-pin-loops"}, "service-moving-");
}

} // namespace korvana::figures

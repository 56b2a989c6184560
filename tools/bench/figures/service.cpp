#include "tools/bench/figures/measurement.h"
#include "tools/bench/figures/measurements.h"
#include "tools/bench/figures/programs.h"

#include <stdexcept>

namespace korvana::figures {

void measureService() {
    // It ends with 1 when the ratio is below its goal: the row then says so, with the figure.
    const std::string output = runProgram({sibling("korvana-bench-service").string()}, {}, 1).output;
    // "… saves/s; pgbench: … updates/s; ratio R (goal G)"
    const auto at = output.find("ratio ");
    if (at == std::string::npos)
        throw std::runtime_error("korvana-bench-service said:\n" + output);
    report("service-ratio", std::stod(output.substr(at + 6)));
    const auto saves = output.find("clients: ");
    const auto updates = output.find("pgbench: ");
    if (saves != std::string::npos && updates != std::string::npos) {
        report("service-saves", std::stod(output.substr(saves + 9)));
        report("pgbench-updates", std::stod(output.substr(updates + 9)));
    }
}

} // namespace korvana::figures

/*
 * Small helpers for the measurements: timing, reporting, percentiles and resident memory. Reports
 * go to standard output as tab-separated lines, which the parent process parses.
 */
#include "tools/bench/figures/measurement.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace korvana::figures {

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void report(std::string_view name, double value) {
    fmt::print("figure\t{}\t{}\n", name, value);
    // Flushed at once, so that a figure already reported still reaches the parent if the child
    // crashes later.
    std::fflush(stdout);
}

void reportText(std::string_view name, std::string_view text) {
    fmt::print("text\t{}\t{}\n", name, text);
    std::fflush(stdout);
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // Three values sorted give index 1 for a share of 0.5; a share of 1 gives 3, which is clamped
    // to the last index, 2.
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void finishDrawing() {
    glFinish();
}

app::Options wideOptions() {
    return {.size = {1280, 720}};
}

} // namespace korvana::figures

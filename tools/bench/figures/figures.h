#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvana::figures {

/// The load average over the last minute: the machine is shared, and the waits and the rates suffer first when it is
/// busy.
std::string loadAverage();

/// The figures that the measurements reported. One that is reported more than once, by a repeated measurement, counts
/// by its median. A figure that was not reported is NaN.
struct Figures {
    std::map<std::string, std::vector<double>> values;
    std::map<std::string, std::vector<std::string>> texts;
    std::vector<std::string> failures;
    std::string loadBefore = loadAverage();

    /// Keeps what a line of a measurement's output reports, and tells whether it reported anything.
    bool take(std::string_view line);

    double operator[](const std::string& name) const;
    double most(const std::string& name) const;
    /// The work of the longest of the frames "NAME-ms", which "NAME-where" tells in words.
    std::string textOfMost(const std::string& name) const;
};

/// Runs one measurement in a child of this program, and gathers the figures that it reports.
void gather(Figures& figures, const std::string& measurement, const std::vector<std::string>& arguments = {});

} // namespace korvana::figures

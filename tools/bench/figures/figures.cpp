/*
 * Gathers what the measurements print. The parent starts a child for each measurement, and the
 * tab-separated lines that the child prints are sorted into numbers and texts by name. Repeated
 * runs append to the same lists, from which the lookups then take a median or a maximum.
 */
#include "tools/bench/figures/figures.h"

#include "tools/bench/figures/measurement.h"
#include "tools/bench/figures/programs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace korvana::figures {

std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string minute;
    file >> minute;
    return minute;
}

bool Figures::take(std::string_view line) {
    // The value runs to the end of the line, so a text may itself contain tabs.
    std::istringstream words{std::string(line)};
    std::string kind, name, value;
    std::getline(words, kind, '\t');
    std::getline(words, name, '\t');
    std::getline(words, value);
    if (kind == "figure")
        values[name].push_back(std::stod(value));
    else if (kind == "text")
        texts[name].push_back(value);
    else
        return false;
    return true;
}

double Figures::operator[](const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::nan("") : percentile(found->second, 0.5);
}

double Figures::most(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::nan("") : percentile(found->second, 1);
}

std::string Figures::textOfMost(const std::string& name) const {
    const auto numbers = values.find(name + "-ms");
    const auto words = texts.find(name + "-where");
    // The two lists are matched by position, so they must be equally long; otherwise no text can
    // be tied to a number.
    if (numbers == values.end() || words == texts.end() || words->second.size() != numbers->second.size())
        return {};
    const auto longest = std::ranges::max_element(numbers->second) - numbers->second.begin();
    // From "41 ms during a win" this keeps "during a win". Without " during " the search gives
    // npos, which wraps to 0 when 1 is added, and the whole text stays.
    const std::string& text = words->second[static_cast<std::size_t>(longest)];
    // The figure stands in its own column.
    return text.substr(text.find(" during ") + 1);
}

void gather(Figures& figures, const std::string& measurement, const std::vector<std::string>& arguments) {
    fmt::print(stderr, "measuring: {}\n", measurement);
    std::vector<std::string> command{"/proc/self/exe", "--measure", measurement};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // A failed child is noted rather than thrown, so the remaining measurements still run, and the
    // figures it reported before failing are kept.
    const Finished finished = runToEnd(std::move(command));
    // Holds the latest unreported lines, about 4000 characters of them, to explain a failure.
    std::string tail;
    std::istringstream lines(finished.output);
    for (std::string line; std::getline(lines, line);)
        if (!figures.take(line))
            tail = (tail + line + "\n").substr(tail.size() > 4000 ? tail.size() - 4000 : 0);
    if (finished.status != 0)
        figures.failures.push_back(fmt::format("{} failed; its last words:\n{}", measurement, tail));
}

} // namespace korvana::figures

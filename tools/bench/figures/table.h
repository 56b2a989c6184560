#pragma once

#include "tools/bench/figures/figures.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvana::figures {

/// What a figure must be, in words and as a test.
struct Goal {
    std::string text;
    std::function<bool(double)> holds;
};

/// "<= BOUND UNIT"; the unit is written as it follows the number, with its space or without.
Goal atMost(double bound, std::string_view unit = {});
/// ">= BOUND UNIT".
Goal atLeast(double bound, std::string_view unit = {});

/// A line of the table.
struct Row {
    std::string what;
    std::string measured;
    std::string goal;
    /// None when it was not measured.
    std::optional<bool> met;

    /// A figure that was not measured is NaN, and so is every sum of it.
    Row(std::string what, double figure, std::string measured, const Goal& goal);
};

std::vector<Row> rows(const Figures& figures);

/// The rows, in Markdown or in columns.
std::string table(const std::vector<Row>& rows, bool markdown);

/// What goes under the table: the load of the machine, the renderer, and where the longest frames were.
std::string notes(const Figures& figures);

} // namespace korvana::figures

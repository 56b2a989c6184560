#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvana::figures {

/// A program built beside this one.
std::filesystem::path sibling(std::string_view program);

/// What a program printed, its output and errors together, how it ended, and how long it took.
struct Finished {
    std::string output;
    int status = 0;
    double seconds = 0;
};

/// Runs a program to its end; the first word is its path. An `input` goes in as its standard input, through a file, so
/// that the child's start is timed as well.
Finished runToEnd(std::vector<std::string> command, const std::string& input = {});

/// Runs a program that must succeed, and says how it failed when it does not. A benchmark that measured and found its
/// goal missed ends with `missed`, and still gives its figure.
Finished runProgram(std::vector<std::string> command, const std::string& input = {}, std::optional<int> missed = {});

} // namespace korvana::figures

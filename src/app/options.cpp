/*
 * Turns a command line into Options and runs a program with them, and turns Options back into
 * arguments for another program. The parser writes through references into Options and into the
 * program's own flags and numbers, so these must outlive the parse and are settled only after it.
 * Wrong usage ends with status 2 and other exceptions with EXIT_FAILURE, each after one line on
 * stderr.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace korvana::app {
namespace {

runtime::PixelSize parseSize(std::string_view text) {
    static constexpr int smallest = 120;
    static constexpr int largest = 8192;
    const auto side = [text](std::string_view digits) {
        int value = 0;
        const char* const end = digits.data() + digits.size();
        // from_chars stops at the first character that is no digit, so "720p" leaves its pointer
        // short of the end. Empty or overflowing text leaves the value at 0, which the lower bound
        // refuses.
        if (std::from_chars(digits.data(), end, value).ptr != end || value < smallest || value > largest)
            throw CLI::ValidationError(
                "--size", fmt::format("\"{}\" is not WIDTHxHEIGHT with both from {} to {}", text, smallest, largest));
        return value;
    };
    const std::size_t cross = text.find('x');
    // "1280x720" splits into 1280 and 720. Without an x the height is empty and refused; npos + 1
    // would wrap to 0, and "800" would pass as 800x800.
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

void addGameOptions(CLI::App& line, Options& options) {
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "The screen's size in pixels (default 1280x720)")
        ->type_name("WxH");
    line.add_option_function<std::string>(
            "--platform",
            [&](const std::string& name) {
                // The check below admits just two names, so what is not "ios" is "android".
                options.platform = name == "ios" ? runtime::Platform::IOS : runtime::Platform::Android;
            },
            "Whose rules to follow (default android)")
        ->check(CLI::IsMember({"android", "ios"}))
        ->type_name("");
    line.add_option("--data", options.data, "Where the player's files are kept")->type_name("DIR");
    line.add_option("--settings", options.settings, "The deployment's keys and addresses, as JSON")->type_name("FILE");
    line.set_version_flag("--version", "Korvana Rovuv " KORVANA_VERSION);
}

} // namespace

std::filesystem::path defaultDataFolder() {
    const auto folderIn = [](const char* variable) {
        const char* const value = std::getenv(variable);
        // An unset variable becomes an empty path, since a path cannot be made from null.
        return std::filesystem::path(value ? value : "");
    };
    // A relative or unset XDG_DATA_HOME is passed over in favour of HOME.
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute())
        return data / "korvana-rovuv";
    if (const auto home = folderIn("HOME"); !home.empty())
        return home / ".local/share/korvana-rovuv";
    throw std::runtime_error("There is no home folder for the player's files: name a folder with --data.");
}

std::vector<std::string> commandLine(const Options& options) {
    std::vector<std::string> arguments{"--size", fmt::format("{}x{}", options.size.width, options.size.height),
                                       "--platform", options.platform == runtime::Platform::IOS ? "ios" : "android"};
    // An empty path is left out, so that the other program falls back on its own default.
    for (const auto& [name, path] : {std::pair{"--data", &options.data}, {"--settings", &options.settings}})
        if (!path->empty())
            arguments.insert(arguments.end(), {name, path->string()});
    return arguments;
}

int runProgram(const Program& program, int argc, char** argv) {
    constexpr int wrongUsage = 2;
    CLI::App line(program.description, program.name);
    line.footer(program.footer);
    try {
        Options options;
        addGameOptions(line, options);
        for (const Program::Flag& flag : program.flags)
            line.add_flag(flag.name, flag.value, flag.help);
        for (const Program::Number& number : program.numbers)
            line.add_option(number.name, number.value, number.help)->type_name("N");
        line.parse(argc, argv);
        // Runs inside the try, so that an exception from the game itself also ends as one line and
        // a status.
        return program.run(std::move(options));
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success derives from CLI::ParseError, so it must be caught first, or --help would
        // count as wrong usage.
        return line.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.name, error.what());
        return wrongUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace korvana::app

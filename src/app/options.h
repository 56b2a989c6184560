#pragma once

#include "platform/runtime/runtime.h"
#include "platform/runtime/window.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace korvana::app {

/// How one run of the game is set up.
struct Options {
    runtime::PixelSize size{1280, 720};
    runtime::Platform platform = runtime::Platform::Android;
    bool fullscreen = false;
    /// Empty for the default, which is the program's own choice.
    std::filesystem::path data;
    /// The deployment's settings. Without them the game runs its own service.
    std::filesystem::path settings;
    /// Holds the application's folder, "app", and the content host's, "host".
    std::filesystem::path baked = (runtime::executableFolder() / "../baked").lexically_normal();
};

/// The game's folder in the user's data folder.
std::filesystem::path defaultDataFolder();

/// A program that runs the game, as its command line presents it.
struct Program {
    struct Flag {
        std::string name;
        bool& value;
        std::string help;
    };

    /// A whole number, whose present value is its default.
    struct Number {
        std::string name;
        unsigned& value;
        std::string help;
    };

    std::string name;
    std::string description;
    /// What --help says after the options.
    std::string footer;
    std::vector<Flag> flags;
    std::vector<Number> numbers;
    /// Gives the exit status.
    std::function<int(Options)> run;
};

/// The arguments by which another program that runs the game gets the same options, but the window's own.
std::vector<std::string> commandLine(const Options& options);

/// Reads the command line and runs the program. A wrong option or an exception ends it with one line and a status
/// that is not 0.
int runProgram(const Program& program, int argc, char** argv);

} // namespace korvana::app

/*
 * Hands the command line to runProgram, which calls back with the parsed options to play in a
 * window.
 */
#include "app/application.h"

int main(int argc, char** argv) {
    using namespace korvana::app;
    bool fullscreen = false;
    // The flag is captured by reference, since the parser sets it only after this lambda is made.
    const auto play = [&fullscreen](Options options) {
        options.fullscreen = fullscreen;
        playInWindow(options, [](const std::string& problem) {
            korvana::runtime::showStartUpProblem("Korvana Rovuv", problem);
        });
        return 0;
    };
    return runProgram({.name = "korvana-rovuv",
                       .description = "Korvana Rovuv: nine slot machines, played for fun.",
                       .flags = {{"--fullscreen", fullscreen, "Cover the whole desktop"}},
                       .run = play},
                      argc, argv);
}

#include "app/application.h"

int main(int argc, char** argv) {
    using namespace korvana::app;
    bool fullscreen = false;
    const auto play = [&fullscreen](Options options) {
        options.fullscreen = fullscreen;
        if (options.data.empty())
            options.data = defaultDataFolder();
        try {
            Application(options, Application::Mode::Window).run();
        } catch (const DataFolderInUse& error) {
            // Said in a window as well, since a game started from a desktop has nobody to read its errors.
            korvana::runtime::showStartUpProblem("Korvana Rovuv", error.what());
            throw;
        }
        return 0;
    };
    return runProgram({.name = "korvana-rovuv",
                       .description = "Korvana Rovuv: nine slot machines, played for fun.",
                       .flags = {{"--fullscreen", fullscreen, "Cover the whole desktop"}},
                       .run = play},
                      argc, argv);
}

#include "tools/bench/figures/measurement.h"
#include "tools/bench/figures/measurements.h"

#include "app/application.h"
#include "app/main_entry.h"
#include "app/modules.h"
#include "platform/display/engine.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/temporary_folder.h"
#include "tools/drive/driver.h"

#include <algorithm>

namespace korvana::figures {

void measureEmptyWindow() {
    const runtime::TemporaryFolder data;
    runtime::Runtime runtime({.dataFolder = data.path(), .virtualClock = true});
    runtime::Window window({.size = {1280, 720}, .offscreen = true});
    display::Engine engine(window.frameSize());
    for (int frame = 0; frame < 3; ++frame) {
        engine.draw(window);
        finishDrawing();
        window.present();
    }
    report("empty-bytes", residentBytes());
}

void measureTrips(int trips) {
    drive::Driver game(wideOptions());
    game.seed(measuredSeed);
    runtime::Runtime& runtime = game.runtime();
    display::Engine& engine = game.application().main().engine();
    runtime::Window& window = game.application().window();
    const auto look = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            runtime.step();
            engine.draw(window);
            window.present();
        }
        finishDrawing();
    };
    std::vector<int> machines;
    for (const auto& [gameId, module] : app::machineModules())
        machines.push_back(gameId);
    game.openLobby();
    look();
    report("lobby-bytes", residentBytes());
    double most = 0;
    double settled = 0;
    const int warmUp = 2 * static_cast<int>(machines.size());
    for (int trip = 0; trip < warmUp + trips; ++trip) {
        game.open(machines[static_cast<std::size_t>(trip) % machines.size()]);
        look();
        game.play(1);
        most = std::max(most, residentBytes());
        game.openLobby();
        look();
        // The driver's record of every event is its own memory, not the game's. Clearing it also frees its buffer:
        // kept, that buffer can land on top of the heap during a busy trip and hold all that the game frees below it.
        game.trace().clear();
        most = std::max(most, residentBytes());
        if (trip + 1 == warmUp)
            settled = residentBytes();
    }
    report("game-bytes", most);
    report("growth-bytes", residentBytes() - settled);
    report("trips", trips);
}

} // namespace korvana::figures

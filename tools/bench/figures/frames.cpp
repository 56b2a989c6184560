#include "tools/bench/figures/measurement.h"
#include "tools/bench/figures/measurements.h"
#include "tools/bench/figures/spins.h"

#include "app/application.h"
#include "app/main_entry.h"
#include "games/catalog/catalog.h"
#include "platform/display/engine.h"
#include "platform/display/image.h"
#include "platform/display/render/painter.h"
#include "platform/display/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "tools/drive/driver.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace korvana::figures {
namespace {

/// Three full-screen images, each half transparent over the one below.
struct BlendedLayers {
    display::Stage stage{1280, 720};
    display::Renderer renderer;
    display::DrawList list;

    BlendedLayers() {
        for (const display::Color color : {0xD04020, 0x2080D0, 0x40C060})
            stage.add<display::Image>(display::Texture(display::Bitmap::filled(1280, 720, color, 0.5)));
    }

    void draw(runtime::PixelSize surface) {
        list.clear();
        display::Painter(list, {0, 0, static_cast<double>(surface.width), static_cast<double>(surface.height)},
                         {stage.stageWidth, stage.stageHeight})
            .paint(stage);
        list.finish();
        renderer.draw(list, surface);
        finishDrawing();
    }
};

} // namespace

void measureFrames() {
    drive::Driver game(wideOptions());
    game.seed(measuredSeed);
    const int gameId = games::findMachine(measuredMachine)->gameId;
    game.open(gameId);
    app::Application& application = game.application();
    display::Engine& engine = application.main().engine();
    runtime::Window& window = application.window();
    runtime::Runtime& runtime = game.runtime();
    reportText("renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    BlendedLayers layers;
    display::DrawList list;
    std::vector<double> work;
    std::vector<double> wholeFrames;
    std::vector<double> layerFrames;
    int drawCalls = 0;
    int frames = 0;

    // As in the game's own loop, a frame answers only the work that is ready; nothing waits for a worker.
    runtime.setWaitsForWork(false);
    const Frame frame = [&](const std::function<void()>& act) {
        const auto start = Clock::now();
        act();
        const double update = secondsSince(start);
        const auto batching = Clock::now();
        const display::Stage& stage = engine.stage();
        list.clear();
        display::Painter painter(list, stage.viewport, {stage.stageWidth, stage.stageHeight});
        painter.paint(engine.stage());
        painter.paint(engine.nativeOverlay());
        list.finish();
        work.push_back(update + secondsSince(batching));

        // Drawing is slow on a software renderer, and a third of the frames show all that it does. The others do the
        // GPU's part of the frame that comes before drawing, as the loop does.
        if (frames++ % 3 != 0)
            return engine.tendTextures();
        const auto drawing = Clock::now();
        engine.draw(window);
        finishDrawing();
        window.present();
        const double drawn = secondsSince(drawing);
        drawCalls = std::max(drawCalls, engine.drawCalls());

        // Taken in turn with the machine's frames, so that both see the same noise.
        const auto layered = Clock::now();
        layers.draw(window.surfaceSize());
        layerFrames.push_back(secondsSince(layered));
        wholeFrames.push_back(update + drawn);
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        frame([&] { runtime.step(); });
    work.clear();
    wholeFrames.clear();
    layerFrames.clear();

    const PlannedSpins spins = planSpins(measuredMachine);
    for (const games::Stops* stops :
         {&spins.noWin, &spins.lineWin, &spins.bigWin, &spins.noWin, &spins.megaWin, &spins.noWin, &spins.freeSpins,
          &spins.lineWin, &spins.noWin, &spins.bigWin, &spins.noWin, &spins.megaWin})
        playSpin(game, frame, *stops);
    report("frames", frames);
    report("work-p99-ms", percentile(work, 0.99) * 1e3);
    report("work-max-ms", percentile(work, 1) * 1e3);
    report("draw-calls", drawCalls);
    report("frame-median-ms", percentile(wholeFrames, 0.5) * 1e3);
    report("layers-median-ms", percentile(layerFrames, 0.5) * 1e3);
}

} // namespace korvana::figures

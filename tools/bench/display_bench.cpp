#include "app/application.h"
#include "app/main_entry.h"
#include "platform/display/engine.h"
#include "platform/display/image.h"
#include "platform/display/render/painter.h"
#include "platform/display/tween.h"
#include "tests/support/runtime/test_runtime.h"
#include "tools/drive/driver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

// Counts what the game's thread takes from the heap through `new`.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* const memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace korvana::display {
namespace {

/// A thousand images from one atlas, each on an endless tween.
struct Swarm {
    runtime::Window window{{.offscreen = true}};
    test::TestRuntime runtime;
    Engine engine{window.frameSize()};

    Swarm() {
        const Texture atlas(Bitmap::filled(256, 32, 0xFFC72E, 0.8));
        std::minstd_rand random;
        const auto upTo = [&](double most) { return std::uniform_real_distribution(0.0, most)(random); };
        for (int index = 0; index < 1000; ++index) {
            const Texture part(atlas, "coin", {index % 8 * 32.0, 0, 32, 32});
            auto& image = engine.stage().addAt<Image>(upTo(1280), upTo(720), part);
            tween(image, 1 + upTo(2)).to(image.x, upTo(1280)).to(image.y, upTo(720)).repeat(Tween::forever).reverse();
        }
    }
};

template <class Frame>
void measure(benchmark::State& state, Frame frame) {
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        frame();
    std::size_t taken = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::size_t before = allocations;
        frame();
        taken += allocations - before;
    }
    state.counters["allocations"] = {static_cast<double>(taken), benchmark::Counter::kAvgIterations};
}

/// The game's own share of a frame: the clock, the walk of the tree and the batching.
void thousandImagesPrepared(benchmark::State& state) {
    Swarm swarm;
    DrawList list;
    measure(state, [&] {
        swarm.runtime.step();
        list.clear();
        Painter(list, swarm.engine.stage().viewport, {1280, 720}).paint(swarm.engine.stage());
        benchmark::DoNotOptimize(list.finish());
    });
}

/// The same with the driver's work.
void thousandImagesDrawn(benchmark::State& state) {
    Swarm swarm;
    measure(state, [&] {
        swarm.runtime.step();
        swarm.engine.draw(swarm.window);
        swarm.window.present();
    });
    state.counters["drawCalls"] = swarm.engine.drawCalls();
}

/// The frames of the real game while the reels of the pirates' machine turn. Needs the baked content.
void machineFrame(benchmark::State& state, bool drawn) {
    constexpr int pirates = 4;
    drive::Driver game;
    game.open(pirates);
    Engine& engine = game.application().main().engine();
    runtime::Window& window = game.application().window();
    DrawList list;
    int drawCalls = 0;
    game.tap("SpinButton");
    measure(state, [&] {
        game.runtime().step();
        const Stage& stage = engine.stage();
        if (drawn) {
            engine.capture(window); // Reading back waits for the driver's threads.
        } else {
            list.clear();
            Painter(list, stage.viewport, {stage.stageWidth, stage.stageHeight}).paint(engine.stage());
            list.finish();
        }
        drawCalls = std::max(drawCalls, drawn ? engine.drawCalls() : static_cast<int>(list.batches().size()));
    });
    state.counters["drawCalls"] = drawCalls;
}

// As many frames as pass before the first reel stops.
BENCHMARK_CAPTURE(machineFrame, prepared, false)->Unit(benchmark::kMicrosecond)->Iterations(80);
BENCHMARK_CAPTURE(machineFrame, readBack, true)->Unit(benchmark::kMicrosecond)->Iterations(80)->UseRealTime();
BENCHMARK(thousandImagesPrepared)->Unit(benchmark::kMicrosecond);
BENCHMARK(thousandImagesDrawn)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace korvana::display

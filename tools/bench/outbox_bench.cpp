#include "platform/backend/outbox.h"
#include "platform/runtime/files.h"
#include "tests/support/runtime/test_runtime.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace korvana {
namespace {

/// A connection to a port where nobody answers: what a save costs the game's thread is the same.
backend::PlayerConnection nowhere() {
    return {{"http://127.0.0.1:9", "bench"}, {.userId = "kvbench000000"}};
}

/// A paid spin's two saves, its stake and its experience, as the game's thread keeps them.
void keepASpin(benchmark::State& state) {
    test::TestRuntime runtime;
    backend::Outbox outbox;
    const backend::PlayerConnection connection = nowhere();
    for (auto _ : state) {
        outbox.keep(connection, {.add = {{"balance", -20}}});
        outbox.keep(connection, {.add = {{"xp", 20}}});
    }
}
BENCHMARK(keepASpin)->Unit(benchmark::kMicrosecond);

/// Opening a store that keeps so many saves, as a start does.
void openWithKept(benchmark::State& state) {
    test::TestRuntime runtime;
    {
        backend::Outbox outbox;
        const backend::PlayerConnection connection = nowhere();
        for (int save = 0; save < state.range(0); ++save)
            outbox.keep(connection, {.add = {{"balance", 1}}});
    }
    for (auto _ : state) {
        backend::Outbox outbox;
        benchmark::DoNotOptimize(outbox.unanswered("kvbench000000"));
    }
}
BENCHMARK(openWithKept)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvana

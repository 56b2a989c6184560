#include "tests/support/engine/test_engine.h"

#include <benchmark/benchmark.h>

#include <random>

namespace korvana::games {
namespace {

/// A spin on all lines through the real commands: the stake, the draw, the evaluation, the credit, and the win sequence
/// up to its first wait. The budget is 50 microseconds, 0.3 % of a frame.
void spin(benchmark::State& state, const std::string& machine, MachineRules rules) {
    constexpr int spinsPerBatch = 1000;
    test::TestEngine engine(rules, test::readContent("games/" + machine + "/gamedata.json"));
    std::mt19937 random;

    while (state.KeepRunningBatch(spinsPerBatch)) {
        for (int count = 0; count < spinsPerBatch; ++count) {
            for (const Strip& strip : engine.get<ReelModel>().orderTable())
                engine.draws.push_back(static_cast<int>(random() % strip.size()));
            engine.get<ScatterModel>().resetState();
            engine.send(SpinEventType::REQUEST);
            engine.send(SpinEventType::REQUEST_STOP);
        }

        // The delays of the abandoned sequences would pile up on a clock that never moves.
        state.PauseTiming();
        engine.send(GameEventType::CLEAR_SPIN_RESULTS_REQ);
        engine.runtime.advance(5);
        engine.ledger.clear();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(spin, farm, "farm", {.bonusGame = true})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(spin, marine, "marine", {.xWild = true})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvana::games

#pragma once

#include "platform/runtime/internal/clocks.h"
#include "platform/runtime/internal/connections.h"
#include "platform/runtime/internal/mixer.h"
#include "platform/runtime/internal/storage.h"
#include "platform/runtime/internal/workers.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/secure_random.h"

#include <random>

namespace korvana::runtime {

/// All that a Runtime holds.
struct Runtime::State {
    explicit State(RuntimeOptions given)
        : options(std::move(given)), storage(options.applicationFolder, options.dataFolder) {}

    const RuntimeOptions options;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    const std::chrono::system_clock::time_point wallStart = std::chrono::system_clock::now();
    /// For the spread of waits: the same series in every run under the virtual clock, so that a run repeats.
    std::minstd_rand spread{options.virtualClock ? 1U : static_cast<std::uint32_t>(SecureRandom()())};
    std::int64_t steps = 0;
    bool active = true;
    bool executeInBackground = false;
    bool waitsForWork = true;
    std::vector<std::function<void()>> whenActive;

    Storage storage;
    Connections connections;
    Mixer mixer;
    std::vector<std::shared_ptr<Voice>> voices;
    FrameClock frameClock;
    Timers timers;
    Workers workers;
};

/// The state of the Runtime that lives. Throws std::logic_error when there is none.
Runtime::State& state();

void stopAllVoices();

} // namespace korvana::runtime

#pragma once

#include "core/utilities/random.h"

#include <deque>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace korvana::drive {

/// Stands in for the shell's random source. It answers a spin with queued stops, and all else at random.
class RiggedRandom final : public core::SystemRNG {
public:
    void queueSpin(std::vector<int> stops) { spins_.push_back(std::move(stops)); }
    /// Makes the whole numbers that are not queued the same in every run.
    void seed(unsigned value) { seeded_.emplace(value); }

    /// Is told of every event, and so knows when a spin is drawing its stops.
    void follow(std::string_view eventType);

    /// Throws for a queued stop that its reel does not have.
    int getRandomInt(int min, int max, bool maxInclusive) override;

private:
    std::deque<std::vector<int>> spins_;
    std::deque<int> drawing_;
    std::optional<std::mt19937> seeded_;
};

} // namespace korvana::drive

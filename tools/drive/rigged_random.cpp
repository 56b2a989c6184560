/*
 * Answers a spin's draws from the queue: `follow` loads one queued spin when the request event
 * comes, and `getRandomInt` hands out its stops one by one. Other draws come from the seeded
 * generator or, without a seed, from the base class.
 */
#include "tools/drive/rigged_random.h"

#include <fmt/core.h>

#include <stdexcept>

namespace korvana::drive {

void RiggedRandom::follow(std::string_view eventType) {
    if (eventType == "SpinEvent.RANDOM_NUMBER_REQUEST" && !spins_.empty()) {
        drawing_.assign(spins_.front().begin(), spins_.front().end());
        spins_.pop_front();
    } else if (eventType == "SpinEvent.RANDOM_NUMBERS_DONE") {
        // Stops left over must not answer draws made after the spin.
        drawing_.clear();
    }
}

int RiggedRandom::getRandomInt(int min, int max, bool maxInclusive) {
    const int last = maxInclusive ? max : max - 1;
    // The distribution needs `min <= last`; an empty range is left to the base class.
    if (drawing_.empty() && seeded_ && min <= last)
        return std::uniform_int_distribution(min, last)(*seeded_);
    if (drawing_.empty())
        return SystemRNG::getRandomInt(min, max, maxInclusive);
    const int stop = drawing_.front();
    drawing_.pop_front();
    if (stop < min || stop > last)
        throw std::out_of_range(fmt::format("the queued stop {} is not on its reel ({} to {})", stop, min, last));
    return stop;
}

} // namespace korvana::drive

/*
 * Draws integers and fractions from libsodium, which the constructor initialises before either
 * draw can run.
 */
#include "core/utilities/random.h"

#include <sodium.h>

#include <cstdint>
#include <stdexcept>

namespace korvana::core {

SystemRNG::SystemRNG() {
    if (sodium_init() < 0)
        throw std::runtime_error("The system's random source is not available");
}

int SystemRNG::getRandomInt(int min, int max, bool maxInclusive) {
    // Counted in 64 bits, since INT_MIN to INT_MAX inclusive spans 2^32 values. Equal bounds
    // without `maxInclusive` give `min`.
    const std::int64_t width = std::int64_t{max} - min + (maxInclusive ? 1 : 0);
    if (width <= 0)
        return min;
    // Only a width of 2^32 exceeds the 32-bit bound of `randombytes_uniform`; a plain 32-bit draw
    // covers it exactly.
    const bool wholeRange = width > std::numeric_limits<std::uint32_t>::max();
    const std::int64_t draw =
        wholeRange ? randombytes_random() : randombytes_uniform(static_cast<std::uint32_t>(width));
    return static_cast<int>(min + draw);
}

double SystemRNG::getRandomNumber(double min, double max) {
    std::uint64_t bits = 0;
    randombytes_buf(&bits, sizeof bits);
    const double unit = static_cast<double>(bits >> 11) * 0x1p-53; // The 53 bits that a double holds exactly.
    return unit * (max - min) + min;
}

} // namespace korvana::core

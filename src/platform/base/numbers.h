#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace korvana {

/// Turns a real into a 32-bit integer: toward zero, wrapping, and 0 for NaN and the infinities.
inline std::int32_t toInt32(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, 4294967296.0)));
}

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace korvana

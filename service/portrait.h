#pragma once

#include <cstdint>
#include <string>

namespace korvana::service {

/// How a test account looks. Colours are 0xRRGGBB.
struct Portrait {
    enum class Hair { Short, Long, Bun };

    Hair style;
    std::uint32_t hair;
    std::uint32_t skin;
    std::uint32_t shirt;
    std::uint32_t backdrop;
};

/// The bytes of a PNG file that the portrait fills.
std::string drawPortrait(const Portrait& portrait, int width, int height);

} // namespace korvana::service

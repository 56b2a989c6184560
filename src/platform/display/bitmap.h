#pragma once

#include "platform/display/geometry.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace korvana::display {

/// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), colours multiplied by alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap filled(int width, int height, Color color, double alpha = 1);
    /// Decodes a PNG or JPEG file's bytes, on any thread. Throws std::runtime_error.
    static Bitmap decode(std::string_view bytes);

    Color colorAt(int x, int y) const;
    /// Throws std::runtime_error.
    void savePng(const std::filesystem::path& file) const;
};

} // namespace korvana::display

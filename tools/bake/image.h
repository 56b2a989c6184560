#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _cairo_surface;

namespace korvana::bake {

struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels with straight alpha, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows) {}

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

/// The smallest box around everything that shows, with one clear pixel around it where there is room, so that a
/// trimmed image fades out under filtering just as the whole one does. Empty when nothing shows.
Box visibleBox(const Image& image);

/// The pixels of a cairo image surface.
Image imageOf(_cairo_surface* surface);
Image decodePng(const std::string& bytes);
std::string encodePng(const Image& image);
/// At a quality from 1 to 100.
std::string encodeJpeg(const Image& image, int quality = 93);

} // namespace korvana::bake

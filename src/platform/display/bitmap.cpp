/*
 * Turns picture files into premultiplied RGBA bytes and back through SDL_image. Pixels are packed
 * without gaps between rows, so the pixel at (x, y) starts at byte (y * width + x) * 4, and a
 * failed SDL call becomes an exception.
 */
#include "platform/display/bitmap.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace korvana::display {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface. It has to wrap the call directly, since SDL_GetError tells of
// the latest error on this thread.
Surface checked(SDL_Surface* surface) {
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    return {surface, &SDL_FreeSurface};
}

/// The library would otherwise start its codecs on first use, which is not safe from several threads at once.
void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Adding 127 rounds to the nearest value: 255 at alpha 128 gives 32767 / 255 = 128, and alpha 255
// gives the value unchanged, which is why premultiply can skip opaque pixels.
std::uint8_t multiplied(unsigned value, unsigned alpha) {
    return static_cast<std::uint8_t>((value * alpha + 127) / 255);
}

void premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        if (const unsigned alpha = pixels[at + 3]; alpha != 255) {
            for (std::size_t channel = at; channel < at + 3; ++channel)
                pixels[channel] = multiplied(pixels[channel], alpha);
        }
    }
}

} // namespace

// `alpha` must lie from 0 to 1. Red 0xFF0000 at 0.5 has opacity 128 and is stored as 128, 0, 0,
// 128.
Bitmap Bitmap::filled(int width, int height, Color color, double alpha) {
    const auto opacity = static_cast<std::uint8_t>(alpha * 255 + 0.5);
    const std::uint8_t pixel[] = {multiplied(color >> 16 & 0xFF, opacity), multiplied(color >> 8 & 0xFF, opacity),
                                  multiplied(color & 0xFF, opacity), opacity};
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t at = 0; at < bitmap.pixels.size(); ++at)
        bitmap.pixels[at] = pixel[at % 4];
    return bitmap;
}

Bitmap Bitmap::decode(std::string_view bytes) {
    // Checks the leading bytes first, so that other formats SDL_image may know are refused, and
    // empty input too.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8"))
        throw std::runtime_error("neither a PNG nor a JPEG picture");
    startCodecs();
    // The final 1 has SDL_image close the stream, even on failure. The stream only borrows
    // `bytes`.
    Surface surface = checked(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));

    Bitmap bitmap{surface->w, surface->h, {}};
    bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // Copied row by row because a surface's pitch may be greater than width * 4.
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch)
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width * 4);
    premultiply(bitmap.pixels);
    return bitmap;
}

// Gives the stored colour, still multiplied by alpha, and leaves alpha out. The point must lie
// within the picture.
Color Bitmap::colorAt(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return Color{pixels.at(at)} << 16 | Color{pixels.at(at + 1)} << 8 | pixels.at(at + 2);
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    startCodecs();
    // The surface borrows `pixels` without copying or freeing them; saving only reads them, hence
    // the const_cast.
    const Surface surface = checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width,
                                                                       height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace korvana::display

/*
 * Builds the immutable cuts behind texture handles, either from a bitmap that gets its own page or
 * from a part of another texture. Parts share the page of their atlas and keep it alive.
 */
#include "platform/display/texture.h"

#include "platform/display/render/texture_page.h"

namespace korvana::display {
namespace {

bool isOpaque(const Bitmap& bitmap) {
    // Looks at the fourth byte of every pixel, its alpha; one value below 255 is enough to say no.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) {
        if (bitmap.pixels[alpha] != 255)
            return false;
    }
    return true;
}

} // namespace

Texture::Texture(Bitmap bitmap, double scale, std::string name)
    : Texture(std::move(bitmap), {}, scale, std::move(name)) {}

Texture::Texture(Bitmap bitmap, std::string file, double scale, std::string name) {
    const Rect region{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    const Point size{region.width / scale, region.height / scale};
    // Has to come before the pixels are moved into the page.
    const bool opaque = isOpaque(bitmap);
    auto page = std::make_shared<TexturePage>(bitmap.width, bitmap.height, name);
    if (!file.empty() && file.size() < bitmap.pixels.size())
        page->writeFile(std::move(file));
    else
        page->write(0, 0, std::move(bitmap));
    cut_ = std::make_shared<Cut>(
        Cut{std::move(name), std::move(page), region, {0, 0, size.x, size.y}, size, scale, opaque});
}

Texture::Texture(const Texture& atlas, std::string name, Rect region, std::optional<Rect> frame) {
    if (!atlas)
        return;
    Cut cut = *atlas.cut_;
    const Rect whole = frame.value_or(Rect{0, 0, region.width, region.height});
    const double unit = 1 / cut.scale;
    cut.name = std::move(name);
    // Added to the atlas's own region, so a part can itself be cut further.
    cut.region = {cut.region.x + region.x, cut.region.y + region.y, region.width, region.height};
    // At scale 2, a part of 30 by 20 with the frame {-4, -6, 40, 40} is drawn at (2, 3) as 15 by
    // 10, within a size of 20 by 20.
    cut.drawn = {-whole.x * unit, -whole.y * unit, region.width * unit, region.height * unit};
    cut.size = {whole.width * unit, whole.height * unit};
    cut_ = std::make_shared<Cut>(std::move(cut));
}

} // namespace korvana::display

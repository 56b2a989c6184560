#pragma once

#include "platform/display/bitmap.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace korvana::display {

/// One GPU texture. What is written to it waits in memory until it is first drawn, and is dropped then: pixels, or the
/// bytes of a picture's file, which are decoded only then, so that a picture that is never drawn costs its file alone.
class TexturePage {
public:
    struct Patch {
        int x;
        int y;
        Bitmap bitmap;
        /// A PNG or JPEG file, in place of the bitmap.
        std::string encoded;
    };

    /// A page whose content is undefined wherever nothing is written. The name is the picture's, for diagnostics.
    TexturePage(int pageWidth, int pageHeight, std::string pageName = {})
        : width(pageWidth), height(pageHeight), name(std::move(pageName)) {}
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage() {
        if (const auto list = unused_.lock())
            list->push_back(id_);
    }

    const int width;
    const int height;
    const std::string name;

    void write(int x, int y, Bitmap bitmap) { pending_.push_back({x, y, std::move(bitmap), {}}); }
    /// The bytes of a PNG or JPEG file that decodes without fault.
    void writeEncoded(int x, int y, std::string bytes) { pending_.push_back({x, y, {}, std::move(bytes)}); }
    /// Whether something written waits as a file, to be decoded when the page is first drawn.
    bool holdsFile() const {
        return std::ranges::any_of(pending_, [](const Patch& patch) { return !patch.encoded.empty(); });
    }

private:
    friend class Renderer;

    std::vector<Patch> pending_;
    unsigned id_ = 0;
    bool smooth_ = true;
    /// The textures that the renderer which holds this one is to delete. Expired when there is no such renderer.
    std::weak_ptr<std::vector<unsigned>> unused_;
};

} // namespace korvana::display

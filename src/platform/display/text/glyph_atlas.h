#pragma once

#include "platform/display/render/texture_page.h"

#include <compare>
#include <map>

namespace korvana::display {

/// The rasterised glyphs of all outline fonts, in white, on shared pages so that all text batches.
class GlyphAtlas {
public:
    /// Lengths are in quarters of a pixel.
    struct Key {
        const void* font;
        std::uint32_t glyph;
        int size;
        int outline;
        int blur;
        int shift; ///< To the right of the pen's pixel.

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        TexturePage* page = nullptr; ///< Null for a glyph without ink.
        Rect region;
        Point offset; ///< From the pen to the region's top-left corner.
    };

    const Entry* find(const Key& key) const;
    const Entry& add(const Key& key, Bitmap bitmap, Point offset);

    /// Starts afresh when sizes that are no longer used have piled up. Not to be called while a frame is drawn.
    void trim();

private:
    std::map<Key, Entry> entries_;
    std::vector<std::unique_ptr<TexturePage>> pages_;
    // Pages fill in shelves from the top; this is the free place on the lowest one.
    int nextX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

} // namespace korvana::display

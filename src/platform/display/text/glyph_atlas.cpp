/*
 * Stores glyph bitmaps by key and packs them onto square pages, left to right in shelves as high
 * as their tallest bitmap. New bitmaps go to the last page only. Trimming drops entries and pages
 * together, since the entries point to the pages.
 */
#include "platform/display/text/glyph_atlas.h"

#include <utility>

namespace korvana::display {
namespace {

constexpr int pageSize = 1024;
constexpr std::size_t pagesKept = 6;

} // namespace

const GlyphAtlas::Entry* GlyphAtlas::find(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

const GlyphAtlas::Entry& GlyphAtlas::add(const Key& key, Bitmap bitmap, Point offset) {
    Entry& entry = entries_[key];
    // The entry is kept without a page, so a blank or oversized glyph is found next time and not
    // rasterised again.
    if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) > pageSize)
        return entry;
    // With 1000 pixels used, a bitmap 30 wide would end at 1030, so it opens a new shelf.
    if (nextX_ + bitmap.width > pageSize) {
        nextX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (pages_.empty() || shelfY_ + bitmap.height > pageSize) {
        pages_.push_back(std::make_unique<TexturePage>(pageSize, pageSize, "glyphs"));
        nextX_ = shelfY_ = shelfHeight_ = 0;
    }
    const int x = std::exchange(nextX_, nextX_ + bitmap.width);
    shelfHeight_ = std::max(shelfHeight_, bitmap.height);

    // The bitmap's outermost pixels are clear and lie outside the region, so that filtering never reaches a neighbour.
    entry = {pages_.back().get(), Rect::fromEdges(x, shelfY_, nextX_, shelfY_ + bitmap.height).inflated(-1),
             offset + Point{1, 1}};
    entry.page->write(x, shelfY_, std::move(bitmap));
    return entry;
}

void GlyphAtlas::trim() {
    if (pages_.size() > pagesKept)
        *this = {};
}

} // namespace korvana::display

/*
 * Packs images into texture pages and writes the XML that describes them, as a sprite atlas or as
 * a bitmap font. Packing loads each distinct file once, trims it to its visible box and places the
 * pieces tallest first on Skylines. Page sizes are known only when every piece has its place, so
 * pixels are copied last. Both writers then look pieces up by file to write their regions.
 */
#include "tools/bake/atlas.h"

#include "tools/bake/image.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace korvana::bake {
namespace {

/// Edge pixels are repeated this far around a sprite, so that filtering never reaches its neighbour.
constexpr int border = 1;

// The visible box is in the image's own coordinates, while x and y say where that box's corner
// lands on the page, inside the border.
struct Piece {
    Image image;
    Box visible;
    std::size_t page = 0;
    int x = 0, y = 0;

    int paddedWidth() const { return visible.width + 2 * border; }
    int paddedHeight() const { return visible.height + 2 * border; }
};

/// A page being filled from the top: the height used so far in each column of pixels.
class Skyline {
public:
    Skyline(int width, int height) : heights_(width), limit_(height) {}

    // Finds the lowest spot, and the leftmost among equals. With column heights 5, 5, 3, 3 and a
    // padded width of 2, x = 0 would rest at 5 and x = 2 at 3, so the piece goes to x = 2.
    bool place(Piece& piece) {
        const int width = piece.paddedWidth();
        int bestX = 0, bestY = limit_;
        for (int x = 0; x + width <= std::ssize(heights_); ++x) {
            // Starting one column further left on the same level is no worse, so only the first
            // column of a level is tried. This also fills the page from the left without leaving
            // unused columns in between.
            if (x > 0 && heights_[x] == heights_[x - 1])
                continue;
            const int y = *std::max_element(&heights_[x], &heights_[x] + width);
            if (y < bestY)
                std::tie(bestX, bestY) = std::pair(x, y);
        }
        // bestY is still the limit when no position was found, so this refuses that case too. A
        // refused piece is left unchanged and can be tried on another page.
        if (bestY + piece.paddedHeight() > limit_)
            return false;
        // The columns rise to the bottom of the piece, so any hollow beneath it is given up.
        std::fill_n(&heights_[bestX], width, bestY + piece.paddedHeight());
        piece.x = bestX + border;
        piece.y = bestY + border;
        return true;
    }

    Image blankPage() const {
        // Used columns have no gaps, so the first one with height 0 gives the width, and the page
        // is cut down to what it holds.
        const auto unused = std::ranges::find(heights_, 0);
        return {int(unused - heights_.begin()), std::ranges::max(heights_)};
    }

private:
    std::vector<int> heights_;
    int limit_;
};

/// Pages that hold each of some files once.
class Packing {
public:
    template <typename Items>
    Packing(const Items& items, int pageSize) {
        std::vector<Piece*> order;
        // The pointers stay valid while more files are added, because a std::map does not move its
        // elements.
        for (const auto& item : items)
            if (!pieces_.contains(item.file))
                order.push_back(&(pieces_[item.file] = load(item.file)));
        // The sort is stable, so pieces of equal height keep the order of the items and the same
        // input gives the same pages.
        std::ranges::stable_sort(order, std::greater(), &Piece::paddedHeight);

        std::vector<Skyline> skylines;
        for (Piece* piece : order) {
            // Earlier pages are tried first, so small pieces can still fill the room that tall
            // ones left.
            while (piece->page < skylines.size() && !skylines[piece->page].place(*piece))
                ++piece->page;
            // A new page grows beyond pageSize if the piece needs it, so placing it there cannot
            // fail.
            if (piece->page == skylines.size())
                skylines
                    .emplace_back(std::max(pageSize, piece->paddedWidth()), std::max(pageSize, piece->paddedHeight()))
                    .place(*piece);
        }
        for (const Skyline& skyline : skylines)
            pages.push_back(skyline.blankPage());
        for (const Piece* piece : order)
            copy(*piece, pages[piece->page]);
    }

    const Piece& pieceOf(const Path& file) const { return pieces_.at(file); }

    std::vector<Image> pages;

private:
    static Piece load(const Path& file) {
        Piece piece{decodePng(readFile(file))};
        piece.visible = visibleBox(piece.image);
        // An image with nothing visible keeps one pixel, so that its region is not empty.
        if (piece.visible.width == 0)
            piece.visible = {0, 0, 1, 1};
        return piece;
    }

    static void copy(const Piece& piece, Image& page) {
        const Box& from = piece.visible;
        // For a box 10 pixels wide, x runs from -1 to 10; column -1 repeats column 0 and column 10
        // repeats column 9.
        for (int y = -border; y < from.height + border; ++y)
            for (int x = -border; x < from.width + border; ++x)
                page.at(piece.x + x, piece.y + y) = piece.image.at(from.x + std::clamp(x, 0, from.width - 1),
                                                                   from.y + std::clamp(y, 0, from.height - 1));
    }

    std::map<Path, Piece> pieces_;
};

std::string regionOf(const Piece& piece) {
    return fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", piece.x, piece.y, piece.visible.width,
                       piece.visible.height);
}

std::string subTexture(const std::string& name, const Piece& piece) {
    std::string frame;
    // Only a trimmed sprite needs a frame. If a 100 by 80 image is visible from (7, 5), frameX is
    // -7 and frameY is -5, which restores the transparent margin when it is drawn.
    if (piece.visible.width != piece.image.width || piece.visible.height != piece.image.height)
        frame = fmt::format(R"( frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}")", -piece.visible.x,
                            -piece.visible.y, piece.image.width, piece.image.height);
    return fmt::format("  <SubTexture name=\"{}\" {}{}/>\n", name, regionOf(piece), frame);
}

} // namespace

void writeAtlas(const Path& folder, const std::string& name, const std::vector<Sprite>& sprites, int pageSize) {
    const Packing packing(sprites, pageSize);
    for (std::size_t page = 0; page < packing.pages.size(); ++page) {
        const std::string pageName = fmt::format("{}-{}", name, page);
        std::string xml = fmt::format("<TextureAtlas imagePath=\"{}.png\">\n", pageName);
        // The same file may serve several sprites, each of which gets its own entry with the same
        // region.
        for (const Sprite& sprite : sprites)
            if (const Piece& piece = packing.pieceOf(sprite.file); piece.page == page)
                xml += subTexture(sprite.name, piece);
        writeFile(folder / (pageName + ".xml"), xml + "</TextureAtlas>\n");
        writeFile(folder / (pageName + ".png"), encodePng(packing.pages[page]));
    }
}

void writeBitmapFont(const Path& folder, const std::string& name, FontMetrics metrics, const std::vector<Glyph>& glyphs,
                     int pageSize) {
    const Packing packing(glyphs, pageSize);
    // An empty list of glyphs makes no page and is refused here as well, so front() below has a
    // page to return.
    if (packing.pages.size() != 1)
        throw std::runtime_error("the characters do not fit on one page");
    const Image& page = packing.pages.front();
    std::string xml =
        fmt::format("<font>\n  <info face=\"{0}\" size=\"{1}\" smooth=\"1\"/>\n"
                    "  <common lineHeight=\"{2}\" base=\"{3}\" scaleW=\"{4}\" scaleH=\"{5}\" pages=\"1\"/>\n"
                    "  <pages><page id=\"0\" file=\"{0}.png\"/></pages>\n  <chars count=\"{6}\">\n",
                    name, metrics.size, metrics.lineHeight, metrics.baseline, page.width, page.height, glyphs.size());
    for (const Glyph& glyph : glyphs) {
        const Piece& piece = packing.pieceOf(glyph.file);
        // Trimming moves the ink, so its offset is added back: a left of 2 with 3 trimmed columns
        // gives an xoffset of 5. The advance is not affected.
        xml += fmt::format("    <char id=\"{}\" {} xoffset=\"{}\" yoffset=\"{}\" xadvance=\"{}\" page=\"0\"/>\n",
                           glyph.character, regionOf(piece), glyph.left + piece.visible.x, glyph.top + piece.visible.y,
                           glyph.advance);
    }
    writeFile(folder / (name + ".fnt"), xml + "  </chars>\n</font>\n");
    writeFile(folder / (name + ".png"), encodePng(page));
}

} // namespace korvana::bake

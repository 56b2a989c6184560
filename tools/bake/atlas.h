#pragma once

#include "tools/bake/cache.h"

#include <vector>

namespace korvana::bake {

/// A painted PNG file and the name that the game knows it by.
struct Sprite {
    std::string name;
    Path file;
};

/// Packs sprites, trimmed and with extruded edges, into NAME-0.png and NAME-0.xml, NAME-1.png and so on. Sprites that
/// share a file share their pixels.
void writeAtlas(const Path& folder, const std::string& name, const std::vector<Sprite>& sprites, int pageSize);

/// One character of a bitmap font. Measures are in pixels, from the pen at the top of the line.
struct Glyph {
    int character = 0;
    int left = 0, top = 0, advance = 0;
    Path file;
};

struct FontMetrics {
    int size = 0, lineHeight = 0, baseline = 0;
};

/// Writes NAME.png and NAME.fnt, in BMFont's XML form.
void writeBitmapFont(const Path& folder, const std::string& name, FontMetrics metrics, const std::vector<Glyph>& glyphs,
                     int pageSize);

} // namespace korvana::bake

#pragma once

#include "platform/display/text_field.h"
#include "platform/display/texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace korvana::display {

class GlyphAtlas;

/// A glyph on a line that has not been broken yet. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id;
    double x;
    double advance;
    bool isBlank;
};

/// A glyph with its pen on the baseline, in a text field's coordinates.
struct PlacedGlyph {
    std::uint32_t id;
    Point pen;
};

/// Turns text into glyphs and draws them.
class Font {
public:
    virtual ~Font() = default;

    double capHeight = 0.7; ///< In ems.
    double lineHeight = 1.2;
    double nativeSize = 12; ///< In units.

    /// Appends the glyphs of a UTF-8 text without line breaks, starting at x = 0.
    virtual void shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) = 0;
    virtual void paint(Painter& painter, std::span<const PlacedGlyph> glyphs, double size, const TextStyle& style) = 0;
};

/// A TrueType or OpenType font, rasterised into the atlas at the size at which it is seen. Throws std::runtime_error.
std::shared_ptr<Font> loadOutlineFont(std::string bytes, std::shared_ptr<GlyphAtlas> atlas);

/// A font whose glyphs are parts of a texture, described by BMFont XML. Throws std::runtime_error.
std::shared_ptr<Font> loadBitmapFont(std::string_view xml, const Texture& page);

/// Makes a bitmap font known to every text field, for as long as someone holds it.
void registerBitmapFont(const std::string& name, const std::shared_ptr<Font>& font);

/// Finds fonts by name while it lives; the display engine holds the one that there is.
class FontLibrary {
public:
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// A font that is missing is reported and replaced by the default one. Null without a library or that font.
    static std::shared_ptr<Font> find(const std::string& name);

    GlyphAtlas& atlas() { return *atlas_; }

private:
    std::shared_ptr<Font> outlineFont(const std::string& family);

    std::shared_ptr<GlyphAtlas> atlas_;
    std::map<std::string, std::shared_ptr<Font>> families_;
};

} // namespace korvana::display

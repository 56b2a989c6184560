/*
 * Reads a font whose letters are painted on a texture page, and lays out and draws text with it.
 * The constructor turns the XML into tables in page pixels, shaping looks characters up there and
 * gives positions in ems, and painting scales the page's regions to the wanted size. Painting
 * relies on ids that shaping gave out.
 */
#include "platform/display/render/painter.h"
#include "platform/display/text/font.h"

#include <hb.h>
#include <pugixml.hpp>

#include <cmath>
#include <stdexcept>

namespace korvana::display {
namespace {

class BitmapFont : public Font {
public:
    BitmapFont(std::string_view xml, Texture page) : page_(std::move(page)) {
        pugi::xml_document document;
        document.load_buffer(xml.data(), xml.size());
        const pugi::xml_node font = document.child("font");
        // The size may be negative in such files, and only its amount counts. A missing element or
        // attribute reads as 0, which is refused below, as every measure is divided by it.
        em_ = std::abs(font.child("info").attribute("size").as_double());
        if (em_ == 0)
            throw std::runtime_error("not a bitmap font in XML");
        nativeSize = em_ / page_.cut()->scale;
        lineHeight = font.child("common").attribute("lineHeight").as_double(em_) / em_;

        // Offsets in the file run down from the top of the line, while drawing starts at the
        // baseline: with a base of 50, an offset of 10 becomes -40.
        const double baseline = font.child("common").attribute("base").as_double(em_);
        for (const pugi::xml_node node : font.child("chars").children("char")) {
            const auto number = [&](const char* name) { return node.attribute(name).as_double(); };
            characters_[node.attribute("id").as_uint()] = {
                {number("x"), number("y"), number("width"), number("height")},
                {number("xoffset"), number("yoffset") - baseline, number("width"), number("height")},
                number("xadvance")};
        }
        for (const pugi::xml_node node : font.child("kernings").children("kerning")) {
            kerning_[{node.attribute("first").as_uint(), node.attribute("second").as_uint()}] =
                node.attribute("amount").as_double();
        }
        // Measured from the middle, because a painted outline reaches both above the letter and below the baseline.
        for (const char sample : {'0', 'H'}) {
            // With an em of 64, a letter drawn from -40 to 0 has its middle at -20, which gives
            // 0.625. H comes last, so it wins over the digit.
            if (const auto found = characters_.find(sample); found != characters_.end())
                capHeight = -2 * found->second.drawn.center().y / em_;
        }
    }

    void shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) override {
        // HarfBuzz only decodes the UTF-8 here. No shaping is run, so the codepoints stay
        // characters and do not become glyph numbers.
        hb_buffer_clear_contents(decoder_.get());
        hb_buffer_add_utf8(decoder_.get(), text.data(), static_cast<int>(text.size()), 0, -1);
        unsigned count = 0;
        const hb_glyph_info_t* const codes = hb_buffer_get_glyph_infos(decoder_.get(), &count);

        double pen = 0;
        std::uint32_t previous = 0;
        for (const hb_glyph_info_t& code : std::span(codes, count)) {
            // The group separators of some locales are kinds of blank that a painted font does not have.
            const std::uint32_t id = characters_.contains(code.codepoint) ? code.codepoint : ' ';
            const auto character = characters_.find(id);
            if (character == characters_.end())
                continue;
            // Kerning moves the pen before the second character of the pair is placed. A skipped
            // character leaves the previous one as it was, so its neighbours are kerned as a pair.
            if (const auto pair = kerning_.find({std::exchange(previous, id), id}); pair != kerning_.end())
                pen += pair->second;
            // The last value is true for a real space only, not for a character that the blank
            // stands in for.
            glyphs.push_back({id, pen / em_, character->second.advance / em_, code.codepoint == ' '});
            pen += character->second.advance;
        }
    }

    void paint(Painter& painter, std::span<const PlacedGlyph> glyphs, double size, const TextStyle& style) override {
        for (const PlacedGlyph& glyph : glyphs) {
            const Character& character = characters_.at(glyph.id);
            // Page pixels to text units, then to the pen: at size 32 with an em of 64, everything
            // is halved.
            const Matrix place{size / em_, 0, 0, size / em_, glyph.pen.x, glyph.pen.y};
            painter.drawRegion(*page_.cut()->page, character.region, character.drawn, painter.transform() * place,
                               painter.shade(style.color));
        }
    }

private:
    /// In pixels of the page.
    struct Character {
        Rect region;
        Rect drawn; ///< From the pen.
        double advance;
    };

    Texture page_;
    double em_;
    std::map<std::uint32_t, Character> characters_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, double> kerning_;
    // Kept between calls and emptied at the start of each.
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> decoder_{hb_buffer_create(), &hb_buffer_destroy};
};

} // namespace

std::shared_ptr<Font> loadBitmapFont(std::string_view xml, const Texture& page) {
    return std::make_shared<BitmapFont>(xml, page);
}

} // namespace korvana::display

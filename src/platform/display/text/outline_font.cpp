/*
 * Shapes text with HarfBuzz and draws it as textured glyphs, which FreeType rasterises when the
 * atlas does not have them yet. Painting picks a raster scale, derives an atlas key for each layer
 * and looks up its glyphs; a miss is filled, stroked and blurred as the key asks, then added to
 * the atlas. Shaping works in ems and does not depend on the painted size, while keys count in
 * quarters of a pixel.
 */
#include "platform/base/work_log.h"
#include "platform/display/render/painter.h"
#include "platform/display/text/font.h"
#include "platform/display/text/glyph_atlas.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <cmath>
#include <stdexcept>

namespace korvana::display {
namespace {

constexpr double largestRaster = 400; // Pixels to the em; beyond it glyphs are magnified.
constexpr double largestShifted = 32; // Below it, whole-pixel pens would make the spacing uneven.

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

// Rounding lets sizes that are nearly equal share glyphs: 12.3 pixels become 49 quarters, the same
// as 12.25.
int quarters(double pixels) {
    return static_cast<int>(std::lround(pixels * 4));
}

/// How much of each pixel a glyph covers. `left` and `bottom` count from the pen, upwards as in the font.
struct Coverage {
    int left = 0, bottom = 0, width = 0, height = 0;
    std::vector<std::uint8_t> values;

    // FreeType counts in 64ths of a pixel, so the box is rounded outwards to whole pixels before
    // the margin is added. With xMin -10, xMax 650 and a margin of 2, `left` is -3 and `width` is
    // 16.
    Coverage(const FT_Outline& outline, int margin) {
        FT_BBox box;
        FT_Outline_Get_CBox(&outline, &box);
        left = static_cast<int>(box.xMin >> 6) - margin;
        bottom = static_cast<int>(box.yMin >> 6) - margin;
        width = static_cast<int>((box.xMax + 63) >> 6) + margin - left;
        height = static_cast<int>((box.yMax + 63) >> 6) + margin - bottom;
        values.resize(static_cast<std::size_t>(width) * height);
    }

    // Has FreeType hand over spans of coverage instead of drawing into a bitmap of its own. The
    // outline must lie within the box that the constructor measured, because rows and columns are
    // counted from it.
    void fill(FT_Library library, FT_Outline& outline) {
        FT_Raster_Params params{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT, .user = this};
        params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
            auto& self = *static_cast<Coverage*>(user);
            // Rows are stored from the top, but y grows upwards. With a height of 10 and a bottom
            // of -2, y = 7 is row 0 and y = -2 is row 9.
            std::uint8_t* const row = &self.values[(self.height - 1 - (y - self.bottom)) * self.width];
            for (const FT_Span& span : std::span(spans, count)) {
                // Taking the maximum lets a second outline be filled over the first without wiping
                // out what is there.
                for (std::uint8_t& value : std::span(row + (span.x - self.left), span.len))
                    value = std::max(value, span.coverage);
            }
        };
        FT_Outline_Render(library, &outline, &params);
    }

    /// Two box blurs in each direction, which spread the edge by twice the radius.
    void blur(int radius) {
        // Steps of 1 blur along rows and steps of `width` along columns. A window near a row's end
        // reaches into the next row, which does no harm as long as the margin is clear and wider
        // than the spread.
        for (const int stride : {1, width, 1, width}) {
            // Every pass reads from a copy, since values already blurred would otherwise leak into
            // the sums that follow.
            const std::vector<std::uint8_t> source = values;
            for (int at = radius * stride; at < std::ssize(source) - radius * stride; ++at) {
                int sum = 0;
                for (int step = -radius; step <= radius; ++step)
                    sum += source[at + step * stride];
                // With a radius of 1, a lone 255 becomes 85, 85, 85 after one pass and 28, 56, 85,
                // 56, 28 after the second.
                values[at] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
            }
        }
    }

    Bitmap white() const {
        Bitmap bitmap{width, height, std::vector<std::uint8_t>(values.size() * 4)};
        // The coverage goes into all four channels, which makes white with premultiplied alpha;
        // the colour is given when the glyph is drawn.
        for (std::size_t at = 0; at < bitmap.pixels.size(); ++at)
            bitmap.pixels[at] = values[at / 4];
        return bitmap;
    }
};

/// Pixels per unit to rasterise for. A node that grows or pulses keeps one set of glyphs over a range of scales.
double rasterScale(const Painter& painter) {
    const double zoom = std::sqrt(std::abs(painter.transform().determinant())) / painter.pixelScale();
    const bool isNear = zoom > 0.45 && zoom < 1.12;
    // Outside the near range the zoom is rounded up to a power of the square root of two, so
    // glyphs are reduced rather than magnified: 1.3 gives about 1.41, 1.5 gives 2 and 0.4 gives
    // 0.5.
    return painter.pixelScale() * (isNear ? 1 : std::exp2(std::ceil(2 * std::log2(zoom)) / 2));
}

class OutlineFont : public Font {
public:
    OutlineFont(std::string bytes, std::shared_ptr<GlyphAtlas> atlas)
        : bytes_(std::move(bytes)), atlas_(std::move(atlas)), buffer_(hb_buffer_create()) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        library_.reset(library);
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()), std::ssize(bytes_), 0, &face))
            throw std::runtime_error("not a font");
        face_.reset(face);
        em_ = face->units_per_EM;

        // The shaper keeps references to the face and its blob, so these two handles may go at the
        // end of the constructor.
        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
            bytes_.data(), static_cast<unsigned>(bytes_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Handle<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
        // A new HarfBuzz font is scaled to its units per em, which is why `shape` divides
        // positions by `em_`.
        shaper_.reset(hb_font_create(shapingFace.get()));

        if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0)
            capHeight = static_cast<double>(face->glyph->metrics.horiBearingY) / em_;
        // Keeps line spacing similar between fonts: a height of 2789 at 2048 units to the em would
        // be 1.36 and becomes 1.25.
        lineHeight = std::clamp(face->height / em_, 1.1, 1.25);
    }

    void shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) override {
        hb_buffer_t* const buffer = buffer_.get();
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(shaper_.get(), buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        double pen = 0;
        for (unsigned index = 0; index < count; ++index) {
            const double advance = positions[index].x_advance / em_;
            // A cluster is the byte index in `text` where the glyph's characters start, which
            // tells whether it stands for a space. The offset moves this glyph alone; the pen goes
            // on by the advance.
            glyphs.push_back({infos[index].codepoint, pen + positions[index].x_offset / em_, advance,
                              text[infos[index].cluster] == ' '});
            pen += advance;
        }
    }

    void paint(Painter& painter, std::span<const PlacedGlyph> glyphs, double size, const TextStyle& style) override {
        // At size 24 the scale stops at 400 / 24, about 16.7, and `paintLayer` magnifies the rest.
        const double scale = std::min(rasterScale(painter), largestRaster / size);
        const GlyphAtlas::Key letters{.font = this, .size = quarters(size * scale)};
        GlyphAtlas::Key outlined = letters;
        // The outline's radius is half the glow's size, but at least half a pixel, so that a thin
        // glow does not vanish at small scales.
        if (style.glow && style.glow->size > 0)
            outlined.outline = std::max(quarters(style.glow->size / 2 * scale), 2);

        if (const auto& shadow = style.shadow) {
            // Copied from the outlined key, so the shadow is cast by the letters together with
            // their outline. Layers are painted from back to front: shadow, outline, letters.
            GlyphAtlas::Key blurred = outlined;
            blurred.blur = quarters(shadow->blur * scale);
            const Point offset = Point{std::cos(shadow->angle), std::sin(shadow->angle)} * shadow->distance;
            paintLayer(painter, glyphs, blurred, scale, offset, painter.shade(shadow->color, shadow->alpha));
        }
        if (outlined.outline > 0)
            paintLayer(painter, glyphs, outlined, scale, {}, painter.shade(style.glow->color));
        paintLayer(painter, glyphs, letters, scale, {}, painter.shade(style.color));
    }

private:
    void paintLayer(Painter& painter, std::span<const PlacedGlyph> glyphs, GlyphAtlas::Key key, double scale,
                    Point offset, Rgba color) {
        const Matrix& toPixels = painter.transform();
        // The glyphs are already rasterised at `scale`, so that share is taken out of the
        // transform.
        const Matrix linear{toPixels.a / scale, toPixels.b / scale, toPixels.c / scale, toPixels.d / scale};
        const bool exact = linear.isAxisAligned() && std::abs(linear.a - 1) < 0.005 && std::abs(linear.d - 1) < 0.005;
        const double stepsPerPixel = key.size < quarters(largestShifted) ? 2 : 1;

        for (const PlacedGlyph& glyph : glyphs) {
            const Point pen = toPixels.apply(glyph.pen + offset);
            Matrix place{linear.a, linear.b, linear.c, linear.d, pen.x, pen.y};
            if (exact) {
                // Below 32 pixels pens snap to half pixels. A pen at 10.3 goes to 10.5, drawn from
                // pixel 10 with a shift of 2 quarters; one at 10.8 goes to pixel 11 without a
                // shift.
                const double x = std::round(pen.x * stepsPerPixel) / stepsPerPixel;
                place = {.tx = std::floor(x), .ty = std::round(pen.y)};
                key.shift = quarters(x - place.tx);
            }
            key.glyph = glyph.id;
            const GlyphAtlas::Entry* const known = atlas_->find(key);
            const auto& [page, region, corner] = known ? *known : rasterise(key);
            if (page)
                painter.drawRegion(*page, region, {corner.x, corner.y, region.width, region.height}, place, color);
        }
    }

    const GlyphAtlas::Entry& rasterise(const GlyphAtlas::Key& key) {
        const TimedWork rasterising("rasterising", "glyphs");
        constexpr int perQuarter = 16; // The rasteriser counts in 64ths of a pixel.
        // At 72 dpi a point is a pixel, so 96 quarters become 1536 64ths, which is 24 pixels.
        FT_Set_Char_Size(face_.get(), 0, std::max(key.size, 4) * perQuarter, 72, 72);
        if (FT_Load_Glyph(face_.get(), key.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
            face_->glyph->outline.n_points == 0)
            return atlas_->add(key, {}, {});
        FT_Outline& outline = face_->glyph->outline;
        // Shifted before stroking, so that letter and rim move together.
        FT_Outline_Translate(&outline, key.shift * perQuarter, 0);

        const auto rim = key.outline > 0 ? stroked(key.outline * perQuarter) : nullptr;
        FT_Outline& outermost = rim ? reinterpret_cast<FT_OutlineGlyph>(rim.get())->outline : outline;
        // A blur of 24 quarters, or 6 pixels, gives a radius of 2 and spreads the edge by 4
        // pixels. The margin below leaves room for that and for the clear border that the atlas
        // trims.
        const int blurRadius = key.blur > 0 ? std::max(key.blur / 12, 1) : 0;
        Coverage coverage(outermost.n_points > 0 ? outermost : outline, 2 + 2 * blurRadius + (rim ? 1 : 0));
        // The stroke is a ring along the edge, so the letter is filled too, or its middle would
        // stay open.
        coverage.fill(library_.get(), outline);
        if (rim)
            coverage.fill(library_.get(), outermost);
        if (blurRadius > 0)
            coverage.blur(blurRadius);
        // Turns the distance upwards to the top edge into a y that grows downwards: a bottom of -2
        // and a height of 10 give -8.
        const Point corner{static_cast<double>(coverage.left), static_cast<double>(-coverage.bottom - coverage.height)};
        return atlas_->add(key, coverage.white(), corner);
    }

    /// The loaded glyph's edge, drawn with a round pen.
    Handle<FT_GlyphRec, FT_Done_Glyph> stroked(FT_Fixed radius) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library_.get(), &stroker);
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph glyph = nullptr;
        // Strokes a copy, because `rasterise` still needs the outline in the face's slot. The call
        // after it replaces that copy with the stroked glyph and frees it.
        FT_Get_Glyph(face_->glyph, &glyph);
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
        return Handle<FT_GlyphRec, FT_Done_Glyph>(glyph);
    }

    // FreeType and HarfBuzz read these bytes in place. Members are destroyed in reverse order, so
    // the bytes must stay declared before the handles, and the library before its face.
    std::string bytes_;
    std::shared_ptr<GlyphAtlas> atlas_;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
    Handle<FT_FaceRec, FT_Done_Face> face_;
    Handle<hb_font_t, hb_font_destroy> shaper_;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer_;
    double em_ = 1;
};

} // namespace

std::shared_ptr<Font> loadOutlineFont(std::string bytes, std::shared_ptr<GlyphAtlas> atlas) {
    return std::make_shared<OutlineFont>(std::move(bytes), std::move(atlas));
}

} // namespace korvana::display

/*
 * Turns display nodes into quads in pixels for the `DrawList`. `paint` derives a state (transform,
 * clip, opacity, effect) from the parent's, lets the node draw under it and then puts the old
 * state back, so `paintChildren` can narrow the clip or add a mask without undoing it. Fills and
 * upright pictures pass through `drawUpright`, which looks for ways to draw less; turned or
 * mirrored ones go to the list directly.
 */
#include "platform/display/render/painter.h"

#include "platform/display/image.h"
#include "platform/display/render/texture_page.h"

#include <cmath>

namespace korvana::display {
namespace {

/// From this many pixels on, a quad is worth a draw call of its own to go without blending or filtering.
constexpr double largeArea = 60'000;

// Rounds edges rather than sizes, so rectangles that share an edge still meet without a gap or
// overlap.
Rect rounded(const Rect& rect) {
    return Rect::fromEdges(std::round(rect.x), std::round(rect.y), std::round(rect.right()), std::round(rect.bottom()));
}

// Divides by the size on the GPU, which can exceed the page's own.
Rect textureCoordinates(const TexturePage& page, const Rect& region) {
    const double width = page.textureWidth;
    const double height = page.textureHeight;
    return {region.x / width, region.y / height, region.width / width, region.height / height};
}

QuadVertices corners(const Rect& rect, const Matrix& toPixels, const Rect& uv, Rgba color) {
    const auto corner = [&](double across, double down) {
        const Point at = toPixels.apply(Point{rect.x + across * rect.width, rect.y + down * rect.height});
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x + across * uv.width),
                      static_cast<float>(uv.y + down * uv.height), color};
    };
    return {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
}

/// The matrix that takes one rectangle onto another.
Matrix mapping(const Rect& from, const Rect& to) {
    const double across = to.width / from.width;
    const double down = to.height / from.height;
    return {across, 0, 0, down, to.x - from.x * across, to.y - from.y * down};
}

} // namespace

Painter::Painter(DrawList& list, const Rect& viewport, Point stageSize)
    : list_(list),
      viewport_(rounded(viewport)),
      pixelScale_(viewport.width / stageSize.x),
      state_{mapping({0, 0, stageSize.x, stageSize.y}, viewport), viewport_} {}

void Painter::paint(DisplayObject& node) {
    if (!node.visible || node.alpha <= 0 || node.isDisposed())
        return;
    const State outer = state_;
    state_.transform = outer.transform * node.transform();
    state_.alpha *= std::min(node.alpha, 1.0);
    // An identity filter is passed over, as an effect brings the dearer shader and keeps the quad
    // out of batches without it.
    if (node.filter && node.filter->rows() != ColorMatrixFilter::identity) {
        Effect effect = presentEffect();
        effect.color = ColorMatrixFilter::chain(node.filter->rows(), effect.color);
        state_.effect = list_.addEffect(effect);
    }
    // A node flattened to no area shows nothing, and its matrix has no inverse for `paintChildren`
    // to use on a mask.
    if (state_.transform.determinant() != 0)
        node.paint(*this);
    state_ = outer;
}

void Painter::paintChildren(const Container& container) {
    if (container.clipRect)
        clipTo(state_.transform.apply(*container.clipRect));
    if (const Texture::Cut* const mask = container.mask ? container.mask->texture.cut() : nullptr) {
        const Matrix maskToPixels = state_.transform * container.mask->transform();
        // Beyond the mask's region its page may hold other pictures, and the clip keeps them from
        // being sampled.
        clipTo(maskToPixels.apply(mask->drawn));
        Effect effect = presentEffect();
        effect.maskPage = mask->page.get();
        // Read from right to left: pixels go back to the mask's own coordinates, then on to its
        // region of the page.
        effect.pixelsToMask =
            mapping(mask->drawn, textureCoordinates(*mask->page, mask->region)) * maskToPixels.inverted();
        state_.effect = list_.addEffect(effect);
    }
    if (state_.clip.isEmpty())
        return;
    for (const auto& child : container.children())
        paint(*child);
}

// A copy, because callers change it and add it as a new effect while other quads still use the old
// one.
Effect Painter::presentEffect() const {
    return state_.effect == Material::noEffect ? Effect{} : list_.effect(state_.effect);
}

void Painter::clipTo(const Rect& pixels) {
    state_.clip = state_.clip.intersection(rounded(pixels));
}

Rgba Painter::shade(Color color, double alpha) const {
    const double opacity = state_.alpha * std::clamp(alpha, 0.0, 1.0);
    // Colours come out multiplied by the opacity, and the 0.5 rounds to nearest: 0xFF at half
    // opacity gives 128.
    const auto channel = [&](Color value) { return static_cast<std::uint8_t>((value & 0xFF) * opacity + 0.5); };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

void Painter::fillRect(const Rect& rect, Color color) {
    const QuadVertices vertices = corners(rect, state_.transform, {}, shade(color));
    if (state_.transform.isAxisAligned())
        drawUpright({}, true, state_.transform.apply(rect), vertices);
    else
        fillQuad(vertices);
}

void Painter::drawTexture(const Texture& texture, Color tint) {
    const Texture::Cut* const cut = texture.cut();
    if (!cut)
        return;
    const Matrix& matrix = state_.transform;
    if (!matrix.isAxisAligned() || matrix.a < 0 || matrix.d < 0) {
        drawRegion(*cut->page, cut->region, cut->drawn, matrix, shade(tint));
        return;
    }
    // Art is made for the screen's own pixels, and stays sharp only when it lands on them.
    Rect pixels = matrix.apply(cut->drawn);
    // Less than a pixel off counts as exact: a picture 100 wide that would cover 100.4 is drawn
    // 100 wide from a whole pixel, so texels and pixels match one to one.
    const bool exact =
        std::abs(pixels.width - cut->region.width) < 1 && std::abs(pixels.height - cut->region.height) < 1;
    if (exact)
        pixels = {std::round(pixels.x), std::round(pixels.y), cut->region.width, cut->region.height};
    drawUpright({.page = cut->page.get(), .smooth = !exact}, cut->opaque, pixels,
                corners(pixels, {}, textureCoordinates(*cut->page, cut->region), shade(tint)));
}

void Painter::drawUpright(Material material, bool opaque, const Rect& pixels, const QuadVertices& vertices) {
    const bool large = pixels.width * pixels.height >= largeArea;
    // A colour filter does not matter here, since the effects shader leaves alpha as it was; a
    // mask can cut holes.
    const bool hides = opaque && state_.alpha >= 1 && !presentEffect().maskPage;
    // The part left by the clip has to cover the viewport before what was gathered so far can go.
    if (hides && rounded(pixels).intersection(state_.clip).contains(viewport_))
        list_.dropQuads();
    material.effect = state_.effect;
    // A small picture on its own pixels looks the same smoothed, and so can share a batch with
    // scaled ones.
    material.smooth = material.smooth || !large;
    // Unblended only where that is common, a large fill or a large picture on its own pixels: each way of drawing is
    // one more that a driver compiles code for.
    material.blended =
        !(large && hides && material.effect == Material::noEffect && !(material.page && material.smooth));
    list_.add(material, state_.clip, vertices);
}

void Painter::drawRegion(TexturePage& page, const Rect& region, const Rect& rect, const Matrix& toPixels, Rgba color) {
    list_.add({&page, state_.effect}, state_.clip, corners(rect, toPixels, textureCoordinates(page, region), color));
}

void Painter::fillQuad(const QuadVertices& vertices) {
    list_.add({nullptr, state_.effect}, state_.clip, vertices);
}

} // namespace korvana::display

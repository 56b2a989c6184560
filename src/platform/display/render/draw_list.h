#pragma once

#include "platform/display/color_matrix_filter.h"
#include "platform/display/geometry.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace korvana::display {

class TexturePage;

/// Red, green, blue and alpha, the colours multiplied by alpha. With an alpha of 0 the colours are added.
using Rgba = std::array<std::uint8_t, 4>;

/// Positions are pixels of the surface, from its top-left corner.
struct Vertex {
    float x, y, u, v;
    Rgba color;
};

/// Top-left, top-right, bottom-left, bottom-right.
using QuadVertices = std::array<Vertex, 4>;

/// What filters and masks do to a quad.
struct Effect {
    ColorMatrixFilter::Rows color = ColorMatrixFilter::identity;
    TexturePage* maskPage = nullptr;
    Matrix pixelsToMask; ///< To the mask page's texture coordinates.

    bool operator==(const Effect&) const = default;
};

/// What quads must share to be drawn in one call.
struct Material {
    static constexpr int noEffect = -1;

    TexturePage* page = nullptr; ///< Null for plain colour.
    int effect = noEffect;
    bool blended = true;
    bool smooth = true;

    bool operator==(const Material&) const = default;
};

/// A frame's quads, gathered into few batches: a quad joins an earlier batch when nothing in between overlaps it.
/// Its memory is kept from frame to frame.
class DrawList {
public:
    /// What 16-bit indices can reach.
    static constexpr std::size_t maxBatchQuads = 16384;

    struct Batch {
        Material material;
        Rect clip;
        Rect bounds;
        std::size_t count = 0;
        std::size_t offset = 0; ///< Of its first quad in what `finish` gives.
        std::size_t newest = 0;
    };

    void clear();
    /// Forgets the quads so far, because what comes next hides them all.
    void dropQuads();

    /// Gives the number by which a material names the effect.
    int addEffect(const Effect& effect);
    void add(const Material& material, const Rect& clip, const QuadVertices& vertices);

    /// All quads, batch after batch.
    std::span<const QuadVertices> finish();
    const std::vector<Batch>& batches() const { return batches_; }
    const Effect& effect(int number) const { return effects_[static_cast<std::size_t>(number)]; }

private:
    struct Entry {
        QuadVertices vertices;
        Rect bounds;
        std::size_t previous; ///< In the same batch.
    };

    Batch& batchFor(const Material& material, const Rect& clip, const Rect& bounds);
    bool overlaps(const Batch& batch, const Rect& bounds) const;

    std::vector<Entry> entries_;
    std::vector<Batch> batches_;
    std::vector<Effect> effects_;
    std::vector<QuadVertices> sorted_;
};

} // namespace korvana::display

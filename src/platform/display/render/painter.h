#pragma once

#include "platform/display/render/draw_list.h"

namespace korvana::display {

class Container;
class DisplayObject;
class Texture;

/// Walks a display list and turns it into quads. Nodes draw through it; it knows nothing of the GPU.
class Painter {
public:
    /// `viewport` is the pixels of the surface that a stage of `stageSize` units fills.
    Painter(DrawList& list, const Rect& viewport, Point stageSize);

    void paint(DisplayObject& node);
    /// Paints the children of the node that is being painted, inside its clip rectangle and mask.
    void paintChildren(const Container& container);

    /// From the coordinates of the node that is being painted to pixels.
    const Matrix& transform() const { return state_.transform; }
    /// Pixels per unit of a node that is not scaled.
    double pixelScale() const { return pixelScale_; }
    /// A colour at the opacity of the node that is being painted.
    Rgba shade(Color color, double alpha = 1) const;

    // These two are in the node's coordinates.
    void fillRect(const Rect& rect, Color color);
    void drawTexture(const Texture& texture, Color tint);

    /// Draws `region` of a page (in its pixels) on `rect`, which `toPixels` places.
    void drawRegion(TexturePage& page, const Rect& region, const Rect& rect, const Matrix& toPixels, Rgba color);
    /// A plain quad whose corners are in pixels already.
    void fillQuad(const QuadVertices& vertices);

private:
    struct State {
        Matrix transform;
        Rect clip;
        double alpha = 1;
        int effect = Material::noEffect;
    };

    Effect presentEffect() const;
    void clipTo(const Rect& pixels);
    /// Draws an upright rectangle of pixels, more cheaply when it is large.
    void drawUpright(Material material, bool opaque, const Rect& pixels, const QuadVertices& vertices);

    DrawList& list_;
    Rect viewport_;
    double pixelScale_;
    State state_;
};

} // namespace korvana::display

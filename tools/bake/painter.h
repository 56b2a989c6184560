#pragma once

#include "tools/bake/art_packages.h"

namespace korvana::bake {

/// SVG elements that drawings refer to by id: gradients, clip paths, the outlines of words. An id is the digest of
/// its element, so a drawing's own text says all there is to know about how it looks.
using Definitions = std::map<std::string, std::string, std::less<>>;

/// SVG content in a box of some units, and the pixels it is to fill.
struct Drawing {
    std::string svg;
    double x = 0, y = 0, width = 0, height = 0;
    int pixelWidth = 0, pixelHeight = 0;
    std::shared_ptr<const Definitions> definitions;
};

/// Turns drawings into PNG files in the cache. Beyond SVG it knows two elements, each rasterised once, as finely as
/// its place in the drawing calls for, and shared by every drawing that uses it:
///
///     <picture name="parrot" x y width height/>
///     <layer x y width height [blur="2"] [tint="#000"]> any content </layer>
class Painter {
public:
    Painter(Cache& cache, const Illustrations& illustrations) : cache_(cache), illustrations_(illustrations) {}

    std::string keyOf(const Drawing& drawing) const;
    Path paint(const Drawing& drawing);
    Path paintIllustration(const std::string& name, double pixels);

    /// How a drawing refers to a painted file.
    std::string addressOf(const Path& painted) const;

private:
    Cache& cache_;
    const Illustrations& illustrations_;
};

} // namespace korvana::bake

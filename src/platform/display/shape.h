#pragma once

#include "platform/display/display_object.h"

#include <span>
#include <vector>

namespace korvana::display {

struct LineStyle {
    double thickness = 1;
    Color color = 0;
    double alpha = 1;
    /// The width of a dark edge along both sides, which sets a pale line off from a pale ground.
    double casing = 0;
};

/// Smooth-edged vector strokes. It takes no presses.
class Shape : public DisplayObject {
public:
    struct Stroke {
        std::vector<Point> points;
        LineStyle style;
        bool closed;
    };

    /// A line through the points.
    void stroke(std::span<const Point> points, const LineStyle& style, bool closed = false);
    /// The outline of a rectangle, centred on its edges.
    void strokeRect(const Rect& rect, const LineStyle& style);
    void clear() { strokes_.clear(); }

    const std::vector<Stroke>& strokes() const { return strokes_; }

    Rect localBounds() const override;
    DisplayObject* hitTest(Point) override { return nullptr; }
    void paint(Painter& painter) override;

private:
    std::vector<Stroke> strokes_;
};

} // namespace korvana::display

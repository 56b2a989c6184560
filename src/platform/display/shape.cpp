#include "platform/display/shape.h"

#include "platform/display/render/painter.h"

#include <cmath>
#include <numbers>

namespace korvana::display {
namespace {

constexpr double longestMiter = 1.5; // In half thicknesses: a right angle is pointed, a sharper one rounded.
constexpr int capSteps = 6;
constexpr Color casingColor = 0x1A0C14;

double length(Point vector) {
    return std::hypot(vector.x, vector.y);
}

Point normalOf(Point from, Point to) {
    const Point along = to - from;
    return Point{-along.y, along.x} * (1 / length(along));
}

/// The offset, for a half thickness of 1, at which the edges of two segments meet; none for too sharp a corner.
std::optional<Point> miter(Point before, Point after) {
    const Point sum = before + after;
    const double size = length(sum);
    return size * longestMiter < 2 ? std::nullopt : std::optional(sum * (2 / (size * size)));
}

/// Draws a stroke in pixels, as a solid core whose edges fade out over one pixel.
class StrokePainter {
public:
    StrokePainter(Painter& painter, const LineStyle& style) : painter_(painter) {
        const double thickness = style.thickness * std::sqrt(std::abs(painter.transform().determinant()));
        core_ = std::max(thickness - 1, 0.0) / 2;
        color_ = painter.shade(style.color, style.alpha * std::min(thickness, 1.0));
    }

    void paint(const Shape::Stroke& stroke) {
        const std::size_t count = stroke.points.size();
        const auto point = [&](std::size_t index) { return painter_.transform().apply(stroke.points[index % count]); };
        const auto normal = [&](std::size_t segment) { return normalOf(point(segment), point(segment + 1)); };

        for (std::size_t index = 0; index < (stroke.closed ? count : count - 1); ++index) {
            const Point own = normal(index);
            const auto from = stroke.closed || index > 0 ? miter(normal(index + count - 1), own) : std::nullopt;
            const auto to = stroke.closed || index + 2 < count ? miter(own, normal(index + 1)) : std::nullopt;
            for (const double sign : {1, -1})
                side(point(index), from.value_or(own) * sign, point(index + 1), to.value_or(own) * sign);
            if (!from)
                cap(point(index), own);
            if (!to)
                cap(point(index + 1), own * -1);
        }
    }

private:
    static Vertex vertex(Point at, Rgba color) {
        return {static_cast<float>(at.x), static_cast<float>(at.y), 0, 0, color};
    }

    /// One half of a segment: from its middle line out to one edge.
    void side(Point from, Point fromOut, Point to, Point toOut) {
        const Vertex fromEdge = vertex(from + fromOut * core_, color_);
        const Vertex toEdge = vertex(to + toOut * core_, color_);
        painter_.fillQuad({vertex(from, color_), vertex(to, color_), fromEdge, toEdge});
        painter_.fillQuad(
            {fromEdge, toEdge, vertex(from + fromOut * (core_ + 1), {}), vertex(to + toOut * (core_ + 1), {})});
    }

    void cap(Point center, Point out) {
        constexpr double step = std::numbers::pi / capSteps;
        const Matrix turn{std::cos(step), std::sin(step), -std::sin(step), std::cos(step)};
        for (int done = 0; done < capSteps; ++done, out = turn.apply(out))
            side(center, out, center, turn.apply(out));
    }

    Painter& painter_;
    double core_;
    Rgba color_;
};

} // namespace

void Shape::stroke(std::span<const Point> points, const LineStyle& style, bool closed) {
    // A segment without length has no direction, and a curve needs no steps that are finer than the eye.
    const double finest = style.thickness / 8;
    Stroke stroke{{}, style, closed};
    for (const Point& point : points) {
        const double least = &point == &points.back() ? 1e-6 : finest;
        if (stroke.points.empty() || length(point - stroke.points.back()) > least)
            stroke.points.push_back(point);
    }
    if (closed && stroke.points.size() > 1 && stroke.points.front() == stroke.points.back())
        stroke.points.pop_back();
    if (stroke.points.size() > 1)
        strokes_.push_back(std::move(stroke));
}

void Shape::strokeRect(const Rect& rect, const LineStyle& style) {
    const std::array<Point, 4> corners{
        {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}}};
    stroke(corners, style, true);
}

Rect Shape::localBounds() const {
    std::optional<Rect> all;
    for (const Stroke& stroke : strokes_) {
        for (const Point& point : stroke.points) {
            const Rect dot = Rect{point.x, point.y}.inflated(stroke.style.thickness / 2 + stroke.style.casing);
            all = all ? all->united(dot) : dot;
        }
    }
    return all.value_or(Rect{});
}

void Shape::paint(Painter& painter) {
    // All casings come first, so that strokes which meet are joined.
    for (const Stroke& stroke : strokes_) {
        const LineStyle& style = stroke.style;
        if (style.casing > 0)
            StrokePainter(painter, {style.thickness + 2 * style.casing, casingColor, style.alpha}).paint(stroke);
    }
    for (const Stroke& stroke : strokes_)
        StrokePainter(painter, stroke.style).paint(stroke);
}

} // namespace korvana::display

/*
 * Supplies the plane arithmetic of the display list: rectangles held as a corner and a size, and
 * matrices that carry points and rectangles between coordinate systems. Everything works by value
 * and no error is reported; degenerate input shows in the result, as an empty rectangle or as
 * numbers that are not finite.
 */
#pragma once

#include "platform/base/point.h"

#include <algorithm>
#include <cstdint>

namespace korvana::display {

/// 0xRRGGBB.
using Color = std::uint32_t;

using korvana::Point;

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    static Rect fromEdges(double left, double top, double right, double bottom) {
        // Crossed edges become size zero, not a negative size: intersecting the spans 0 to 10 and
        // 20 to 30 gives x 20 and width 0.
        return {left, top, std::max(right - left, 0.0), std::max(bottom - top, 0.0)};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the edge shared by two neighbours falls in only one.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool contains(const Rect& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }
    bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    // A negative margin shrinks, and the size may fall below zero: a width of 0.8 with a margin of
    // -0.5 becomes -0.2.
    Rect inflated(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect intersection(const Rect& other) const {
        return fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                         std::min(bottom(), other.bottom()));
    }
    // An empty rectangle still counts by its position: a default one united with {50, 50, 10, 10}
    // gives {0, 0, 60, 60}.
    Rect united(const Rect& other) const {
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }
};

/// A 2D affine transformation: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const Matrix&) const = default;

    bool isAxisAligned() const { return b == 0 && c == 0; }
    double determinant() const { return a * d - b * c; }

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const {
        // The corner moves as a point, the sides as vectors without the translation. Their
        // negative parts push out the left and top edges, their positive parts the right and
        // bottom. A quarter turn (a = d = 0, b = 1, c = -1) takes {0, 0, 10, 4} to {-4, 0, 4, 10}.
        const Point origin = apply(Point{rect.x, rect.y});
        const Point across{a * rect.width, b * rect.width};
        const Point down{c * rect.height, d * rect.height};
        return Rect::fromEdges(origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                               origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
                               origin.x + std::max(across.x, 0.0) + std::max(down.x, 0.0),
                               origin.y + std::max(across.y, 0.0) + std::max(down.y, 0.0));
    }

    /// `inner` first, then this one.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// A matrix that flattens the plane has no inverse; its result maps every point to one that no rectangle contains.
    Matrix inverted() const {
        const double det = determinant();
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

} // namespace korvana::display

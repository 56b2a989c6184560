#pragma once

#include <array>

namespace korvana::display {

/// Recolours a node: assign it to the node's `filter`. Each adjustment runs from -1 to 1, changes nothing at 0, and
/// applies after those made before it.
class ColorMatrixFilter {
public:
    /// For each of red, green and blue: the shares of red, green and blue, and an offset.
    using Rows = std::array<std::array<float, 4>, 3>;
    static constexpr Rows identity{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    virtual ~ColorMatrixFilter() = default;

    void reset() { rows_ = identity; }
    void adjustContrast(double amount);
    void adjustBrightness(double amount);
    /// -1 gives grey tones.
    void adjustSaturation(double amount);

    const Rows& rows() const { return rows_; }
    /// The rows that do `first` and then `second`.
    static Rows chain(const Rows& first, const Rows& second);

private:
    Rows rows_ = identity;
};

} // namespace korvana::display

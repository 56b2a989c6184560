#pragma once

#include "core/layout/layout.h"

#include <initializer_list>
#include <limits>
#include <optional>

namespace korvana::core {

/// The rules by which a row gets its five values from the two or three that are written down.
namespace rules {

using Numbers = PerDesign<double>;

/// In place of a base value: the key does not exist on that design, nor on those derived from it.
inline constexpr double absent = std::numeric_limits<double>::quiet_NaN();

/// The same on every design: alphas, angles, press scales.
Numbers fixed(double value);

// The virtual-stage rule. The three wide phones show the iPhone's layout enlarged and centred.
/// A position on the stage.
Numbers offsetX(double iPad, double iPhone);
Numbers offsetY(double iPad, double iPhone);
/// A size, or a position inside something that is itself placed.
Numbers scaled(double iPad, double iPhone);
Numbers scaledRounded(double iPad, double iPhone);

// The stage-ratio rule. The smaller phones show the iPhone6Plus's layout shrunk towards the top left corner.
/// By the ratio of the stages' widths, for iPhone5 and iPhone6.
Numbers widthRatio(double iPad, double iPhone, double iPhone6Plus);
/// By the ratio of the stages' heights, for iPhone5 and iPhone6.
Numbers heightRatio(double iPad, double iPhone, double iPhone6Plus);
/// By the ratio of the stages' heights, for the iPhone too.
Numbers heightRatio(double iPad, double iPhone6Plus);
PerDesign<std::vector<double>> heightRatioEach(const std::vector<double>& iPad, const std::vector<double>& iPhone6Plus);

Numbers stageWidth();
Numbers stageHeight();
Numbers stageCenterX();
Numbers stageCenterY();

/// Another key's value, in the table that is evaluated: overriding that key moves this one too.
struct SameAs {
    std::string_view name;
};
inline SameAs sameAs(NumberKey key) {
    return {key.name};
}

} // namespace rules

/// One key and how it gets its value on each design.
class LayoutRow {
public:
    LayoutRow(NumberKey key, const rules::Numbers& numbers);
    LayoutRow(NumberKey key, rules::SameAs other);
    LayoutRow(ColorKey key, std::uint32_t color);
    LayoutRow(TextKey key, const char* text);
    LayoutRow(ArrayKey key, const PerDesign<std::vector<double>>& arrays);

private:
    friend class LayoutTable;

    std::string_view name_;
    std::string_view sameAs_;
    PerDesign<std::optional<LayoutValue>> values_;
};

/// The positions, sizes, colours and texts of a group of views, for all five designs. It is a plain value:
///
///     const LayoutTable base{{REELS_X, offsetX(72, 43.8)}, {BET_INCR_Y, sameAs(LINE_INCR_Y)}, ...};
///     const Layout layout = base.with({{REELS_X, offsetX(70, 42)}}).evaluate(Design::IPhone6);
class LayoutTable {
public:
    /// Throws when a key has two rows.
    LayoutTable(std::initializer_list<LayoutRow> rows);

    /// This table with the rows of `changes` added, each replacing a row of the same key.
    LayoutTable with(const LayoutTable& changes) const;
    LayoutTable without(std::initializer_list<NumberKey> keys) const;

    Layout evaluate(Design design) const;

private:
    const LayoutRow& sourceOf(const LayoutRow& row) const;

    std::map<std::string_view, LayoutRow> rows_;
};

} // namespace korvana::core

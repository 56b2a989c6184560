/*
 * Turns compact layout rules into values for a single design. A rule yields one number per design,
 * a LayoutRow stores them under its key's name, and a LayoutTable collects the rows. Tables can be
 * combined or trimmed before evaluate copies one design's values into a Layout. Rows that follow
 * another key are resolved only at that point, so they see the source as it stands in the final
 * table.
 */
#include "core/layout/layout_table.h"

#include "core/utilities/helpers.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace korvana::core {
namespace rules {
namespace {

// Calls valueFor once per design; the result type is taken from the callable, so numbers and lists
// both work.
template <class ValueFor>
auto onEachDesign(ValueFor valueFor) {
    PerDesign<decltype(valueFor(Design::IPad))> values{};
    for (const Design design : allDesigns)
        values[design] = valueFor(design);
    return values;
}

/// The iPad's and the iPhone's virtual stages are their whole stages, so their values come out as written.
Numbers throughVirtualStage(double iPad, double iPhone, double StageRect::*offset) {
    // A null offset means a length, which gets the scale but no margin.
    return onEachDesign([&](Design design) {
        const VirtualStage stage = virtualStageOf(design);
        return (offset ? stage.area.*offset : 0) + (design == Design::IPad ? iPad : iPhone) * stage.scale;
    });
}

// Measured against the iPhone6Plus and rounded before use: 320 / 414 gives 0.77 and 375 / 414
// gives 0.91.
double stageScaleFactor(Design design, double StageRect::*side) {
    return NumberHelper::roundTo(stageOf(design).*side / DesignResConstants::IPHONE_6_PLUS.*side, 2);
}

Numbers byStageRatio(double iPad, double iPhone, double iPhone6Plus, double StageRect::*side) {
    // By position, in the order of allDesigns; only the iPhone5 and iPhone6 are derived.
    return {{iPad, iPhone, iPhone6Plus * stageScaleFactor(Design::IPhone5, side),
             iPhone6Plus * stageScaleFactor(Design::IPhone6, side), iPhone6Plus}};
}

} // namespace

Numbers fixed(double value) {
    return {{value, value, value, value, value}};
}

Numbers offsetX(double iPad, double iPhone) {
    return throughVirtualStage(iPad, iPhone, &StageRect::x);
}

// The area spans the full stage height on all five designs, so the added y is currently 0 and the
// result equals scaled.
Numbers offsetY(double iPad, double iPhone) {
    return throughVirtualStage(iPad, iPhone, &StageRect::y);
}

Numbers scaled(double iPad, double iPhone) {
    return throughVirtualStage(iPad, iPhone, nullptr);
}

Numbers scaledRounded(double iPad, double iPhone) {
    Numbers numbers = scaled(iPad, iPhone);
    // The iPad and iPhone are left out, so their numbers keep any written fraction.
    for (const Design design : {Design::IPhone5, Design::IPhone6, Design::IPhone6Plus})
        numbers[design] = NumberHelper::roundTo(numbers[design], 0);
    return numbers;
}

Numbers widthRatio(double iPad, double iPhone, double iPhone6Plus) {
    return byStageRatio(iPad, iPhone, iPhone6Plus, &StageRect::width);
}

Numbers heightRatio(double iPad, double iPhone, double iPhone6Plus) {
    return byStageRatio(iPad, iPhone, iPhone6Plus, &StageRect::height);
}

// Derives the iPhone as well: 100 on the iPhone6Plus gives 77 there.
Numbers heightRatio(double iPad, double iPhone6Plus) {
    return heightRatio(iPad, iPhone6Plus * stageScaleFactor(Design::IPhone, &StageRect::height), iPhone6Plus);
}

PerDesign<std::vector<double>> heightRatioEach(const std::vector<double>& iPad,
                                               const std::vector<double>& iPhone6Plus) {
    return onEachDesign([&](Design design) -> std::vector<double> {
        if (design == Design::IPad)
            return iPad;
        // Each design starts again from the iPhone6Plus list, so the factors don't build up.
        std::vector<double> copy = iPhone6Plus;
        return ArrayHelper::multiplyWith(copy, stageScaleFactor(design, &StageRect::height));
    });
}

Numbers stageWidth() {
    return onEachDesign([](Design design) { return stageOf(design).width; });
}

Numbers stageHeight() {
    return onEachDesign([](Design design) { return stageOf(design).height; });
}

Numbers stageCenterX() {
    return onEachDesign([](Design design) { return stageOf(design).width / 2; });
}

Numbers stageCenterY() {
    return onEachDesign([](Design design) { return stageOf(design).height / 2; });
}

} // namespace rules

LayoutRow::LayoutRow(NumberKey key, const rules::Numbers& numbers) : name_(key.name) {
    for (const Design design : allDesigns) {
        // NaN marks a design without a value; the key is then absent from that design's Layout.
        if (!std::isnan(numbers[design]))
            values_[design] = numbers[design];
    }
}

LayoutRow::LayoutRow(NumberKey key, rules::SameAs other) : name_(key.name), sameAs_(other.name) {}

// The colour is stored as std::uint32_t, the type a ColorKey lookup asks for.
LayoutRow::LayoutRow(ColorKey key, std::uint32_t color) : name_(key.name) {
    values_.values.fill(color);
}

LayoutRow::LayoutRow(TextKey key, const char* text) : name_(key.name) {
    values_.values.fill(std::string(text));
}

LayoutRow::LayoutRow(ArrayKey key, const PerDesign<std::vector<double>>& arrays) : name_(key.name) {
    for (const Design design : allDesigns)
        values_[design] = arrays[design];
}

LayoutTable::LayoutTable(std::initializer_list<LayoutRow> rows) {
    for (const LayoutRow& row : rows) {
        // emplace keeps the first row and reports the clash, so a repeated key fails here instead
        // of being dropped silently.
        if (!rows_.emplace(row.name_, row).second)
            throw std::logic_error(fmt::format("The layout key {} has two rows", row.name_));
    }
}

LayoutTable LayoutTable::with(const LayoutTable& changes) const {
    LayoutTable table = changes;
    // insert skips names already present, so the rows of `changes` win and the others are filled
    // in from this table.
    table.rows_.insert(rows_.begin(), rows_.end());
    return table;
}

// Names that aren't in the table are ignored. Removing a key that another row follows makes
// evaluate throw.
LayoutTable LayoutTable::without(std::initializer_list<NumberKey> keys) const {
    LayoutTable table = *this;
    for (const NumberKey key : keys)
        table.rows_.erase(key.name);
    return table;
}

Layout LayoutTable::evaluate(Design design) const {
    // The stage size goes in first and emplace doesn't overwrite, so a row with one of these names
    // would have no effect.
    Layout::Values values{{"LAYOUT_WIDTH", stageOf(design).width}, {"LAYOUT_HEIGHT", stageOf(design).height}};
    for (const auto& [name, row] : rows_) {
        if (const auto& value = sourceOf(row).values_[design])
            values.emplace(name, *value);
    }
    return {design, std::move(values)};
}

// Follows one step only: a source that is absent or itself follows another key throws, which also
// rules out cycles. A design the source has no value for is missing for the follower too.
const LayoutRow& LayoutTable::sourceOf(const LayoutRow& row) const {
    if (row.sameAs_.empty())
        return row;
    const auto source = rows_.find(row.sameAs_);
    if (source == rows_.end() || !source->second.sameAs_.empty())
        throw std::logic_error(
            fmt::format("The layout key {} follows {}, which has no value of its own", row.name_, row.sameAs_));
    return source->second;
}

} // namespace korvana::core

#pragma once

#include "core/layout/design.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvana::core {

/// The name of a layout value, together with its type.
template <class T>
struct LayoutKey {
    std::string_view name;
};

using NumberKey = LayoutKey<double>;
using ColorKey = LayoutKey<std::uint32_t>;
using TextKey = LayoutKey<std::string>;
using ArrayKey = LayoutKey<std::vector<double>>;

using LayoutValue = std::variant<double, std::uint32_t, std::string, std::vector<double>>;

/// A layout table's values for one design: `layout[HeaderLayout::SETTINGS_BTN_X]`.
class Layout {
public:
    using Values = std::map<std::string_view, LayoutValue, std::less<>>;

    Layout(Design design, Values values) : design_(design), values_(std::move(values)) {}

    /// A key that the table lacks on this design is reported as a missing resource and reads as zero, or as empty.
    template <class T>
    const T& operator[](LayoutKey<T> key) const {
        if (const T* value = std::get_if<T>(find(key.name)))
            return *value;
        reportMissing(key.name);
        static const T none{};
        return none;
    }

    /// The value with its fraction cut, for the views that stand on whole units.
    int whole(NumberKey key) const;

    template <class T>
    bool has(LayoutKey<T> key) const {
        return std::get_if<T>(find(key.name)) != nullptr;
    }

    Design design() const { return design_; }
    /// The size of the design stage.
    double width() const { return stageOf(design_).width; }
    double height() const { return stageOf(design_).height; }

    /// Every value by its key's name, "LAYOUT_WIDTH" and "LAYOUT_HEIGHT" included.
    const Values& values() const { return values_; }

private:
    const LayoutValue* find(std::string_view name) const;
    static void reportMissing(std::string_view name);

    Design design_;
    Values values_;
};

} // namespace korvana::core

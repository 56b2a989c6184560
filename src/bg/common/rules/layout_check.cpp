/*
 * Walks the layout document along the paths that screens use and throws at the first node that
 * does not fit. Each step returns a new check for the node it found, so questions can be chained.
 * The place grows with each step, with a dot before a member and a slash before a child, and names
 * the node in the error.
 */
#include "bg/common/rules/layout_check.h"

#include "bg/common/rules/game_data_parser.h"
#include "bg/common/rules/ui_names.h"
#include "core/constants/class_name_constants.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace korvana::bg {

using core::ClassNameConstants;

namespace {

bool holds(const nlohmann::json& node, std::string_view key, const nlohmann::json& value) {
    const auto member = node.find(key);
    return member != node.end() && *member == value;
}

} // namespace

// Only a pointer to the node is kept, so the document must outlive the check and the checks made
// from it.
LayoutCheck::LayoutCheck(const nlohmann::json& node, std::string place) : node_(&node), place_(std::move(place)) {}

LayoutCheck::LayoutCheck(const nlohmann::json& layout) : LayoutCheck(layout, std::string(UINames::GUI_CONFIG)) {
    const LayoutCheck width = member(UINames::DESIGN_WIDTH);
    // The type is tested first because the JSON library also orders values of different types, and
    // a string would pass as greater than 0.
    require(width.node_->is_number() && *width.node_ > 0, width.place_, "must be a number above 0");

    member(UINames::INTRO_VIEW_ROOT).button(UINames::INTRO_VIEW_START_BTN);
    const LayoutCheck score = member(UINames::SCORE_VIEW_ROOT);
    score.textField(UINames::SCORE_VIEW_WIN_LABEL);
    score.textField(UINames::SCORE_VIEW_WIN_FORMULA_LABEL);
    score.button(UINames::SCORE_VIEW_BACK_TO_GAME_BTN);
}

LayoutCheck LayoutCheck::member(std::string_view key) const {
    std::string place = fmt::format("{}.{}", place_, key);
    const auto found = node_->find(key);
    require(found != node_->end(), place, "is missing");
    return {*found, std::move(place)};
}

LayoutCheck LayoutCheck::addOn(std::string_view key) const {
    return member(UINames::ADD_ON_CONFIGS).member(key);
}

LayoutCheck LayoutCheck::child(std::string_view name, std::string_view kind) const {
    std::string place = fmt::format("{}/{}", place_, name);
    const nlohmann::json& children = *member("children").node_;
    // Looks at direct children only and takes the first of that name, so a later namesake is not
    // examined.
    const auto found =
        std::ranges::find_if(children, [&](const nlohmann::json& node) { return holds(node, "name", name); });
    require(found != children.end(), place, "is missing");
    require(holds(*found, "classname", kind), place, fmt::format("must have the classname \"{}\"", kind));
    return {*found, std::move(place)};
}

LayoutCheck LayoutCheck::container(std::string_view name) const {
    return child(name, ClassNameConstants::DISPLAY_SPRITE);
}

LayoutCheck LayoutCheck::button(std::string_view name) const {
    return child(name, ClassNameConstants::DISPLAY_BUTTON);
}

LayoutCheck LayoutCheck::image(std::string_view name) const {
    return child(name, ClassNameConstants::DISPLAY_IMAGE);
}

LayoutCheck LayoutCheck::textField(std::string_view name) const {
    return child(name, ClassNameConstants::DISPLAY_TEXT_FIELD);
}

// The button is asked for only so that its absence throws. The container is returned, because the
// label is looked up beside the button and not inside it.
LayoutCheck LayoutCheck::tile(int index) const {
    LayoutCheck tile = container(numbered(UINames::OBJECT_PREFIX, index));
    tile.button(numbered(UINames::OBJECT_ITEM_PREFIX, index));
    return tile;
}

void LayoutCheck::labelledTiles(int count) const {
    // Tiles are numbered from 0, so a count of 3 asks for 0, 1 and 2.
    for (int index = 0; index < count; ++index)
        tile(index).textField(numbered(UINames::OBJECT_LABEL_PREFIX, index)).isHiddenOverlay();
    addOn(UINames::OBJECT_WIN_LABEL_STYLING);
}

// Both values must be written out in the layout: a node that leaves out alpha or touchable is
// refused too.
void LayoutCheck::isHiddenOverlay() const {
    require(holds(*node_, "alpha", 0), place_, "must start with alpha 0, or it gives its tile away");
    require(holds(*node_, "touchable", false), place_, "must not be touchable, or it takes its tile's taps");
}

} // namespace korvana::bg

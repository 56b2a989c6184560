#pragma once

#include <string_view>

namespace korvana::core {

/// The kinds of node in a "layout" document, as a node's "classname" spells them.
struct ClassNameConstants {
    static constexpr std::string_view DISPLAY_IMAGE = "image";
    static constexpr std::string_view DISPLAY_BUTTON = "button";
    static constexpr std::string_view DISPLAY_TEXT_FIELD = "textField";
    static constexpr std::string_view DISPLAY_SPRITE = "sprite";
};

} // namespace korvana::core

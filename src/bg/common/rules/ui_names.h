/*
 * Holds the keys by which the screens find their sections and nodes in the layout document.
 * Lookups compare exact strings, so a name changed here has to change in the documents too.
 */
#pragma once

#include <string>
#include <string_view>

namespace korvana::bg {

/// The names in a "layout" document that more than one mini-game looks up.
struct UINames {
    // Names the whole document in the asset store, while the view roots below are keys inside it.
    static constexpr std::string_view GUI_CONFIG = "layout";
    static constexpr std::string_view DESIGN_WIDTH = "designWidth";

    static constexpr std::string_view INTRO_VIEW_ROOT = "introView";
    static constexpr std::string_view INTRO_VIEW_START_BTN = "btnStart";
    static constexpr std::string_view MASTER_VIEW_ROOT = "masterView";
    static constexpr std::string_view SCORE_VIEW_ROOT = "scoreView";
    static constexpr std::string_view SCORE_VIEW_WIN_LABEL = "winText";
    static constexpr std::string_view SCORE_VIEW_WIN_FORMULA_LABEL = "winFormulaText";
    static constexpr std::string_view SCORE_VIEW_BACK_TO_GAME_BTN = "btnEnd";

    // These prefixes take a tile's index, counted from 0: "object2" holds "item2" and "label2".
    static constexpr std::string_view OBJECT_PREFIX = "object";
    static constexpr std::string_view OBJECT_ITEM_PREFIX = "item";
    static constexpr std::string_view OBJECT_LABEL_PREFIX = "label";
    static constexpr std::string_view WINNINGS_LABEL = "winningsLabel";
    static constexpr std::string_view WIN_AMOUNT_VALUE = "winAmountValue";
    static constexpr std::string_view CURRENT_PICKS_VALUE = "currentPicksValue";

    // A key inside a view's section; the names after it are keys one level further down.
    static constexpr std::string_view ADD_ON_CONFIGS = "addOnConfigs";
    static constexpr std::string_view OBJECT_WIN_LABEL_STYLING = "winLabelStyling";
    static constexpr std::string_view GAME_OVER_LABEL_STYLING = "gameOverLabelStyling";
    static constexpr std::string_view TREASURE_MAP = "treasureMap";
};

/// The name of one of a row of nodes: "item" and 3 give "item3".
inline std::string numbered(std::string_view prefix, int index) {
    // The index is not padded, so 10 gives "item10".
    return std::string(prefix) + std::to_string(index);
}

} // namespace korvana::bg

/*
 * Names the header bar's values as typed constants for lookups in a Layout. The numbers come from
 * table() once it is evaluated for a design, and each key's string ties it to its row.
 */
#pragma once

#include "core/layout/layout.h"

namespace korvana::core {

// An incomplete type is enough to declare table(); its callers need layout_table.h.
class LayoutTable;

/// The layout keys of the header bar.
struct HeaderLayout {
    // Each key below needs a row here, or reading it reports a missing resource and gives zero.
    static LayoutTable table();

    // Places in the bar
    static constexpr NumberKey BALANCE_VIEW_X{"BALANCE_VIEW_X"};
    static constexpr NumberKey BALANCE_VIEW_Y{"BALANCE_VIEW_Y"};
    static constexpr NumberKey BUY_BUTTON_X{"BUY_BUTTON_X"};
    static constexpr NumberKey BUY_BUTTON_Y{"BUY_BUTTON_Y"};
    static constexpr NumberKey BACK_TO_LOBBY_X{"BACK_TO_LOBBY_X"};
    static constexpr NumberKey BACK_TO_LOBBY_Y{"BACK_TO_LOBBY_Y"};
    static constexpr NumberKey FB_PROFILE_PIC_WITHOUT_LOBBY_BTN_X{"FB_PROFILE_PIC_WITHOUT_LOBBY_BTN_X"};
    // The place that leaves room for the lobby button: 83.333 on the iPhone6Plus, against 8.333
    // without the button. The vertical place is the same in both cases.
    static constexpr NumberKey FB_PROFILE_PIC_WITH_LOBBY_BTN_X{"FB_PROFILE_PIC_WITH_LOBBY_BTN_X"};
    static constexpr NumberKey FB_PROFILE_PIC_Y{"FB_PROFILE_PIC_Y"};
    static constexpr NumberKey SETTINGS_BTN_X{"SETTINGS_BTN_X"};
    static constexpr NumberKey SETTINGS_BTN_Y{"SETTINGS_BTN_Y"};
    static constexpr NumberKey LEVEL_X{"LEVEL_X"};
    static constexpr NumberKey LEVEL_Y{"LEVEL_Y"};
    static constexpr NumberKey XP_X{"XP_X"};
    static constexpr NumberKey XP_Y{"XP_Y"};
    static constexpr NumberKey FB_CONNECT_BTN_X{"FB_CONNECT_BTN_X"};
    static constexpr NumberKey FB_CONNECT_BTN_Y{"FB_CONNECT_BTN_Y"};

    // Inside the balance view
    static constexpr NumberKey BALANCE_VIEW_TEXT_X{"BALANCE_VIEW_TEXT_X"};
    // Zero on every design, as is the horizontal place, so the text starts at its parent's origin.
    static constexpr NumberKey BALANCE_VIEW_TEXT_Y{"BALANCE_VIEW_TEXT_Y"};
    static constexpr NumberKey BALANCE_VIEW_TEXT_WIDTH{"BALANCE_VIEW_TEXT_WIDTH"};
    static constexpr NumberKey BALANCE_VIEW_TEXT_HEIGHT{"BALANCE_VIEW_TEXT_HEIGHT"};
    static constexpr NumberKey BALANCE_VIEW_TEXT_FONT_SIZE{"BALANCE_VIEW_TEXT_FONT_SIZE"};

    // Inside the profile picture view
    static constexpr NumberKey FB_PROFILE_PIC_WIDTH{"FB_PROFILE_PIC_WIDTH"};
    // Equal to the width on every design, so a change to one alone would make the picture's box
    // oblong.
    static constexpr NumberKey FB_PROFILE_PIC_HEIGHT{"FB_PROFILE_PIC_HEIGHT"};
    // Insets the mask by 2 on the iPad and iPhone6Plus and by 1 on the iPhone, while the frame
    // stays at 0.
    static constexpr NumberKey FB_PROFILE_PIC_MASK_X{"FB_PROFILE_PIC_MASK_X"};
    static constexpr NumberKey FB_PROFILE_PIC_MASK_Y{"FB_PROFILE_PIC_MASK_Y"};
    static constexpr NumberKey FB_PROFILE_PIC_FRAME_X{"FB_PROFILE_PIC_FRAME_X"};
    static constexpr NumberKey FB_PROFILE_PIC_FRAME_Y{"FB_PROFILE_PIC_FRAME_Y"};

    // Inside the level label and the experience bar
    static constexpr NumberKey LEVEL_WIDTH{"LEVEL_WIDTH"};
    static constexpr NumberKey LEVEL_HEIGHT{"LEVEL_HEIGHT"};
    // 40 on every design, although the label's box shrinks from 62 on the iPhone6Plus to 47.74 on
    // the iPhone5.
    static constexpr NumberKey LEVEL_FONT_SIZE{"LEVEL_FONT_SIZE"};
    static constexpr ColorKey LEVEL_TEXT_COLOR{"LEVEL_TEXT_COLOR"};
    static constexpr NumberKey XPVIEW_FILL_WIDTH{"XPVIEW_FILL_WIDTH"};
    static constexpr NumberKey XPVIEW_FILL_HEIGHT{"XPVIEW_FILL_HEIGHT"};
    static constexpr NumberKey XP_FONT_SIZE{"XP_FONT_SIZE"};
    static constexpr ColorKey XP_TEXT_COLOR{"XP_TEXT_COLOR"};
};

} // namespace korvana::core

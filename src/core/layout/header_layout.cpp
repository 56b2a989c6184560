/*
 * Supplies the rows behind the HeaderLayout keys. The numbers of the iPad, iPhone and iPhone6Plus
 * are written out, and heightRatio derives the iPhone5 and iPhone6 from the iPhone6Plus.
 */
#include "core/layout/header_layout.h"

#include "core/layout/layout_table.h"

namespace korvana::core {

// Builds a new table on each call; a key with two rows would throw std::logic_error.
LayoutTable HeaderLayout::table() {
    using namespace rules;
    // Horizontal places follow the height ratio too, so the bar keeps its proportions.
    // SETTINGS_BTN_X is 697 on the iPhone6Plus, which gives 697 * 0.77 = 536.69 on the iPhone5 and
    // 697 * 0.91 = 634.27 on the iPhone6. No margin is added, unlike with offsetX, and a change to
    // the iPhone number leaves the iPhone5 as it is.
    return {
        {BALANCE_VIEW_X, heightRatio(354.5, 153, 257.667)},
        {BALANCE_VIEW_Y, heightRatio(8, 6.97, 10.3667)},
        {BUY_BUTTON_X, heightRatio(592, 280, 419)},
        {BUY_BUTTON_Y, heightRatio(3, 2, 3)},
        {BACK_TO_LOBBY_X, heightRatio(6, 3, 5)},
        {BACK_TO_LOBBY_Y, heightRatio(3, 2, 3)},
        {FB_PROFILE_PIC_WITHOUT_LOBBY_BTN_X, heightRatio(10.5, 5.5, 8.333)},
        {FB_PROFILE_PIC_WITH_LOBBY_BTN_X, heightRatio(101, 64, 83.333)},
        {FB_PROFILE_PIC_Y, heightRatio(1, 0.25, 0.5)},
        {SETTINGS_BTN_X, heightRatio(972, 450, 697)},
        {SETTINGS_BTN_Y, heightRatio(3, 2, 3)},
        {LEVEL_X, heightRatio(750, 360, 530)},
        {LEVEL_Y, heightRatio(2, 1, 2)},
        {XP_X, heightRatio(800, 385, 570)},
        {XP_Y, heightRatio(13, 7, 10)},
        {FB_CONNECT_BTN_X, heightRatio(160, 96, 126)},
        {FB_CONNECT_BTN_Y, heightRatio(4, 3, 4)},

        {BALANCE_VIEW_TEXT_X, heightRatio(0, 0, 0)},
        {BALANCE_VIEW_TEXT_Y, heightRatio(0, 0, 0)},
        {BALANCE_VIEW_TEXT_WIDTH, heightRatio(213, 116, 148)},
        {BALANCE_VIEW_TEXT_HEIGHT, heightRatio(35, 15, 19.333)},
        {BALANCE_VIEW_TEXT_FONT_SIZE, heightRatio(25, 10, 13.33)},

        {FB_PROFILE_PIC_WIDTH, heightRatio(46, 27, 34.667)},
        {FB_PROFILE_PIC_HEIGHT, heightRatio(46, 27, 34.667)},
        {FB_PROFILE_PIC_MASK_X, heightRatio(2, 1, 2)},
        {FB_PROFILE_PIC_MASK_Y, heightRatio(2, 1, 2)},
        {FB_PROFILE_PIC_FRAME_X, heightRatio(0, 0, 0)},
        {FB_PROFILE_PIC_FRAME_Y, heightRatio(0, 0, 0)},

        {LEVEL_WIDTH, heightRatio(48, 48, 62)},
        {LEVEL_HEIGHT, heightRatio(48, 48, 62)},
        {LEVEL_FONT_SIZE, fixed(40)},
        {LEVEL_TEXT_COLOR, 0xFFFFFF},
        {XPVIEW_FILL_WIDTH, heightRatio(150, 60, 110)},
        {XPVIEW_FILL_HEIGHT, heightRatio(24, 14, 18)},
        {XP_FONT_SIZE, heightRatio(16, 8, 11)},
        {XP_TEXT_COLOR, 0xFFFFFF},
    };
}

} // namespace korvana::core

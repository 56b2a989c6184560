/*
 * Names the shared layout values as typed constants, so that a lookup in a Layout returns a double
 * or a colour without a cast. A key holds only its name; the numbers come from table(), which has
 * to be evaluated for a design before a key can be read. The string in a key is what the lookup
 * compares, so it must be unique within a table.
 */
#pragma once

#include "core/layout/layout.h"

namespace korvana::core {

// A declaration is enough for table() to name it as a return type, but code that calls table()
// must include layout_table.h as well.
class LayoutTable;

/// The layout keys of what all machines and mini-games share: the win and balance pop-ups and the loading screen.
struct CommonLayout {
    // A key declared below without a row in this table still compiles; reading it is then reported
    // as a missing resource and gives zero.
    static LayoutTable table();

    // The whole stage
    static constexpr NumberKey SCREEN_WIDTH{"SCREEN_WIDTH"};
    static constexpr NumberKey SCREEN_HEIGHT{"SCREEN_HEIGHT"};
    // Half of the full stage, not of the centred iPhone area: 284 on the iPhone5, whose stage is
    // 568 wide.
    static constexpr NumberKey SCREEN_CENTER_X{"SCREEN_CENTER_X"};
    static constexpr NumberKey SCREEN_CENTER_Y{"SCREEN_CENTER_Y"};
    // A factor, not a length, so it is 0.95 on every design and must not go through a scaling
    // rule.
    static constexpr NumberKey SCALE_WHEN_DOWN_BTN{"SCALE_WHEN_DOWN_BTN"};

    // Big and mega wins
    static constexpr NumberKey BIG_MEGA_WIN_BKG_WIDTH{"BIG_MEGA_WIN_BKG_WIDTH"};
    static constexpr NumberKey BIG_MEGA_WIN_BKG_HEIGHT{"BIG_MEGA_WIN_BKG_HEIGHT"};
    // The win background is as large as the stage and this is the stage's centre, not its left
    // edge.
    static constexpr NumberKey BIG_MEGA_WIN_X{"BIG_MEGA_WIN_X"};
    static constexpr NumberKey BIG_MEGA_WIN_Y{"BIG_MEGA_WIN_Y"};
    static constexpr NumberKey BIG_WIN_WINNINGS_TEXT_WIDTH{"BIG_WIN_WINNINGS_TEXT_WIDTH"};
    static constexpr NumberKey BIG_WIN_WINNINGS_TEXT_HEIGHT{"BIG_WIN_WINNINGS_TEXT_HEIGHT"};
    // Grows with the iPhone layout: 69.05 on the iPhone and the iPhone5, about 80.92 on the
    // iPhone6.
    static constexpr NumberKey BIG_WIN_WINNINGS_FONT_SIZE{"BIG_WIN_WINNINGS_FONT_SIZE"};
    static constexpr NumberKey BIG_WIN_WINNINGS_Y_POS{"BIG_WIN_WINNINGS_Y_POS"};
    static constexpr ColorKey BIG_WIN_WINNINGS_FONT_COLOR{"BIG_WIN_WINNINGS_FONT_COLOR"};
    static constexpr ColorKey BIG_WIN_WINNINGS_STROKE_COLOR{"BIG_WIN_WINNINGS_STROKE_COLOR"};
    static constexpr NumberKey BIG_WIN_WINNINGS_STROKE_SIZE{"BIG_WIN_WINNINGS_STROKE_SIZE"};
    static constexpr NumberKey BIG_WIN_WINNINGS_DROPSHADOW_DISTANCE{"BIG_WIN_WINNINGS_DROPSHADOW_DISTANCE"};
    // In radians; 1.571 is about a quarter turn. An angle does not depend on the stage size, so it
    // is not scaled.
    static constexpr NumberKey BIG_WIN_WINNINGS_DROPSHADOW_ANGLE_RADS{"BIG_WIN_WINNINGS_DROPSHADOW_ANGLE_RADS"};
    static constexpr ColorKey BIG_WIN_WINNINGS_DROPSHADOW_COLOR{"BIG_WIN_WINNINGS_DROPSHADOW_COLOR"};
    // A fraction, 0.75 on every design.
    static constexpr NumberKey BIG_WIN_WINNINGS_DROPSHADOW_ALPHA{"BIG_WIN_WINNINGS_DROPSHADOW_ALPHA"};
    static constexpr NumberKey BIG_WIN_WINNINGS_DROPSHADOW_BLUR{"BIG_WIN_WINNINGS_DROPSHADOW_BLUR"};
    static constexpr NumberKey MEGA_WIN_WINNINGS_TEXT_WIDTH{"MEGA_WIN_WINNINGS_TEXT_WIDTH"};
    static constexpr NumberKey MEGA_WIN_WINNINGS_TEXT_HEIGHT{"MEGA_WIN_WINNINGS_TEXT_HEIGHT"};
    // On the iPad both wins use 160; on the iPhone a mega win is larger, 77.295 against 69.05, so
    // the two keys can't be merged.
    static constexpr NumberKey MEGA_WIN_WINNINGS_FONT_SIZE{"MEGA_WIN_WINNINGS_FONT_SIZE"};
    static constexpr NumberKey MEGA_WIN_WINNINGS_Y_POS{"MEGA_WIN_WINNINGS_Y_POS"};
    static constexpr ColorKey MEGA_WIN_WINNINGS_FONT_COLOR{"MEGA_WIN_WINNINGS_FONT_COLOR"};
    static constexpr ColorKey MEGA_WIN_WINNINGS_STROKE_COLOR{"MEGA_WIN_WINNINGS_STROKE_COLOR"};
    static constexpr NumberKey MEGA_WIN_WINNINGS_STROKE_SIZE{"MEGA_WIN_WINNINGS_STROKE_SIZE"};
    static constexpr NumberKey MEGA_WIN_WINNINGS_DROPSHADOW_DISTANCE{"MEGA_WIN_WINNINGS_DROPSHADOW_DISTANCE"};
    static constexpr NumberKey MEGA_WIN_WINNINGS_DROPSHADOW_ANGLE_RADS{"MEGA_WIN_WINNINGS_DROPSHADOW_ANGLE_RADS"};
    static constexpr ColorKey MEGA_WIN_WINNINGS_DROPSHADOW_COLOR{"MEGA_WIN_WINNINGS_DROPSHADOW_COLOR"};
    static constexpr NumberKey MEGA_WIN_WINNINGS_DROPSHADOW_ALPHA{"MEGA_WIN_WINNINGS_DROPSHADOW_ALPHA"};
    static constexpr NumberKey MEGA_WIN_WINNINGS_DROPSHADOW_BLUR{"MEGA_WIN_WINNINGS_DROPSHADOW_BLUR"};

    // Five of a kind; the symbol is placed by its centre
    static constexpr NumberKey FIVE_OF_A_KIND_OK_BTN_X{"FIVE_OF_A_KIND_OK_BTN_X"};
    static constexpr NumberKey FIVE_OF_A_KIND_OK_BTN_Y{"FIVE_OF_A_KIND_OK_BTN_Y"};
    // Includes the side margin: on the iPhone6 it is 52.25 + 240.258 * 1.171875, about 333.8, next
    // to the stage's centre of 333.5.
    static constexpr NumberKey FIVE_OF_A_KIND_SYMBOL_X{"FIVE_OF_A_KIND_SYMBOL_X"};
    static constexpr NumberKey FIVE_OF_A_KIND_SYMBOL_Y{"FIVE_OF_A_KIND_SYMBOL_Y"};
    // Multiplies the symbol's size by 1.2 on every design, on top of nothing else in this table.
    static constexpr NumberKey FIVE_OF_A_KIND_SCALE{"FIVE_OF_A_KIND_SCALE"};

    // Low and zero balance
    static constexpr NumberKey LOW_BALANCE_BKG_X{"LOW_BALANCE_BKG_X"};
    static constexpr NumberKey LOW_BALANCE_BKG_Y{"LOW_BALANCE_BKG_Y"};
    static constexpr NumberKey LOW_BALANCE_BUY_BTN_X{"LOW_BALANCE_BUY_BTN_X"};
    static constexpr NumberKey LOW_BALANCE_BUY_BTN_Y{"LOW_BALANCE_BUY_BTN_Y"};
    static constexpr NumberKey LOW_BALANCE_CLOSE_BTN_X{"LOW_BALANCE_CLOSE_BTN_X"};
    static constexpr NumberKey LOW_BALANCE_CLOSE_BTN_Y{"LOW_BALANCE_CLOSE_BTN_Y"};
    // The zero balance keys have the same numbers as the low balance ones but rows of their own,
    // so a change to one pop-up has to be repeated for the other if they are to stay aligned.
    static constexpr NumberKey ZERO_BALANCE_BKG_X{"ZERO_BALANCE_BKG_X"};
    static constexpr NumberKey ZERO_BALANCE_BKG_Y{"ZERO_BALANCE_BKG_Y"};
    static constexpr NumberKey ZERO_BALANCE_BUY_BTN_X{"ZERO_BALANCE_BUY_BTN_X"};
    static constexpr NumberKey ZERO_BALANCE_BUY_BTN_Y{"ZERO_BALANCE_BUY_BTN_Y"};
    static constexpr NumberKey ZERO_BALANCE_CLOSE_BTN_X{"ZERO_BALANCE_CLOSE_BTN_X"};
    static constexpr NumberKey ZERO_BALANCE_CLOSE_BTN_Y{"ZERO_BALANCE_CLOSE_BTN_Y"};

    // The loading screen of a machine or a mini-game
    static constexpr NumberKey PRELOADER_Y{"PRELOADER_Y"};
    static constexpr NumberKey PRELOADER_PROGRESS_WIDTH{"PRELOADER_PROGRESS_WIDTH"};
    static constexpr NumberKey PRELOADER_PROGRESS_HEIGHT{"PRELOADER_PROGRESS_HEIGHT"};
    // Written as 0 but shifted with the iPhone area: 44 on the iPhone5, where the 480 wide text
    // leaves another 44 on its right.
    static constexpr NumberKey PRELOADER_TEXT_X{"PRELOADER_TEXT_X"};
    static constexpr NumberKey PRELOADER_TEXT_Y{"PRELOADER_TEXT_Y"};
    static constexpr NumberKey PRELOADER_TEXT_WIDTH{"PRELOADER_TEXT_WIDTH"};
    static constexpr NumberKey PRELOADER_TEXT_HEIGHT{"PRELOADER_TEXT_HEIGHT"};
    static constexpr ColorKey PRELOADER_TEXT_COLOR{"PRELOADER_TEXT_COLOR"};
    static constexpr NumberKey PRELOADER_TEXT_FONT_SIZE{"PRELOADER_TEXT_FONT_SIZE"};
};

} // namespace korvana::core

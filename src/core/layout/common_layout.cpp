/*
 * Supplies the rows behind the shared CommonLayout keys. A measure given as a pair holds an iPad
 * and an iPhone number; the rules functions derive the three larger iPhones from the second, and
 * LayoutTable::evaluate later picks out one design's values. Stage sizes and centres are read from
 * the design itself, while colours, angles and plain factors are the same on every design.
 */
#include "core/layout/common_layout.h"

#include "core/layout/layout_table.h"

namespace korvana::core {

// Builds a new table on each call. The key's type selects the row's constructor: a ColorKey takes
// one colour for all designs, a NumberKey the numbers of a rule.
LayoutTable CommonLayout::table() {
    using namespace rules;
    // offsetX and offsetY add the margin beside the centred iPhone area and scaled does not, so
    // places need the former and lengths the latter. LOW_BALANCE_BUY_BTN_X, 162 on the iPhone,
    // becomes 44 + 162 = 206 on the iPhone5 and 52.25 + 162 * 1.171875, about 242.09, on the
    // iPhone6. A key listed twice makes the LayoutTable constructor throw std::logic_error.
    return {
        {SCREEN_WIDTH, stageWidth()},
        {SCREEN_HEIGHT, stageHeight()},
        {SCREEN_CENTER_X, stageCenterX()},
        {SCREEN_CENTER_Y, stageCenterY()},
        {SCALE_WHEN_DOWN_BTN, fixed(0.95)},

        {BIG_MEGA_WIN_BKG_WIDTH, stageWidth()},
        {BIG_MEGA_WIN_BKG_HEIGHT, stageHeight()},
        {BIG_MEGA_WIN_X, stageCenterX()},
        {BIG_MEGA_WIN_Y, stageCenterY()},
        {BIG_WIN_WINNINGS_TEXT_WIDTH, scaled(200, 480)},
        {BIG_WIN_WINNINGS_TEXT_HEIGHT, scaled(200, 77.295)},
        {BIG_WIN_WINNINGS_FONT_SIZE, scaled(160, 69.05)},
        {BIG_WIN_WINNINGS_Y_POS, offsetY(484, 219.002)},
        {BIG_WIN_WINNINGS_FONT_COLOR, 0x2AFF00},
        {BIG_WIN_WINNINGS_STROKE_COLOR, 0x0F5900},
        {BIG_WIN_WINNINGS_STROKE_SIZE, scaled(5, 2.473)},
        {BIG_WIN_WINNINGS_DROPSHADOW_DISTANCE, scaled(10, 2.576)},
        {BIG_WIN_WINNINGS_DROPSHADOW_ANGLE_RADS, fixed(1.571)},
        {BIG_WIN_WINNINGS_DROPSHADOW_COLOR, 0x000000},
        {BIG_WIN_WINNINGS_DROPSHADOW_ALPHA, fixed(0.75)},
        {BIG_WIN_WINNINGS_DROPSHADOW_BLUR, fixed(0)},
        {MEGA_WIN_WINNINGS_TEXT_WIDTH, scaled(200, 480)},
        {MEGA_WIN_WINNINGS_TEXT_HEIGHT, scaled(200, 90.177)},
        {MEGA_WIN_WINNINGS_FONT_SIZE, scaled(160, 77.295)},
        {MEGA_WIN_WINNINGS_Y_POS, offsetY(484, 218.486)},
        {MEGA_WIN_WINNINGS_FONT_COLOR, 0x2AFF00},
        {MEGA_WIN_WINNINGS_STROKE_COLOR, 0x0F5900},
        {MEGA_WIN_WINNINGS_STROKE_SIZE, scaled(5, 2.473)},
        {MEGA_WIN_WINNINGS_DROPSHADOW_DISTANCE, scaled(10, 2.576)},
        {MEGA_WIN_WINNINGS_DROPSHADOW_ANGLE_RADS, fixed(1.571)},
        {MEGA_WIN_WINNINGS_DROPSHADOW_COLOR, 0x000000},
        {MEGA_WIN_WINNINGS_DROPSHADOW_ALPHA, fixed(0.75)},
        {MEGA_WIN_WINNINGS_DROPSHADOW_BLUR, fixed(0)},

        {FIVE_OF_A_KIND_OK_BTN_X, offsetX(402, 186)},
        {FIVE_OF_A_KIND_OK_BTN_Y, offsetY(548, 236)},
        {FIVE_OF_A_KIND_SYMBOL_X, offsetX(512, 240.258)},
        {FIVE_OF_A_KIND_SYMBOL_Y, offsetY(410, 172)},
        {FIVE_OF_A_KIND_SCALE, fixed(1.2)},

        {LOW_BALANCE_BKG_X, offsetX(102, 40)},
        {LOW_BALANCE_BKG_Y, offsetY(124, 30)},
        {LOW_BALANCE_BUY_BTN_X, offsetX(352, 162)},
        {LOW_BALANCE_BUY_BTN_Y, offsetY(500, 222)},
        {LOW_BALANCE_CLOSE_BTN_X, offsetX(876, 422.802)},
        {LOW_BALANCE_CLOSE_BTN_Y, offsetY(100, 18)},
        {ZERO_BALANCE_BKG_X, offsetX(102, 40)},
        {ZERO_BALANCE_BKG_Y, offsetY(124, 30)},
        {ZERO_BALANCE_BUY_BTN_X, offsetX(352, 162)},
        {ZERO_BALANCE_BUY_BTN_Y, offsetY(500, 222)},
        {ZERO_BALANCE_CLOSE_BTN_X, offsetX(876, 422.802)},
        {ZERO_BALANCE_CLOSE_BTN_Y, offsetY(100, 18)},

        {PRELOADER_Y, offsetY(718, 299.13)},
        {PRELOADER_PROGRESS_WIDTH, scaled(408, 170.048)},
        {PRELOADER_PROGRESS_HEIGHT, scaled(9.5, 4.122)},
        {PRELOADER_TEXT_X, offsetX(0, 0)},
        {PRELOADER_TEXT_Y, offsetY(673.5, 280.58)},
        {PRELOADER_TEXT_WIDTH, scaled(1024, 480)},
        {PRELOADER_TEXT_HEIGHT, scaled(35, 14.944)},
        {PRELOADER_TEXT_COLOR, 0xFFFFFF},
        {PRELOADER_TEXT_FONT_SIZE, scaled(25, 10.306)},
    };
}

} // namespace korvana::core
